// The start of a page: whatever differs from the format that the printer was last given.
#include <utility>

#include "base/table.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/job_terms.h"
#include "module/dot_scaling.h"
#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {
namespace {

// What the page is compared by.
struct WantedFormat {
    WantedFormat(const JobRecords& records, uint8_t orientationCode)
        : paper(OutputPaperCode(records)),
          source(records.devmode.dmDefaultSource),
          media(static_cast<uint16_t>(records.devmode.dmMediaType)),
          rotate(records.priv.dwJobFlags.rotate180),
          // With several pages on a sheet, the devmode tells the orientation of a page, not of the sheet.
          orientation(records.priv.wPagesPerSheet < 2 || records.priv.wBooklet.LaidOutByHost()
                          ? records.devmode.dmOrientation
                          : orientationCode) {}

    int32_t paper;
    int32_t source;
    uint16_t media;
    int32_t rotate;
    int32_t orientation;
};

bool IsSpreadsheet(CHostPrint& host) {
    return DocumentNameOf(host).find(u".xls") != std::u16string_view::npos;
}

}  // namespace

int32_t CPdlPcl5C::EmitStartPage(uint32_t, uint32_t pageArgument, uint32_t pageFlags) {
    Emit("CPdlPcl5C::EmitStartPage()", [&] {
        const JobRecords records = RecordsOf(*m_pHostPrint).value();
        const DmPrivate& priv = records.priv;
        SetBrightnessContrast(priv.sBrightness, priv.sContrast);
        if (std::exchange(m_dwColorMode.preamblePending, false)) SendJobPreamble(pageArgument, pageFlags);
        if (m_bPageEndDeferred || m_bDocumentWithheld) return;

        SetUpSheet(records);
        m_nCachedPathRecords = 0;
        m_pPrinter->SetSourceTransparency(1);
        if (priv.wPagesPerSheet == 1 && !priv.wDuplex.on && (pageFlags & kPageNeverBlank) == 0)
            m_bBlankText = true;
    });
    return m_bDocumentWithheld ? 1 : 0;
}

void CPdlPcl5C::SetUpSheet(const JobRecords& records) {
    CHostPrint& host = *m_pHostPrint;
    // Writes nothing after an eject, but the host may not have ended the page before.
    ReturnToPcl();
    m_pPrinter->SetDuplex(static_cast<uint8_t>(GetDuplexMode(host)));

    const uint8_t orientation = GetOrientationOfPage(host);
    const WantedFormat page(records, orientation);
    PageFormat& last = m_pPrinter->LastPageFormat();
    const bool paperChanged = last.m_nFmtPaper != page.paper || last.m_nFmtSource != page.source;
    const bool formatChanged = paperChanged || last.m_nFmtOrientation != page.orientation;
    const bool mediaChanged = last.m_nFmtMedia != page.media || m_wSentMedia != page.media;

    if (formatChanged || mediaChanged || last.m_nFmtRotate != page.rotate) {
        // The writer still holds its last escape when each block is written, so the escape follows the
        // block in the stream. Printers may rely on that order.
        SendPageResolution();
        m_pPrinter->SetCopies(static_cast<uint16_t>(GetCopies(host)));
        m_pPrinter->SetOrientation(orientation);
        if (paperChanged || mediaChanged) SendPaperBlock(true);
        m_wSentMedia = page.media;
        m_pPrinter->SetPrintDirection(0);
        SendRegistrationBlock(orientation);
    }
    if (records.priv.bPageForegroundBlack == 1) SendBlackForeground();
    const PageState* state = host.GetPageState();
    if (state && state->dwPageFlags.newSheet) NotifyExtensions(PageEvent::kSheetBegins, m_nPageNumber);

    if (formatChanged) {
        // The HP-GL/2 set-up makes the writer forget the format, so it is noted afterwards.
        SendPictureFrame(records.devmode.Dpi());
        last.m_nFmtOrientation = page.orientation;
        last.m_nFmtPaper = page.paper;
        last.m_nFmtSource = page.source;
    }
    // Other documents name their changed media again on every page, until the format changes.
    if (formatChanged || (mediaChanged && IsSpreadsheet(host))) last.m_nFmtMedia = page.media;
    last.m_nFmtRotate = page.rotate;
}

void CPdlPcl5C::SendPageResolution() {
    const int dpi = DpiOf(*m_pHostPrint);
    const auto resolution = static_cast<uint16_t>(IsOneOf(dpi, {300, 600, 1200}) ? dpi : kDefaultDpi);
    m_pPrinter->SetRasterResolution(resolution);
    m_pPrinter->SetUnitOfMeasure(resolution);
    m_pPrinter->SetRasterPresentation(0);
}

void CPdlPcl5C::SendPaperBlock(bool withMediaType) {
    CHostPrint& host = *m_pHostPrint;
    const MdBase* model = ModelOf(host);
    InScrivelBlock(host, [&] {
        if (model && model->dwModelCaps2.customSizeCommand) SendScrivel_SCSZ(host);
        if (withMediaType) SendScrivel_MTYP(host);
        SendScrivel_PSRC(host);
        SendScrivel_SPSZ(host);
    });
}

void CPdlPcl5C::SendBlackForeground() {
    m_pPrinter->SavePaletteState();
    m_pPrinter->AssignColorIndex(1, 0, 0, 0);
    m_pPrinter->SetForegroundColor(1);
    m_pPrinter->CloseCommand();
    m_pPrinter->RestorePaletteState();
}

void CPdlPcl5C::SendPictureFrame(int dpi) {
    CPcl5cPrinter& printer = *m_pPrinter;
    printer.MoveCursor(0, 0);
    printer.SetPatternRefPoint(0);
    printer.SetPictureFrameAnchor();
    {
        const PageSizeQuery realSize(*m_pHostPrint);
        printer.SetPictureFrameWidth(GetPaperWidthDecipoints(*m_pHostPrint, dpi));
        printer.SetPictureFrameHeight(GetPaperHeightDecipoints(*m_pHostPrint, dpi));
    }
    printer.SendHPGL_IN();
    printer.SendHPGL_SP(1);
    SendDotScaling(printer, dpi);
    printer.SendHPGL_IR4(0, 100, 0, 100);
    if (IsMonochromeJob()) printer.SendHPGL_AC(0, 0);
    printer.CloseCommand();
}

}  // namespace pcl5c
