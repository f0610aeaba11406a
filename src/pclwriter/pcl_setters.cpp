/*
 * Turns page, raster, transparency and picture frame settings into PCL escapes. Plain settings go
 * through SendCached, which compares the value with its entry in m_job or m_page and sends nothing
 * when the printer already has it. Commands that act, such as starting a raster, transferring rows
 * or setting the frame anchor, go out on each call. Where a command changes something that another
 * entry describes, that entry is set or forgotten here, so that later calls do not leave out a
 * command the printer needs.
 */
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {

void CPcl5cPrinter::SetCopies(uint16_t copies) { SendCached(m_job.copies, "&l", copies, 'X'); }

void CPcl5cPrinter::SetDuplex(uint8_t mode) { SendCached(m_job.duplex, "&l", mode, 'S'); }

void CPcl5cPrinter::SetUnitOfMeasure(uint16_t unitsPerInch) {
    // The recorded position counts in the old units, and the same numbers would now name another
    // place.
    if (SendCached(m_page.unitOfMeasure, "&u", unitsPerInch, 'D')) m_page.position.Forget();
}

void CPcl5cPrinter::SetOrientation(uint8_t orientation) {
    // Turning the page turns its coordinate system, so the old position means nothing afterwards.
    if (SendCached(m_page.orientation, "&l", orientation, 'O')) m_page.position.Forget();
}

void CPcl5cPrinter::SetPrintDirection(uint16_t degrees) {
    SendCached(m_page.printDirection, "&a", degrees, 'P');
}

void CPcl5cPrinter::MoveCursor(int32_t x, int32_t y) {
    // PA takes no single coordinate, so such a move is made in PCL mode.
    if (m_bInHpgl && x != kUnset && y != kUnset) {
        // Both languages share m_page.position, so a pen already at the point needs no command.
        if (m_page.position.Value() != Point{x, y}) MovePenTo({x, y});
        return;
    }
    // The axes are cached apart: going from (100, 200) to (100, 300) sends only the Y move.
    SendCached(m_page.position.x, "*p", x, 'X');
    SendCached(m_page.position.y, "*p", y, 'Y');
}

void CPcl5cPrinter::SetRasterResolution(uint16_t dpi) { SendCached(m_page.rasterResolution, "*t", dpi, 'R'); }

void CPcl5cPrinter::SetRasterPresentation(uint8_t mode) {
    SendCached(m_page.rasterPresentation, "*r", mode, 'F');
}

void CPcl5cPrinter::SetRasterHeight(int32_t rows) { SendCached(m_page.rasterHeight, "*r", rows, 'T'); }

void CPcl5cPrinter::SetRasterWidth(int32_t pixels) { SendCached(m_page.rasterWidth, "*r", pixels, 'S'); }

void CPcl5cPrinter::SetDestRasterHeight(int32_t decipoints) {
    SendCached(m_page.destHeight, "*t", decipoints, 'V');
}

void CPcl5cPrinter::SetDestRasterWidth(int32_t decipoints) {
    SendCached(m_page.destWidth, "*t", decipoints, 'H');
}

void CPcl5cPrinter::SetDestRasterHeightF(float decipoints) {
    // The entry holds whole numbers and cannot stand for a fraction. After 720, then 720.5 through
    // this method, a further SetDestRasterHeight(720) must be sent again, and it is because the
    // entry was forgotten.
    m_page.destHeight.Forget();
    SendRealEscape("*t", decipoints, 'V');
}

void CPcl5cPrinter::SetDestRasterWidthF(float decipoints) {
    // Forgotten for the same reason as the height.
    m_page.destWidth.Forget();
    SendRealEscape("*t", decipoints, 'H');
}

void CPcl5cPrinter::StartRaster(uint8_t mode) { SendEscape("*r", mode, 'A'); }

void CPcl5cPrinter::SetCompressionMethod(uint8_t method) {
    SendCached(m_page.compression, "*b", method, 'M');
}

void CPcl5cPrinter::TransferRasterData(std::span<const uint8_t> data) { SendData("*b", data); }

void CPcl5cPrinter::EndRaster() {
    BeginEscape("*r");
    // This escape has no number, so SendEscape does not fit. The letter stays pending until the
    // next command shows whether the sequence goes on.
    m_chPending = 'C';
    m_page.compression.Set(0);  // the printer goes back to unencoded rows
    // The rows have moved the cursor down the page, so the next MoveCursor must send both
    // coordinates.
    m_page.position.Forget();
}

void CPcl5cPrinter::SetSourceTransparency(uint8_t mode) {
    SendCached(m_page.sourceTransparency, "*v", mode, 'N');
}

void CPcl5cPrinter::SetPatternTransparency(uint8_t mode) {
    SendCached(m_page.patternTransparency, "*v", mode, 'O');
}

void CPcl5cPrinter::SetLogicalOperation(uint8_t rop3) {
    SendCached(m_page.logicalOperation, "*l", rop3, 'O');
}

void CPcl5cPrinter::SetPixelPlacement(uint8_t mode) { SendCached(m_page.pixelPlacement, "*l", mode, 'R'); }

void CPcl5cPrinter::SetRectWidthDots(int32_t width) { SendCached(m_page.rectWidth, "*c", width, 'A'); }

void CPcl5cPrinter::SetRectHeightDots(int32_t height) { SendCached(m_page.rectHeight, "*c", height, 'B'); }

void CPcl5cPrinter::SetPatternRefPoint(uint8_t mode) { SendCached(m_page.patternRefPoint, "*p", mode, 'R'); }

void CPcl5cPrinter::SetPictureFrameAnchor() {
    // The anchor is taken from the cursor, so the same command can mean another place each time.
    SendEscape("*c", 0, 'T');
    m_page.hpgl.ForgetScalingPoints();
}

void CPcl5cPrinter::SetPictureFrameWidth(int32_t decipoints) {
    SendCached(m_page.frameWidth, "*c", decipoints, 'X');
}

void CPcl5cPrinter::SetPictureFrameHeight(int32_t decipoints) {
    SendCached(m_page.frameHeight, "*c", decipoints, 'Y');
}

}  // namespace pcl5c
