#include "devhost/brush.h"

namespace pcl5c::devhost {
namespace {

// One line each way in a square tile, an eighth of its size thick.
bool IsOnHatchLine(Hatch hatch, int32_t x, int32_t y, int32_t size) {
    const auto on = [size](int32_t offset) { return offset % size < (size + 7) / 8; };
    switch (hatch) {
        case Hatch::kHorizontal: return on(y);
        case Hatch::kVertical: return on(x);
        case Hatch::kFalling: return on(x + size - y);
        case Hatch::kRising: return on(x + y);
        case Hatch::kCross: return on(x) || on(y);
        case Hatch::kDiagonalCross: return on(x + size - y) || on(x + y);
    }
    return false;
}

}  // namespace

BrushInfo* Brush::GetBrushInfo() {
    if (info.style == BrushStyle::kBitmap) info.pattern = pattern.GetHeader();
    return &info;
}

// A packed bitmap has a place for its table even when its depth needs none.
const RgbQuad* Brush::GetColorTable() {
    static constexpr RgbQuad kNoColors[3] = {};
    return pattern.palette.empty() && pattern.header.biBitCount > 8 ? kNoColors : pattern.GetPalette();
}

bool Brush::RenderHatch(int32_t width, int32_t height, uint32_t, uint32_t, uint32_t) {
    const auto hatch = static_cast<Hatch>(info.hatchStyle);
    if (hatch > Hatch::kDiagonalCross || width < 1 || height != width) return false;
    pattern = Bitmap(width, height, 1);
    pattern.palette[0] = {static_cast<uint8_t>(info.color >> 16), static_cast<uint8_t>(info.color >> 8),
                          static_cast<uint8_t>(info.color), 0};
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) pattern.SetPixel(x, y, IsOnHatchLine(hatch, x, y, width) ? 0 : 1);
    }
    return true;
}

}  // namespace pcl5c::devhost
