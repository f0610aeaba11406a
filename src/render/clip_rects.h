// The rectangles of a host clip, right and bottom exclusive.
#pragma once

#include <optional>
#include <span>

#include "host/host_draw.h"

namespace pcl5c {

// Nothing when all is hidden, and an empty list when nothing is. The list is the host's, and lasts until the
// host is asked again.
inline std::optional<std::span<const Rect>> ClipRectsOf(CHostDraw& draw, CHostClip* clip) {
    const Rect* rects = nullptr;
    const int32_t count = draw.GetClipRects(clip, &rects);
    if (count < 0) return std::nullopt;
    return std::span(rects, rects ? static_cast<size_t>(count) : 0);
}

}  // namespace pcl5c
