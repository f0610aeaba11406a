// The stand-in host's services for paths.
#include <span>

#include "devhost/clip.h"
#include "devhost/drawing.h"
#include "devhost/rasterizer.h"

namespace pcl5c::devhost {
namespace {

constexpr uint32_t kMarked = 0;
constexpr uint32_t kUnmarked = 1;
constexpr uint32_t kWhite = 0xFFFFFF;

// Only a work bitmap has pixels to render into.
template <class Record, class Render>
bool RenderInto(const Record& record, Render render) {
    auto* work = static_cast<Bitmap*>(record.pTarget);
    if (!work || !work->GetBits() || !record.pPath) return false;
    render(*work, Flatten(record.pPath->GetRecords()));
    return true;
}

}  // namespace

bool Drawing::RasterFillPath(FillPathRecord* record) {
    return RenderInto(*record, [&](Bitmap& work, const std::vector<Figure>& figures) {
        FillFigures(work, figures, record->dwFillFlags.winding, kMarked);
    });
}

bool Drawing::RasterStrokePath(StrokePathRecord* record) {
    return record->pPen && RenderInto(*record, [&](Bitmap& work, const std::vector<Figure>& figures) {
               StrokeFigures(work, figures, record->pPen->GetWidth(), kMarked);
           });
}

bool Drawing::RasterStrokeFillPath(StrokeAndFillPathRecord* record) {
    CHostPen* pen = record->pPen;
    return pen && RenderInto(*record, [&](Bitmap& work, const std::vector<Figure>& figures) {
               FillFigures(work, figures, record->dwFillFlags.winding, kMarked);
               StrokeFigures(work, figures, pen->GetWidth(), pen->GetColor() == kWhite ? kUnmarked : kMarked);
           });
}

// HP-GL/2 clips to one rectangle, so a clip of several needs the raster fallback.
int32_t Drawing::ClassifyPath(CHostClip* clip, const Rect* bounds) {
    if (!clip) return 0;
    const auto touches = [bounds](const Rect& rect) {
        return rect.left <= bounds->right && bounds->left < rect.right && rect.top <= bounds->bottom &&
               bounds->top < rect.bottom;
    };
    return std::ranges::any_of(static_cast<Clip*>(clip)->rects, touches) ? clip->GetRectCount() : -1;
}

// Sums wrap round, so that the opposite offset brings every point back.
void Drawing::OffsetPath(PathRecord* first, int32_t dx, int32_t dy) {
    for (PathRecord* record = first; record; record = record->Next()) {
        for (Point& point : std::span(record->Points(), record->count)) {
            point = {static_cast<int32_t>(int64_t{point.x} + dx),
                     static_cast<int32_t>(int64_t{point.y} + dy)};
        }
    }
}

// A mix is a truth table over pen and destination, plus one. A ROP3 repeats it for both values of the source.
uint32_t Drawing::MixToRop(uint32_t mix) {
    const uint32_t table = (mix - 1) & 0xF;
    return ((table & 3) * 0x05 | (table >> 2) * 0x50) << 16;
}

}  // namespace pcl5c::devhost
