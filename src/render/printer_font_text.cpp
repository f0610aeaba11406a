// Text in a font that is built into the printer.
#include <cmath>

#include "base/table.h"
#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"
#include "render/text_terms.h"

namespace pcl5c {
namespace {

// The model's font metric file tells which set of fonts the printer has.
enum class FontSet { kNone, kBasic, kBitmap, kFull };

// PCL styles and stroke weights.
enum : uint16_t { kUpright = 0, kItalic = 1, kCondensed = 4, kCondensedItalic = 5 };
enum : int16_t { kLight = -3, kMedium = 0, kSemiBold = 1, kDemiBold = 2, kBold = 3, kExtraBold = 4 };

// By font number: the fonts whose style or weight the host's flags do not tell.
constexpr Mapping<uint32_t, uint16_t> kBitmapSetStyles[] = {
    {13, kCondensed}, {14, kCondensed}, {15, kCondensedItalic}, {16, kCondensedItalic},
    {25, kCondensed}, {28, kItalic},    {29, kUpright}};
constexpr Mapping<uint32_t, uint16_t> kOtherStyles[] = {
    {18, kCondensed}, {19, kItalic},          {31, kUpright},         {41, kCondensed},
    {42, kCondensed}, {43, kCondensedItalic}, {44, kCondensedItalic}, {54, kCondensed},
    {55, kCondensed}, {56, kCondensedItalic}, {57, kCondensedItalic}};
constexpr Mapping<uint32_t, int16_t> kBitmapSetWeights[] = {{25, kBold}, {26, kSemiBold}, {27, kExtraBold}};
constexpr Mapping<uint32_t, int16_t> kFullSetWeights[] = {{1, kExtraBold}, {2, kSemiBold},  {18, kBold},
                                                          {59, kDemiBold}, {61, kDemiBold}, {62, kLight},
                                                          {63, kDemiBold}, {64, kLight},    {65, kDemiBold}};

constexpr std::u16string_view kBoldStyles[] = {u"Bold", u"Bold Italic", u"Halbfett", u"Kursiv Halbfett",
                                               u"Demi", u"Demi Oblique"};

FontSet FontSetOf(CHostPrint& host) {
    constexpr Mapping<std::string_view, FontSet> kFiles[] = {{"ZvAgf14.fdf", FontSet::kBasic},
                                                             {"ZvBitPCL.fdf", FontSet::kBitmap}};
    // Enough to tell these two from any other name, and short enough for a string without an allocation.
    constexpr size_t kTellingLength = 13;
    const auto* item =
        static_cast<const FdfItem*>(AskSettings(host, &CHostSettings::GetListItem, ListKind::kFdf, 0U));
    if (!item) return FontSet::kNone;
    const std::string name = CPdlPcl5C::CopyWideToChar(BoundedText(item->wszFdfName, kTellingLength));
    return Lookup(kFiles, name).value_or(FontSet::kFull);
}

// The printer cannot clip its own fonts, so a character is printed or not by the centre of its cell.
class CellTest {
public:
    CellTest(const FontInfo& info, int32_t cellHeight, const Rect& clip)
        : m_clip(clip),
          m_right(static_cast<float>(info.nCellWidth) / 2),
          m_down(-static_cast<float>(cellHeight) / 2) {
        const auto angle = static_cast<float>(info.nEscapement * 3.14159265 / 1800);
        m_cos = static_cast<float>(std::cos(-double{angle}));
        m_sin = static_cast<float>(std::sin(-double{angle}));
    }

    bool IsVisible(Point position) const {
        const int64_t x = TruncateToInt32(static_cast<float>(position.x) + m_right * m_cos - m_down * m_sin);
        const int64_t y = TruncateToInt32(static_cast<float>(position.y) + m_right * m_sin + m_down * m_cos);
        return position.x >= 0 && x + 1 >= m_clip.left && x - 1 <= m_clip.right && y + 1 >= m_clip.top &&
               y - 1 <= m_clip.bottom;
    }

private:
    Rect m_clip;
    float m_right;
    float m_down;
    float m_cos;
    float m_sin;
};

}  // namespace

void CPdlPcl5C::TextOutDeviceFont(const TextRun& run) {
    FillTextBackground(run);
    if (run.IsEmpty()) return;
    if (IsInCommandFont(*m_pHostPrint, run)) {
        m_pPrinter->SendHPGLLabel(run.text);
        return;
    }
    CHostDeviceFontList& fonts = *PrinterFontsOf(*m_pHostPrint);
    const uint32_t index = run.info.dwDeviceFont - 1;
    const CHostDeviceFontRecord* record = fonts.GetFontRecord(index);
    const uint16_t* codeTable = fonts.GetCodeTable(index);
    if (!record || !codeTable) {
        DebugPrintf("CPdlPcl5C::TextOutDeviceFont(): Error - The host does not describe the font!\n");
        return;
    }
    run.info.bPitchFamily = record->bPitchFamily;
    const uint16_t symbolSet = codeTable[0];

    BeginTextPaint(run);
    SelectTextFont(run.info, symbolSet);
    SendDeviceFontChars(run);
    EndTextPaint(run);
}

void CPdlPcl5C::SendDeviceFontChars(const TextRun& run) {
    const std::optional<Rect> clip = GetTextClipRect(run);
    if (!clip) {
        SendChars(run);
        return;
    }
    const CellTest cells(run.info, PointSizeInPixels(*m_pHostPrint, run.info), *clip);
    SendChars(VisiblePartOf(run, [&](size_t i) { return cells.IsVisible(run.positions[i]); }));
}

int16_t CPdlPcl5C::GetDeviceFontStrokeWeight(const FontInfo& info) const {
    const int16_t byFlag = info.dwFontFlags.bold ? kBold : kMedium;
    if (info.dwFontFlags.deviceFont && info.chCharset == kCharsetShiftJis) return byFlag;
    switch (FontSetOf(*m_pHostPrint)) {
        case FontSet::kNone: return kMedium;
        case FontSet::kBasic: return byFlag;
        case FontSet::kBitmap: return Lookup(kBitmapSetWeights, info.dwDeviceFont).value_or(byFlag);
        case FontSet::kFull: break;
    }
    if (const auto weight = Lookup(kFullSetWeights, info.dwDeviceFont)) return *weight;
    if (!info.pwszStyleName) return kMedium;
    if (std::ranges::count(kBoldStyles, TextOrEmpty(info.pwszStyleName)) != 0) return kBold;
    return byFlag;
}

uint16_t CPdlPcl5C::GetDeviceFontStyle(const FontInfo& info) const {
    const FontSet fonts = FontSetOf(*m_pHostPrint);
    if (fonts == FontSet::kNone) return kUpright;
    const auto style = fonts == FontSet::kBitmap ? Lookup(kBitmapSetStyles, info.dwDeviceFont)
                                                 : Lookup(kOtherStyles, info.dwDeviceFont);
    return style.value_or(IsItalic(info) ? kItalic : kUpright);
}

std::string CPdlPcl5C::CopyWideToChar(std::u16string_view text) { return Narrow(text); }

}  // namespace pcl5c
