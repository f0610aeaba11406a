// A clip of the stand-in host: a list of rectangles, right and bottom exclusive. An empty list hides
// everything; for no clipping at all, pass no clip.
#pragma once

#include <algorithm>
#include <vector>

#include "host/drawing_objects.h"

namespace pcl5c::devhost {

class Clip final : public CHostClip {
public:
    explicit Clip(std::vector<Rect> visible) : rects(std::move(visible)) {
        if (!rects.empty()) bounds = rects.front();
        for (const Rect& rect : rects) {
            bounds = {std::min(bounds.left, rect.left), std::min(bounds.top, rect.top),
                      std::max(bounds.right, rect.right), std::max(bounds.bottom, rect.bottom)};
        }
    }

    bool Contains(Point point) const {
        return std::ranges::any_of(rects, [point](const Rect& rect) {
            return rect.left <= point.x && point.x < rect.right && rect.top <= point.y &&
                   point.y < rect.bottom;
        });
    }

    std::vector<Rect> rects;
    Rect bounds = {};
    // Images see the clip as a ComplexClip instead of its rectangles.
    bool complexForImages = false;

    bool HasRegion() override { return !rects.empty(); }
    bool IsComplex() override { return rects.size() > 1; }
    Rect* GetRegionBounds() override { return rects.empty() ? nullptr : &bounds; }
    bool GetBounds(Rect* out) override {
        *out = bounds;
        return !rects.empty();
    }
    int32_t GetRectCount() override { return static_cast<int32_t>(rects.size()); }
};

}  // namespace pcl5c::devhost
