// How a run reaches the printer. The decision may give the host's font a printer font or take it away, and
// the host keeps that for later runs.
#include <cmath>

#include "base/table.h"
#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"
#include "render/font_substitution.h"
#include "render/text_terms.h"

namespace pcl5c {
namespace {

constexpr uint8_t kCharsetAnsi = 0;
constexpr int32_t kNormalWeight = 400;
constexpr size_t kLongestName = 63;

bool FitsCodePage(const TextRun& run) {
    const uint32_t codePage = CBasePrinter::GetObjCodePage(&run.info);
    return std::ranges::none_of(run.text, [&](char16_t code) {
        char bytes[2] = {};
        return CBasePrinter::WideToCodePage(codePage, {&code, 1}, bytes) == 1 && bytes[0] == '?' &&
               (code & 0xFF) != '?';
    });
}

// Runs that neither a printer font nor an outline would print as the host shows them.
bool RulesOutPrinterFont(const TextRun& run) {
    const bool western = run.info.chCharset == kCharsetAnsi;
    if (!western && !run.IsShiftJis()) return UsesMaskRop(run);
    return run.IsShiftJis() && !FitsCodePage(run);
}

bool IsScreenFace(const TextRun& run) {
    return TextOrEmpty(run.info.pwszAltName) == u"Meiryo UI" &&
           IsOneOf(run.info.chCharset, {kCharsetAnsi, kCharsetShiftJis});
}

// A downloaded outline prints upright and unstyled, at its point size.
bool PrintsAsOutline(const TextRun& run) {
    const FontInfo& info = run.info;
    return CPdlPcl5C::GetFontScaleRatio(info) == 1 && info.dwFontFlags.trueTypeOutline &&
           (info.dwDeviceFont != 0 ||
            (info.nEscapement == 0 && !info.dwFontFlags.bold && !IsItalic(info) && !run.IsVerticalFace()));
}

// The list holds a family's bold font right behind the regular one, and its italics two places on. The
// last font of the list is never a style of another.
uint32_t StyledFontNumber(const FontInfo& info, uint32_t fontCount) {
    uint32_t number = info.dwDeviceFont;
    if ((info.nWeight > kNormalWeight || info.dwFontFlags.bold) && number + 1 < fontCount) number += 1;
    if (IsItalic(info) && number + 2 < fontCount) number += 2;
    return number;
}

}  // namespace

TextMode CPdlPcl5C::GetTextOutMode(const TextRun& run) {
    const FontInfo& info = run.info;
    const int option = DevmodeOf(*m_pHostPrint)->dmTTOption;
    if (IsOneOf(option, {kDownloadTrueType, kDownloadOutlines}) && !run.record.pGlyphIndices &&
        !run.IsNamelessPrinterFont()) {
        return TextMode::kBitmapFont;
    }
    if (!info.dwFontFlags.trueTypeOutline && !info.dwFontFlags.deviceFont) return TextMode::kBitmapFont;
    if (ClipsTextExactly(*m_pHostPrint)) {
        const TextClipState state = GetTextClipState(run);
        if (state == TextClipState::kOutside) return TextMode::kHidden;
        if (state == TextClipState::kCut) return TextMode::kRaster;
    }
    return option == kSubstitutePrinterFonts ? GetSubstitutingMode(run) : TextMode::kBitmapFont;
}

TextMode CPdlPcl5C::GetSubstitutingMode(const TextRun& run) {
    FontInfo& info = run.info;
    if (RulesOutPrinterFont(run) || IsScreenFace(run)) {
        DropPrinterFont(info);
        return TextMode::kBitmapFont;
    }
    // A Shift-JIS printer font stays one on the bitmap path, which finds nothing to download for it.
    if (info.dwFontFlags.glyphIndices || run.IsShiftJis()) return TextMode::kBitmapFont;

    ApplyFontSubstitution(run);
    if (!HasPrinterFont(info)) return PrintsAsOutline(run) ? TextMode::kTrueTypeFont : TextMode::kBitmapFont;
    if (info.pwszFaceName && std::ranges::any_of(run.text, [](char16_t code) { return code > 0xFF; })) {
        DropPrinterFont(info);
        return TextMode::kTrueTypeForPrinterFont;
    }
    return TextMode::kPrinterFont;
}

float CPdlPcl5C::GetFontScaleRatio(const FontInfo& info) {
    constexpr double kTolerance = 0.001;
    constexpr double kRadiansPerDegree = 0.01766;  // not quite pi / 180, so a right angle has a cosine
    double m[4];
    std::ranges::transform(info.fTransform, info.fTransform + 4, m,
                           [](double value) { return std::abs(value) <= kTolerance ? 0 : value; });
    const auto alike = [](double a, double b) { return std::abs(std::abs(a) - std::abs(b)) < kTolerance; };
    if (m[0] != 0 && m[3] != 0 && alike(m[0], m[3])) return 1;
    if (m[0] == 0 && m[3] == 0 && alike(m[1], m[2])) return 1;

    const int32_t degrees = info.nEscapement / 10;
    const uint16_t points = WholePointSize(info);
    if (points == 0) return INFINITY;
    return static_cast<float>(
        std::abs(m[0] / std::cos(degrees * kRadiansPerDegree) * info.nUnitsPerEm / points));
}

std::u16string_view CPdlPcl5C::GetFontFamilyName(const FontInfo& info) const {
    const char16_t* fullName = info.pwszFaceName;
    const char16_t* styleName = info.chCharset == kCharsetShiftJis ? u"Regular" : info.pwszStyleName;
    if (HasPrinterFont(info)) {
        CHostDeviceFontList& fonts = *PrinterFontsOf(*m_pHostPrint);
        fullName = fonts.GetFamilyName(info.dwDeviceFont - 1);
        styleName = fonts.GetStyleName(info.dwDeviceFont - 1);
    }
    const std::u16string_view name = BoundedText(fullName, kLongestName);
    const std::u16string_view style = BoundedText(styleName, kLongestName);
    const bool endsInStyle = !style.empty() && style != u"Regular" && name.size() > style.size() &&
                             (info.dwFontFlags.deviceFont || !IsAnsiPlatform(*m_pHostPrint->GetSettings()));
    return endsInStyle ? name.substr(0, name.size() - style.size() - 1) : name;
}

uint32_t CPdlPcl5C::FindSubstitute(const FontInfo& info) {
    if (!m_pFontSubList) m_pFontSubList = std::make_shared<CFontSubList>();
    m_pFontSubList->Reset(m_pHostPrint->GetSettings());
    const std::span<const FontSubEntry> table = m_pFontSubList->GetFontSubData(false);
    const std::u16string_view family = GetFontFamilyName(info);
    const uint32_t fontCount = PrinterFontCount(*m_pHostPrint);
    const auto entry = std::ranges::find_if(table, [&](const FontSubEntry& row) {
        return row.deviceFont != 0 && row.deviceFont <= fontCount &&
               IsSameFontName(FieldText(row.name), family);
    });
    return entry == table.end() ? 0 : entry->deviceFont;
}

void CPdlPcl5C::ApplyFontSubstitution(const TextRun& run) {
    FontInfo& info = run.info;
    FontFlags& flags = info.dwFontFlags;
    const uint32_t regular = flags.glyphIndices ? 0 : FindSubstitute(info);
    if (regular == 0) return;
    flags.deviceFont = 1;
    info.dwDeviceFont = regular;
    if (run.IsShiftJis()) return;

    // The host may lend all names from one buffer.
    char16_t family[kLongestName + 1];
    SetField(family, GetFontFamilyName(info));
    flags.italicFace = IsItalic(info);
    info.dwDeviceFont = StyledFontNumber(info, PrinterFontCount(*m_pHostPrint));
    if (IsSameFontName(GetFontFamilyName(info), FieldText(family))) return;

    // The family lacks that style, so the printer is asked for it by weight and posture.
    info.dwDeviceFont = regular;
    flags.bold = flags.bold || info.nWeight > kNormalWeight;
    flags.italic = IsItalic(info);
    flags.italicFace = 0;
}

}  // namespace pcl5c
