// Areas filled with the current pattern as PCL rectangles.
#include <algorithm>

#include "base/numbers.h"
#include "pclwriter/pcl5c_printer.h"
#include "render/brush_pattern.h"
#include "render/clip_rects.h"
#include "render/draw_call.h"
#include "render/path_records.h"
#include "render/raster_operation.h"

namespace pcl5c {
namespace {

// 0xFC, the source table 0xCC joined with the pattern table 0xF0.
constexpr uint8_t kRopSourceOrPattern = 252;

// Both ends count: 5 to 9 is 5 dots. Reversed ends such as 12 to 9 give 0 instead of a negative
// size.
int32_t Extent(int32_t first, int32_t last) { return std::max(0, ClampToInt32(int64_t{last} - first + 1)); }

}  // namespace

int32_t CPdlPcl5C::EmitPatBlt(uint32_t, PatBltRecord* record) {
    m_bBlankText = false;
    return Draw("CPdlPcl5C::EmitPatBlt()", record, [&] {
        if (!record->pTarget) return;
        m_pPrinter->SetPixelPlacement(kGridIntersection);
        Rect rect = record->rcFill;
        // Starts from the fill rectangle; if the clip yields no bounds, nothing is painted.
        if (record->pClip && !record->pClip->GetBounds(&rect)) return;
        // Lives until the end of the lambda and so spans the brush, the pattern and the fill.
        const DrawCall call(*m_pHostDraw, record->pClip, record->pTarget);
        RealizeBrush(record->pBrush);
        SelectPatternId();
        SetRop2(record->dwMix);
        FillRectClipped(rect, record->pClip);
    });
}

int32_t CPdlPcl5C::EmitFillRect(uint32_t, FillRectRecord* record) {
    m_bBlankText = false;
    return Draw("CPdlPcl5C::EmitFillRect()", record, [&] {
        m_pPrinter->SetPixelPlacement(kGridIntersection);
        RealizeBrush(record->pBrush);
        m_pPrinter->SetSourceTransparency(kOpaque);
        m_pPrinter->SetPatternTransparency(kOpaque);
        // The operation is fixed here, whereas the other two calls take theirs from the record's
        // mix.
        m_pPrinter->SetLogicalOperation(kRopSourceOrPattern);
        SelectPatternId();
        const DrawCall call(*m_pHostDraw, record->pClip, record->pTarget);
        // The printer state has been set by now, but without a list no rectangle follows.
        if (!record->pRects) return;
        for (const Rect& rect : std::span(record->pRects, record->nRects))
            FillRectClipped(rect, record->pClip);
    });
}

int32_t CPdlPcl5C::EmitScanLines(uint32_t, ScanLinesRecord* record) {
    m_bBlankText = false;
    return Draw("CPdlPcl5C::EmitScanLines()", record, [&] {
        const DrawCall call(*m_pHostDraw, record->pClip, record->pTarget);
        m_pPrinter->SetPixelPlacement(kGridCentered);
        SetRop2(record->dwMix);
        RealizeBrush(record->pBrush);
        SelectPatternId();
        FillScanLineRects(record->pPath, record->pClip);
    });
}

void CPdlPcl5C::FillScanLineRects(CHostPath* path, CHostClip* clip) {
    for (const PathRecord* record = FirstRecordOf(path); record; record = record->Next()) {
        const std::span<const Point> corners = PointsOf(*record);
        // Only a record that starts a figure and has exactly four points is taken as a rectangle.
        // Point 0 gives left and top, point 1 the right edge and point 2 the bottom, so the points
        // must come in that order.
        if (!record->flags.figureStart || corners.size() != 4) continue;
        FillRectClipped({corners[0].x, corners[0].y, corners[1].x, corners[2].y}, clip);
    }
}

void CPdlPcl5C::FillRectClipped(const Rect& rect, CHostClip* clip) {
    uint8_t fillType = PatternTypeOf(m_byPatternKind);
    // A pattern that uses the foreground is selected in the printer first, and the rectangle is
    // then sent as a solid fill.
    if (fillType == kUserDefinedPatternType && m_bPatternUsesForeground) {
        m_pPrinter->SelectPattern(kUserDefinedPatternType);
        fillType = kSolidFill;
    }
    const auto windows = ClipRectsOf(*m_pHostDraw, clip);
    if (!windows) return;
    // An empty list means unclipped, while a missing one has already ended the call.
    if (windows->empty()) return SendFillRect(rect, fillType);
    for (const Rect& window : *windows) {
        // The rectangle includes its right and bottom edges and a window does not, hence the
        // different comparisons. A rectangle from 10 to 30 and a window from 20 to 25 leave 20 to
        // 24.
        if (window.left > rect.right || window.top > rect.bottom) continue;
        if (window.right <= rect.left || window.bottom <= rect.top) continue;
        SendFillRect({std::max(rect.left, window.left), std::max(rect.top, window.top),
                      std::min(rect.right, window.right - 1), std::min(rect.bottom, window.bottom - 1)},
                     fillType);
    }
}

// A signed cursor position would be a relative move, so what lies left of or above the page is dropped.
void CPdlPcl5C::SendFillRect(const Rect& rect, uint8_t fillType) {
    // A rectangle from -3 to 4 starts at 0 and is 5 dots wide. One that lies wholly left of the
    // page gets a width of 0.
    const Point corner = {std::max(rect.left, 0), std::max(rect.top, 0)};
    m_pPrinter->MoveCursor(corner.x, corner.y);
    m_pPrinter->SetRectWidthDots(Extent(corner.x, rect.right));
    m_pPrinter->SetRectHeightDots(Extent(corner.y, rect.bottom));
    m_pPrinter->FillRect(fillType);
}

}  // namespace pcl5c
