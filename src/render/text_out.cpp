// The text operation, and the steps that its paths share.
#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"
#include "render/text_terms.h"

namespace pcl5c {
namespace {

constexpr uint16_t kSymbolSet19U = 629;

bool IsRawText(CHostPrint& host, const TextRun& run) {
    const FontInfo& info = run.info;
    if (info.dwFontFlags.deviceFont) return IsInCommandFont(host, run);
    return info.dwDeviceFont == 0 && TextOrEmpty(info.pwszFaceName) == u"SCRIVEL";
}

bool IsOffPage(CHostPrint& host, const Rect& bounds) {
    const PageSizeQuery query(host);
    const Size page = PrintableSizeOf(host);
    return bounds.left > page.cx || bounds.right < 0 || bounds.top > page.cy || bounds.bottom < -1;
}

void SetCharacterRop(CPcl5cPrinter& printer, bool mask) {
    constexpr uint8_t kRopDPSoa = 168;
    constexpr uint8_t kRopPSDPxax = 184;  // the brush where the glyph is black
    const uint8_t opaque = mask ? 0 : 1;
    printer.SetSourceTransparency(opaque);
    printer.SetPatternTransparency(opaque);
    printer.SetLogicalOperation(mask ? kRopDPSoa : kRopPSDPxax);
}

}  // namespace

int32_t CPdlPcl5C::EmitTextOut(uint32_t, TextOutRecord* record) {
    return Draw("CPdlPcl5c::EmitTextOut()", record, [&] {
        if (!record->pTarget) return;
        if (const std::optional<TextRun> run = TextRun::Of(*record)) {
            SendTextRun(*run);
        } else {
            DebugPrintf("CPdlPcl5c::EmitTextOut(): Error - No font, text or positions!\n");
        }
    });
}

void CPdlPcl5C::SendTextRun(const TextRun& run) {
    FontInfo& info = run.info;
    if (info.dwDeviceFont == 0 || info.dwDeviceFont > PrinterFontCount(*m_pHostPrint)) DropPrinterFont(info);
    if (IsRawText(*m_pHostPrint, run)) {
        m_pPrinter->SelectFont(info, WholePointSize(info), kSymbolSet19U, 0, 0);
        m_nCachedPathRecords = 0;  // the commands may reset the printer or fill its polygon buffer
        m_pPrinter->ConvertText(run.text);
        return;
    }
    if (IsOffPage(*m_pHostPrint, run.record.rcBounds)) return;
    m_bBlankText = m_bBlankText && run.text == u" " && !info.dwFontFlags.glyphIndices;

    switch (GetTextOutMode(run)) {
        case TextMode::kBitmapFont:
        case TextMode::kRaster: TextOutBitmapFont(run); break;
        case TextMode::kTrueTypeForPrinterFont:
        case TextMode::kTrueTypeFont: DownloadTrueTypeFontAndText(run); break;
        case TextMode::kPrinterFont: TextOutDeviceFont(run); break;
        case TextMode::kHidden:
            if (run.text.empty()) FillTextBackground(run);
            break;
    }
}

void CPdlPcl5C::FillTextBackground(const TextRun& run) {
    const TextOutRecord& record = run.record;
    if (!record.pOpaqueRect || !record.pOpaqueBrush) return;
    SetRop2(record.dwOpaqueMix);
    RealizeBrush(record.pOpaqueBrush);
    SelectPatternId();
    FillRectClipped(*record.pOpaqueRect, record.pClip);
}

std::optional<Rect> CPdlPcl5C::GetTextClipRect(const TextRun& run) const {
    Rect* clip = SimpleClipRect(run.record.pClip);
    Rect& rect = clip ? *clip : run.record.rcBounds;
    if (!ClampToPrintableArea(rect) && !clip) return std::nullopt;
    return Rect{rect.left, rect.top, ClampToInt32(rect.right - int64_t{1}),
                ClampToInt32(rect.bottom - int64_t{1})};
}

void CPdlPcl5C::BeginTextPaint(const TextRun& run) {
    RealizeBrush(run.record.pForeBrush);
    SelectPatternId();
    SelectPatternType();
    SetCharacterRop(*m_pPrinter, UsesMaskRop(run));
}

void CPdlPcl5C::EndTextPaint(const TextRun& run) {
    if (UsesMaskRop(run)) SetCharacterRop(*m_pPrinter, false);
}

void CPdlPcl5C::SelectTextFont(const FontInfo& info, uint16_t symbolSet) {
    m_pPrinter->SelectFont(info, WholePointSize(info), symbolSet, GetDeviceFontStyle(info),
                           GetDeviceFontStrokeWeight(info));
}

TextRun CPdlPcl5C::VisiblePartOf(const TextRun& run, const std::function<bool(size_t)>& isVisible) {
    size_t firstHidden = 0;
    while (firstHidden < run.text.size() && isVisible(firstHidden)) ++firstHidden;
    if (firstHidden == run.text.size()) return run;

    m_visibleText.clear();
    m_visiblePositions.clear();
    for (size_t i = 0; i < run.text.size(); ++i) {
        if (i == firstHidden || (i > firstHidden && !isVisible(i))) continue;
        m_visibleText.push_back(run.text[i]);
        m_visiblePositions.push_back(run.positions[i]);
    }
    return {run.record, run.font, run.info, m_visibleText, m_visiblePositions};
}

void CPdlPcl5C::SendChars(const TextRun& run, bool startOnPage) {
    if (run.text.empty()) return;
    const Point start = run.positions.front();
    m_pPrinter->MoveToCharacter({startOnPage ? std::max(start.x, 0) : start.x, start.y});
    m_pPrinter->SendRotatedText(run.text, run.positions);
}

void CPdlPcl5C::SendSoftFontText(const TextRun& run) {
    BeginTextPaint(run);
    SelectTextFont(run.info, run.info.chCharset);
    // The font has no character for a code 0 within the text, nor for a glyph that the host withheld.
    const CSoftFont& font = m_pPrinter->FindOrAddFont(run.info);
    SendChars(VisiblePartOf(run, [&](size_t i) { return font.HasGlyph(run.text[i]); }),
              PrivateOf(*m_pHostPrint)->dClampTextStart != 0);
    m_pPrinter->EndText();
    EndTextPaint(run);
}

}  // namespace pcl5c
