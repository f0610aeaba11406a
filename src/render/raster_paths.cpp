// Paths that HP-GL/2 cannot draw. The host renders them in black into a 1-bit mask, and the runs of the mask
// are filled with the real brush or pen. The host's record, brush and path are changed for the rendering
// alone, and put back on every way out.
#include <algorithm>
#include <optional>

#include "base/numbers.h"
#include "base/scoped.h"
#include "module/pdl_pcl5c.h"
#include "render/clip_rects.h"
#include "render/path_records.h"
#include "render/row_bits.h"
#include "render/work_bitmap.h"

namespace pcl5c {
namespace {

// White is also the colour of the unrendered bitmap, so whatever is drawn in it drops out of the
// mask.
constexpr uint32_t kWhite = 0xFFFFFF;
// Sets each bit of the work bitmap to 1. The path is rendered in black and leaves 0 bits, which is
// why PaintMask looks for runs of 0.
constexpr uint8_t kNothingRendered = 0xFF;
constexpr uint32_t kMixCodeBits = 0xF;

// The bounds of a fill include their right and bottom edges; those of a stroke do not.
Area WorkArea(const Rect& bounds, bool inclusive) {
    // The difference is taken in 64 bits and then clamped, so extreme bounds cannot overflow. Left
    // 10 and right 19 give a width of 10 for a fill and 9 for a stroke.
    return {bounds.left, bounds.top, ClampToInt32(int64_t{bounds.right} - bounds.left + inclusive),
            ClampToInt32(int64_t{bounds.bottom} - bounds.top + inclusive)};
}

// A work bitmap that takes the place of a record's target while it lives.
class PathMask {
public:
    // `target` refers to the pointer inside the record, so assigning to it redirects the record
    // itself. m_page keeps the old pointer for the destructor.
    PathMask(CHostDraw& draw, CHostBitmap*& target, const Area& area)
        : m_draw(draw), m_target(target), m_page(target), m_area(area) {
        // The path has to be moved by the negated corner.
        if (area.IsEmpty() || area.x == INT32_MIN || area.y == INT32_MIN) return;
        if (IsWorkableSize(area.width, area.height, 1))
            m_work = draw.CreateMonoBitmap(target, area.width, area.height);
        if (m_work) {
            target = m_work;
        } else {
            DebugPrintf("CPdlPcl5C: Error - No work bitmap for a path!\n");
        }
    }
    // Without a work bitmap the target was never replaced, and there is nothing to undo. Otherwise
    // the pointer that the host hands back wins, and the saved one serves when that is null.
    ~PathMask() {
        if (!m_work) return;
        CHostBitmap* page = m_draw.ReleaseMonoBitmap(m_work);
        m_target = page ? page : m_page;
    }
    PathMask(const PathMask&) = delete;
    PathMask& operator=(const PathMask&) = delete;

    // Null if the area was unusable or no bitmap could be made. Callers have to test this before
    // they call Render.
    CHostBitmap* Bitmap() const { return m_work; }

    // Has the host render the record's path, unclipped, with the brush turned solid black.
    template <class Record>
    bool Render(bool (CHostDraw::*render)(Record*), Record& record, CHostBrush* brush) const {
        PathRecord* first = FirstRecordOf(record.pPath);
        if (!first) return false;
        // Brings the corner of the area to the origin of the bitmap: with the corner at (100, 50),
        // the point (105, 52) is drawn at (5, 2).
        m_draw.OffsetPath(first, -m_area.x, -m_area.y);
        const OnExit moveBack([&] { m_draw.OffsetPath(record.pPath->GetRecords(), m_area.x, m_area.y); });
        m_draw.FillBitmap(m_work, kNothingRendered, m_area.width, m_area.height);

        // If there is no brush, or it has no info, the two overrides below work on this dummy and
        // change nothing else.
        BrushInfo noInfo = {};
        BrushInfo* info = brush ? brush->GetBrushInfo() : nullptr;
        if (!info) info = &noInfo;
        const Override solid(info->style, BrushStyle::kSolid);
        const Override black(info->color, 0);
        // The clip is not lost: SendImageScanLine applies it when the mask is painted on the page.
        const Override unclipped(record.pClip, nullptr);
        return (m_draw.*render)(&record);
    }

private:
    CHostDraw& m_draw;
    CHostBitmap*& m_target;
    CHostBitmap* m_page;
    CHostBitmap* m_work = nullptr;
    Area m_area;
};

bool RenderStroke(const PathMask& mask, StrokePathRecord& record) {
    CHostBrush* brush = nullptr;
    // Only a pen that paints with a brush has one to turn black. If that brush cannot be had, the
    // stroke counts as not rendered.
    if (CPdlPcl5C::PaintsWithBrush(*record.pPen)) {
        brush = record.pPen->GetBrush(PenBrush::kToRealize);
        if (!brush) return false;
    }
    return mask.Render(&CHostDraw::RasterStrokePath, record, brush);
}

// Replaces the low four bits with the copy-pen code and keeps the higher ones.
uint32_t AsCopyPen(uint32_t mix) { return (mix & ~kMixCodeBits) | kMixCopyPen; }

// The fill without what the outline will cover, which a white pen takes out.
bool RenderInterior(const PathMask& mask, StrokeAndFillPathRecord& record, CHostPrint& host) {
    const HostPtr<CHostPen> eraser(host.CreatePen(0));
    if (!eraser) {
        DebugPrintf("CPdlPcl5C::StrokeAndFillPathRaster(): Error - No pen!\n");
        return false;
    }
    // Half the width, rounded up: 5 becomes 3 and 4 becomes 2. The sum is formed in 64 bits so
    // that the largest width does not wrap to 0.
    eraser->SetWidth(static_cast<uint32_t>((uint64_t{record.pPen->GetWidth()} + 1) / 2));
    eraser->SetColor(kWhite, mask.Bitmap());
    // The record gets its own pen and mixes back when this function returns, so the later outline
    // and painting see the real ones.
    const Override pen(record.pPen, eraser.get());
    const Override mix(record.dwMix, AsCopyPen(record.dwMix));
    const Override backMix(record.dwBackMix, AsCopyPen(record.dwBackMix));
    return mask.Render(&CHostDraw::RasterStrokeFillPath, record, record.pBrush);
}

// The copy takes the target that the record has at the time of the call: the page before a
// PathMask exists, the work bitmap afterwards.
StrokePathRecord OutlineOf(const StrokeAndFillPathRecord& record, uint32_t mix) {
    return {record.pTarget,  record.pClip,       record.pPath, record.pPen,
            record.rcBounds, record.fMiterLimit, mix};
}

}  // namespace

void CPdlPcl5C::FillPathRaster(FillPathRecord& record) {
    if (!record.pBrush) return;
    const Area area = WorkArea(record.rcBounds, true);
    const PathMask mask(*m_pHostDraw, record.pTarget, area);
    if (!mask.Bitmap()) return;
    // The lambda limits the copy-pen mix to the rendering. PaintMask below must find the record's
    // own mix again, since that one is meant for the page.
    const bool rendered = [&] {
        const Override mix(record.dwMix, kMixCopyPen);
        return mask.Render(&CHostDraw::RasterFillPath, record, record.pBrush);
    }();
    // Comes after the rendering, during which the brush was solid black. By now its own style and
    // colour are back.
    RealizeBrush(record.pBrush);
    PaintMask(rendered ? mask.Bitmap() : nullptr, area, record.pClip, record.dwMix);
}

void CPdlPcl5C::StrokePathRaster(StrokePathRecord& record) {
    if (!record.pPen) return;
    const Area area = WorkArea(record.rcBounds, false);
    const PathMask mask(*m_pHostDraw, record.pTarget, area);
    if (!mask.Bitmap()) return;
    // The mix is not overridden here, unlike in the fill.
    const bool rendered = RenderStroke(mask, record);
    RealizePen(*record.pPen);
    PaintMask(rendered ? mask.Bitmap() : nullptr, area, record.pClip, record.dwMix);
}

void CPdlPcl5C::StrokeAndFillPathRaster(StrokeAndFillPathRecord& record) {
    // Without a pen this is a plain fill, which also takes the inclusive bounds that go with one.
    if (!record.pPen) {
        FillPathRecord fill = {record.pTarget,  record.pBrush, record.pClip,     record.pPath,
                               record.rcBounds, record.dwMix,  record.dwBackMix, record.dwFillFlags};
        return FillPathRaster(fill);
    }
    // Without a usable brush only the outline remains. It is copied while the target is still the
    // page, because StrokePathRaster sets up its own mask.
    if (!record.pBrush || !record.pBrush->GetBrushInfo()) {
        StrokePathRecord outline = OutlineOf(record, record.dwMix);
        return StrokePathRaster(outline);
    }

    const Area area = WorkArea(record.rcBounds, false);
    const PathMask mask(*m_pHostDraw, record.pTarget, area);
    if (!mask.Bitmap()) return;
    bool rendered = RenderInterior(mask, record, *m_pHostPrint);
    RealizeBrush(record.pBrush);
    // The interior has to go out before the outline is rendered, because both use the same bitmap
    // and Render wipes it first.
    PaintMask(rendered ? mask.Bitmap() : nullptr, area, record.pClip, record.dwMix);

    // The copy-pen mix is for drawing into the mask alone. The outline is painted below with the
    // record's own mix.
    StrokePathRecord outline = OutlineOf(record, AsCopyPen(record.dwMix));
    rendered = rendered && RenderStroke(mask, outline);
    RealizePen(*record.pPen);
    PaintMask(rendered ? mask.Bitmap() : nullptr, area, record.pClip, record.dwMix);
}

// Expects the brush or pen to be realized already, as it only selects the current pattern.
void CPdlPcl5C::PaintMask(CHostBitmap* mask, const Area& area, CHostClip* clip, uint32_t mix) {
    SelectPatternId();
    SendImageScanLine(mask, area, clip, m_pHostDraw->MixToRop(mix), false);
}

void CPdlPcl5C::SendImageScanLine(CHostBitmap* mask, const Area& area, CHostClip* clip, uint32_t rop,
                                  bool setBits) {
    const BitmapView bits(mask);
    if (bits.IsEmpty() || area.IsEmpty()) return;
    // No more than the bitmap really holds is covered, even if the area claims to be larger.
    const Rect covered = {area.x, area.y, ClampToInt32(int64_t{area.x} + std::min(area.width, bits.Width())),
                          ClampToInt32(int64_t{area.y} + std::min(area.height, bits.Height()))};
    std::optional<std::span<const Rect>> windows = ClipRectsOf(*m_pHostDraw, clip);
    if (!windows) return;
    // The host may use the memory of its list again when it is asked for each run.
    std::vector<Rect> visible(windows->begin(), windows->end());
    // An empty list means that nothing clips, so the whole covered area becomes the one window. A
    // missing list, in contrast, ends the call above.
    if (visible.empty()) visible.push_back(covered);
    std::vector<uint8_t> row(bits.Stride());

    SetRop4(rop);
    for (const Rect& window : visible) {
        const int32_t left = std::max(window.left, covered.left);
        const int32_t right = std::min(window.right, covered.right);
        if (left >= right) continue;
        for (int32_t y = std::max(window.top, covered.top); y < std::min(window.bottom, covered.bottom);
             ++y) {
            // The right edge is exclusive but the extractor wants the last pixel. With area.x 100,
            // left 110 and right 120, pixels 10 to 19 move to the start of `row`.
            ExtractRowSegment(1, left - area.x, right - 1 - area.x, bits.Row(y - area.y), row);
            FillMaskRuns({left, y}, right - left, row, setBits);
        }
    }
}

void CPdlPcl5C::FillMaskRuns(Point start, int32_t width, std::span<const uint8_t> row, bool setBits) {
    // The width test keeps the padding behind the last pixel from counting as marked.
    const auto isMarked = [&](int32_t x) { return x < width && (GetPixel1(row, x) != 0) == setBits; };
    for (int32_t x = 0; x < width; ++x) {
        if (!isMarked(x)) continue;
        const int32_t first = x;
        while (isMarked(x + 1)) ++x;
        // Both ends are included. A run of pixels 3 to 5 in a row that starts at 100 becomes a
        // rectangle from 103 to 105, one dot high. The windows have already been applied, hence no
        // clip.
        FillRectClipped({start.x + first, start.y, start.x + x, start.y}, nullptr);
    }
}

}  // namespace pcl5c
