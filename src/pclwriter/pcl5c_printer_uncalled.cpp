// Commands of the writer that no drawing path needs.
#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {

// The offsets, the duplex side and the output bin are kept in m_job; the cached settings after
// them belong to m_page.
void CPcl5cPrinter::SetLeftOffset(int32_t decipoints) { SendCached(m_job.leftOffset, "&l", decipoints, 'U'); }

void CPcl5cPrinter::SetTopOffset(int32_t decipoints) { SendCached(m_job.topOffset, "&l", decipoints, 'Z'); }

void CPcl5cPrinter::SetDuplexSide(uint8_t side) { SendCached(m_job.duplexSide, "&a", side, 'G'); }

void CPcl5cPrinter::SetOutputBin(uint8_t bin) { SendCached(m_job.outputBin, "&l", bin, 'G'); }

void CPcl5cPrinter::SetMediaType(uint8_t type) { SendCached(m_page.mediaType, "&l", type, 'M'); }

void CPcl5cPrinter::SetPaperSource(uint8_t source) {
    // A change of source can move the cursor, so the recorded position no longer counts. When
    // SendCached left the command out, nothing moved and the position stays valid.
    if (SendCached(m_page.paperSource, "&l", source, 'H')) m_page.position.Forget();
}

void CPcl5cPrinter::SetPageSize(uint8_t size) {
    // As with the paper source, only a command that really went out makes the position unknown.
    if (SendCached(m_page.pageSize, "&l", size, 'A')) m_page.position.Forget();
}

void CPcl5cPrinter::SetTopMargin(uint16_t lines) { SendCached(m_page.topMargin, "&l", lines, 'E'); }

void CPcl5cPrinter::SetTextLength(uint16_t lines) { SendCached(m_page.textLength, "&l", lines, 'F'); }

void CPcl5cPrinter::SetLeftMargin(uint16_t column) { SendCached(m_page.leftMargin, "&a", column, 'L'); }

void CPcl5cPrinter::SetRightMargin(uint16_t column) { SendCached(m_page.rightMargin, "&a", column, 'M'); }

void CPcl5cPrinter::SetHMI(int32_t index) { SendCached(m_page.hmi, "&k", index, 'H'); }

void CPcl5cPrinter::SetVMI(int32_t index) { SendCached(m_page.vmi, "&l", index, 'C'); }

void CPcl5cPrinter::SetFontSpacing(uint8_t spacing) { SendCached(m_page.fontSpacing, "(s", spacing, 'P'); }

void CPcl5cPrinter::SetTypeface(uint16_t typeface) { SendCached(m_page.typeface, "(s", typeface, 'T'); }

void CPcl5cPrinter::SetScaleAlgorithm(uint8_t algorithm) {
    SendCached(m_page.scaleAlgorithm, "*t", algorithm, 'K');
}

void CPcl5cPrinter::SetPlotWidth(int32_t width) { SendCached(m_page.plotWidth, "*c", width, 'K'); }

void CPcl5cPrinter::SetPlotHeight(int32_t height) { SendCached(m_page.plotHeight, "*c", height, 'L'); }

void CPcl5cPrinter::SetFontHeight(float points) {
    if (m_page.fontHeight.Update(std::trunc(points))) SendRealEscape("(s", points, 'V');
}

void CPcl5cPrinter::SetFontPitch(float pitch) {
    if (m_page.fontPitch.Update(std::trunc(pitch))) SendRealEscape("(s", pitch, 'H');
}

// The offset is relative, so the same value twice means two moves and no cache entry could stand
// for it. The recorded position is moved along instead of being forgotten.
void CPcl5cPrinter::SetRasterYOffset(int32_t rows) {
    SendEscape("*b", rows, 'Y');
    MovePositionBy({0, rows});
}

void CPcl5cPrinter::ConfigureImageDataLong(const CidHeader& header,
                                           const std::array<uint16_t, 6>& references) {
    // Six references of two bytes fill 12 bytes, high byte first: a second reference of 0x0102
    // puts 1 in bytes[2] and 2 in bytes[3]. As 12 is a multiple of 4, the length test in
    // ConfigureImageDataRef lets it through.
    uint8_t bytes[12];
    for (size_t i = 0; i < references.size(); ++i) {
        bytes[2 * i] = HighByte(references[i]);
        bytes[2 * i + 1] = LowByte(references[i]);
    }
    ConfigureImageDataRef(header, bytes);
}

bool CPcl5cPrinter::ConfigureImageDataRef(const CidHeader& header, std::span<const uint8_t> references) {
    CidRecord record = {CidRecord::Kind::kLong, header};
    // Both tests come before the copy, which would otherwise run past the fixed array. An empty
    // span passes them and leaves a record with the header alone.
    if (references.size() > record.reference.size() || references.size() % 4 != 0) return false;
    std::ranges::copy(references, record.reference.begin());
    // The array has a fixed size, so the number of bytes in use is handed over separately.
    SendCid(record, references.size());
    return true;
}

void CPcl5cPrinter::SetSimpleColor(int32_t mode) {
    SendEscape("*r", mode, 'U');
    NotePaletteChange();
}

// A push or pop acts anew each time, so it is never compared with the one before.
void CPcl5cPrinter::PushPopPalette(int32_t operation) {
    SendEscape("*p", operation, 'P');
    NotePaletteChange();
}

void CPcl5cPrinter::SetMonochromeMode(int32_t mode) {
    // Palette records are touched only when the mode really changed.
    if (SendCached(m_page.monochromeMode, "&b", mode, 'M')) NotePaletteChange();
}

void CPcl5cPrinter::SendHPGL_NP(int32_t pens) {
    SendHPGL("NP", pens);
    NotePaletteChange();
}

void CPcl5cPrinter::SendHPGL_CR(const std::array<float, 6>& ranges) {
    BeginHPGLCommand("CR");
    PutFloatList(ranges);
    NotePaletteChange();
}

void CPcl5cPrinter::SendHPGL_RelativePE(std::span<const Point> deltas) {
    // The mode is recorded as relative before Plot runs, and the old one is kept for the case
    // without points, where PR is sent only if the mode was absolute. The pen stays as it is; in
    // PCL mode IsPenDown answers false.
    const bool wasRelative = std::exchange(m_page.hpgl.relative, true);
    if (!deltas.empty()) return Plot(deltas, IsPenDown());
    if (!wasRelative) SendHPGL("PR");
}

void CPcl5cPrinter::SendHPGL_BR(std::span<const Point> deltas) {
    if (deltas.empty()) return;
    BeginCurve("BR");
    PutPointList(deltas);
    // Each curve has two control points and then its end.
    for (size_t end = 2; end < deltas.size(); end += 3) MovePositionBy(deltas[end]);
}

void CPcl5cPrinter::SendHPGL_RA(int32_t x, int32_t y) { SendHPGL("RA", x, y); }

void CPcl5cPrinter::SendHPGL_IP2(int32_t x, int32_t y) {
    // When P1 is unchanged nothing is sent, and what is known of P2 stays.
    if (!m_page.hpgl.p1.Update({x, y})) return;
    SendHPGL("IP", x, y);
    m_page.hpgl.p2.Forget();  // it moves along with P1
}

void CPcl5cPrinter::SendHPGL_IP4(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Both updates are arguments and so both run. Joined with ||, a changed P1 would skip the
    // second, and the old P2 would stay on record although the new one was sent.
    if (AnyChanged(m_page.hpgl.p1.Update({x1, y1}), m_page.hpgl.p2.Update({x2, y2})))
        SendHPGL("IP", x1, y1, x2, y2);
}

void CPcl5cPrinter::SendHPGL_IR2(int32_t x, int32_t y) {
    SendHPGL("IR", x, y);
    // IR places the points relative to the picture frame, so their absolute coordinates are no
    // longer known.
    m_page.hpgl.ForgetScalingPoints();
}

std::string CPcl5cPrinter::FormatFontSerial(const CSoftFont& font) { return Format("%d", font.serial); }

size_t CPcl5cPrinter::IsGlyphDownloaded(const FontInfo& font, std::u16string& text) {
    // Glyph index 0 cannot be told from the end of a text, so an empty text asks for it.
    if (text.empty()) text.push_back(0);
    const std::vector<MissingGlyph> missing = ListMissingGlyphs(font, text);
    // The caller's text is overwritten, and is empty when no glyph is missing. The size is set
    // first because transform writes into existing places only.
    text.resize(missing.size());
    std::ranges::transform(missing, text.begin(), &MissingGlyph::code);
    return text.size();
}

}  // namespace pcl5c
