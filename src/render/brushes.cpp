// Brushes and pens become the printer's current pattern. What colour and monochrome jobs share is here.
#include <algorithm>

#include "base/table.h"
#include "host/lent.h"
#include "pclwriter/pcl5c_printer.h"
#include "render/brush_pattern.h"

namespace pcl5c {
namespace {

constexpr uint16_t kFirstHatchId = 0xC000;
constexpr int kHatchTileSize = 8;
// The id is not simply the style plus one: styles 2 and 3 have ids 4 and 3.
constexpr Mapping<uint32_t, uint32_t> kCrossHatchIds[] = {{0, 1}, {1, 2}, {2, 4}, {3, 3}, {4, 5}, {5, 6}};

}  // namespace

// Without a brush, or in a colour job without a usable pattern, the previous pattern stays
// current.
void CPdlPcl5C::RealizeBrush(CHostBrush* brush, bool crossHatch) {
    if (!brush) return;
    if (IsMonochromeJob()) return RealizeBrushMono(*brush, crossHatch);
    if (const auto desc = GetBrushPattern(*brush, crossHatch)) DownloadBrushPattern(*brush, *desc);
}

void CPdlPcl5C::RealizePen(CHostPen& pen) {
    CHostBrush* brush = pen.GetBrush(PenBrush::kToRealize);
    if (!brush) return;
    // A pen with a brush of its own, or without a solid colour, is painted as that brush would be.
    // Otherwise the pen's colour counts and the brush only serves the download.
    if (PaintsWithBrush(pen)) return RealizeBrush(brush);
    if (IsMonochromeJob()) return RealizePenMono(*brush, pen.GetColor());
    DownloadBrushPattern(*brush, SolidPattern(pen.GetColor()));
}

bool CPdlPcl5C::PaintsWithBrush(CHostPen& pen) { return pen.GetBrush(PenBrush::kOwn) || !pen.IsSolidColor(); }

void CPdlPcl5C::SelectPatternId() {
    if (m_byPatternKind != BrushKind::kNone) m_pPrinter->SetPatternId(CurrentPatternId());
}

void CPdlPcl5C::SelectPatternType() {
    if (m_byPatternKind != BrushKind::kNone) m_pPrinter->SelectPattern(PatternTypeOf(m_byPatternKind));
}

uint16_t CPdlPcl5C::CurrentPatternId() const {
    if (m_byPatternKind != BrushKind::kCrossHatch) return static_cast<uint16_t>(m_dwPatternValue);
    // For a cross hatch the stored value is a hatch style, not an id. A style that the table lacks
    // is passed on unchanged.
    return static_cast<uint16_t>(Lookup(kCrossHatchIds, m_dwPatternValue).value_or(m_dwPatternValue));
}

uint16_t CPdlPcl5C::NextPatternId() {
    // The ids start over at the end of their range, so a later pattern can take the id of an
    // earlier one.
    if (++m_wNextPatternId > kFirstGrayId) m_wNextPatternId = kFirstPatternId;
    return m_wNextPatternId;
}

std::optional<BrushPatternDesc> CPdlPcl5C::GetTiledPattern(CHostBrush& brush, const BrushInfo& info,
                                                           bool crossHatch) {
    if (info.style == BrushStyle::kBitmap) return {{BrushKind::kUserPattern, NextPatternId(), info.pattern}};
    if (info.style != BrushStyle::kHatch) return std::nullopt;
    // The printer draws a cross hatch itself, so no bitmap is rendered and the value stays the
    // style.
    if (crossHatch) return {{BrushKind::kCrossHatch, info.hatchStyle}};

    // Each hatch style has a fixed id, as 0xC003 for style 3, and uses up none of the ids that
    // NextPatternId hands out.
    const uint32_t id = kFirstHatchId + static_cast<uint8_t>(info.hatchStyle);
    const int size = kHatchTileSize * GetHalftoneFactor();
    if (!brush.RenderHatch(size, size, 0, 1, 1)) return std::nullopt;
    return {{BrushKind::kUserPattern, id, brush.GetHatchBitmap(1, 1, size, size, 0)}};
}

int CPdlPcl5C::PatternEnlargement(CHostBrush& brush) const {
    const int factor = brush.IsFixedScale() ? 1 : GetHalftoneFactor();
    // The resolution counts up to 600: 1200 dpi with a factor of 2 gives 2. At 300 dpi a factor of
    // 1 gives 0, which is raised to 1.
    return std::max(1, std::min(DpiOf(*m_pHostPrint), kPatternDpi) * factor / kPatternDpi);
}

void CPdlPcl5C::DefinePattern(uint32_t id, const PatternLayout& layout, Bytes bits) {
    const auto dpi = static_cast<uint16_t>(layout.dpi);
    // PCL stores a pattern under the current id, so the id must be sent before the definition.
    m_pPrinter->SetPatternId(static_cast<uint16_t>(id));
    m_pPrinter->DefineUserPattern(static_cast<uint8_t>(layout.format), layout.bitsPerIndex,
                                  static_cast<uint16_t>(layout.size.cx),
                                  static_cast<uint16_t>(layout.size.cy), dpi, dpi, bits);
}

// SelectPatternId, SelectPatternType and CurrentPatternId work from what is stored here.
void CPdlPcl5C::MakeCurrent(const BrushPatternDesc& desc) {
    m_bPatternUsesForeground = desc.foreground.has_value();
    m_byPatternKind = desc.kind;
    m_dwPatternValue = desc.value;
}

}  // namespace pcl5c
