// The records of the three path operations as a driver core fills them in: copy pen, an opaque background,
// and bounds that take in the pen and are cut to the clip.
#pragma once

#include <algorithm>

#include "base/numbers.h"
#include "devhost/clip.h"
#include "devhost/host.h"
#include "devhost/path.h"

namespace pcl5c::devhost {

inline constexpr float kMiterLimit = 10;

inline Rect VisibleBounds(const Path& path, CHostPen* pen, const Clip* clip) {
    const int64_t margin = pen ? int64_t{pen->GetWidth()} + 1 : 0;
    const Rect box = path.Bounds();
    const Rect bounds = {ClampToInt32(box.left - margin), ClampToInt32(box.top - margin),
                         ClampToInt32(box.right + margin), ClampToInt32(box.bottom + margin)};
    if (!clip) return bounds;
    return {std::max(bounds.left, clip->bounds.left), std::max(bounds.top, clip->bounds.top),
            std::min(bounds.right, clip->bounds.right), std::min(bounds.bottom, clip->bounds.bottom)};
}

inline FillPathRecord FillRecord(Host& host, Path& path, CHostBrush* brush, Clip* clip = nullptr) {
    return {&host.surface, brush,       clip, &path, VisibleBounds(path, nullptr, clip),
            kMixCopyPen,   kMixCopyPen, {}};
}

inline StrokePathRecord StrokeRecord(Host& host, Path& path, CHostPen* pen, Clip* clip = nullptr) {
    return {&host.surface, clip, &path, pen, VisibleBounds(path, pen, clip), kMiterLimit, kMixCopyPen};
}

inline StrokeAndFillPathRecord StrokeAndFillRecord(Host& host, Path& path, CHostBrush* brush, CHostPen* pen,
                                                   Clip* clip = nullptr) {
    const Rect bounds = VisibleBounds(path, pen, clip);
    return {&host.surface, brush, clip, &path, pen, bounds, kMiterLimit, kMixCopyPen, kMixCopyPen, {}};
}

}  // namespace pcl5c::devhost
