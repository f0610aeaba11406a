// The HP-GL/2 pen and fill: width, ends, joins, dashes, and the current pattern as their paint.
#include <algorithm>
#include <numeric>
#include <vector>

#include "base/numbers.h"
#include "base/table.h"
#include "host/lent.h"
#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {
namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr uint8_t kMetricWidths = 0;  // of WU
constexpr uint8_t kPen = 1;
constexpr uint32_t kWidestPen = 0xFFFA;

// Values of LA.
constexpr uint8_t kButtEnds = 1;
constexpr uint8_t kMiterJoins = 1;
constexpr Mapping<uint32_t, uint8_t> kLineEnds[] = {{pen_style::kRoundEnds, 4}, {pen_style::kSquareEnds, 2}};
constexpr Mapping<uint32_t, uint8_t> kLineJoins[] = {{pen_style::kRoundJoins, 4},
                                                     {pen_style::kBevelJoins, 5}};

// Types of FT and SV.
constexpr Mapping<BrushKind, uint8_t> kFillTypes[] = {
    {BrushKind::kShading, 10}, {BrushKind::kCrossHatch, 21}, {BrushKind::kUserPattern, kPclPatternFill}};
constexpr Mapping<BrushKind, uint8_t> kScreenTypes[] = {
    {BrushKind::kShading, 1}, {BrushKind::kCrossHatch, 21}, {BrushKind::kUserPattern, kPclPatternFill}};

constexpr uint8_t kUserLineTypes = 7;
constexpr uint8_t kLengthInMillimetres = 1;  // mode of LT
constexpr size_t kMostSegments = 20;         // of UL

// Dashes and gaps in turn, in fortieths of an inch.
struct StockDashes {
    uint32_t style;
    size_t count;
    float segments[6];
};
constexpr StockDashes kStockDashes[] = {
    {pen_style::kDash, 2, {4, 2}},
    {pen_style::kDot, 2, {1, 2}},
    {pen_style::kAlternate, 2, {1, 2}},
    {pen_style::kDashDot, 4, {4, 2, 1, 2}},
    {pen_style::kDashDotDot, 6, {4, 2, 1, 2, 1, 2}},
};

std::vector<float> StockSegments(uint32_t style, int dpi) {
    const StockDashes* stock = FindRow(kStockDashes, &StockDashes::style, style);
    if (!stock) return {};
    std::vector<float> segments(stock->segments, stock->segments + stock->count);
    for (float& segment : segments) segment *= static_cast<float>(dpi) / 40;
    return segments;
}

// Tells the host to lengthen the dashes of a pen that is too thin to show them.
void AdjustThinPen(CHostPen& pen, std::span<const float> segments, const LineInfo* lines) {
    if (!lines || pen.KeepsUserStyle() || uint64_t{pen.GetWidth()} * 299 >= lines->wWidthLimit) return;
    if ((pen.GetStyle() & pen_style::kGeometric) == 0) {
        pen.SetDashAdjustA(2.4F);
        pen.SetDashAdjustB(4.0F);
    } else if (std::ranges::any_of(segments, [](float pixels) { return pixels >= 1 && pixels <= 5; })) {
        pen.SetDashAdjustB(2.4F);
    }
}

std::vector<float> UserSegments(CHostPen& pen, const LineInfo* lines) {
    constexpr uint32_t kWidthOfVisibleDot = 9;
    constexpr float kShortestDash = 4;
    const uint16_t count = pen.GetStyleCount();
    const uint32_t* entries = pen.GetStyleEntries();
    std::vector<float> segments(entries, entries ? entries + count : entries);
    AdjustThinPen(pen, segments, lines);
    if (pen.GetWidth() < kWidthOfVisibleDot) std::ranges::replace(segments, 0.0F, kShortestDash);
    if (segments.size() > kMostSegments) segments.resize(kMostSegments);
    return segments;
}

float ToMillimetres(float pixels, int dpi) { return pixels * static_cast<float>(kMillimetresPerInch / dpi); }

}  // namespace

void CPdlPcl5C::SetLineAttributes(uint32_t penStyle, float miterLimit) {
    m_pPrinter->SendHPGL_LA(Lookup(kLineEnds, penStyle & pen_style::kEndMask).value_or(kButtEnds),
                            Lookup(kLineJoins, penStyle & pen_style::kJoinMask).value_or(kMiterJoins),
                            static_cast<uint16_t>(TruncateToInt32(miterLimit)));
}

void CPdlPcl5C::SetPenWidth(uint32_t width) {
    const float pixels = width > kWidestPen ? 0 : static_cast<float>(width);
    m_pPrinter->SendHPGL_WU(kMetricWidths);
    m_pPrinter->SendHPGL_PW(ToMillimetres(pixels, DpiOf(*m_pHostPrint)), kPen);
}

void CPdlPcl5C::SetSolidLine() { m_pPrinter->SendHPGL_LT(kSolidLineType, 0, 0); }

void CPdlPcl5C::SetLineType(CHostPen& pen) {
    const int dpi = DpiOf(*m_pHostPrint);
    const uint32_t style = pen.GetStyle() & pen_style::kDashMask;
    const std::vector<float> segments =
        style == pen_style::kUserDashes
            ? UserSegments(pen, AskSettings(*m_pHostPrint, &CHostSettings::GetLineInfo))
            : StockSegments(style, dpi);
    const float length = std::accumulate(segments.begin(), segments.end(), 0.0F);
    if (length == 0) return SetSolidLine();

    m_byUserLineType = m_byUserLineType % kUserLineTypes + 1;
    m_pPrinter->SendHPGL_UL(m_byUserLineType, segments);
    m_pPrinter->SendHPGL_LT(m_byUserLineType, ToMillimetres(length, dpi), kLengthInMillimetres);
}

void CPdlPcl5C::SetFillTypeGL2(FillFlags flags) {
    if (m_byPatternKind == BrushKind::kUserPattern && !IsMonochromeJob()) {
        SelectPatternId();
        SelectPatternType();
    }
    // TR1 lets the page show between the lines.
    if (m_byPatternKind == BrushKind::kCrossHatch) m_pPrinter->SendHPGL_TR(flags.opaqueHatch ? 0 : 1);
    const auto type = Lookup(kFillTypes, m_byPatternKind);
    m_pPrinter->SendHPGL_FT(type.value_or(0), type ? CurrentPatternId() : 0, 0);
}

void CPdlPcl5C::SetScreenedVectorsGL2() {
    const auto type = Lookup(kScreenTypes, m_byPatternKind);
    m_pPrinter->SendHPGL_SV(type.value_or(0), type ? CurrentPatternId() : 0);
}

}  // namespace pcl5c
