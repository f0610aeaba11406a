// A brush of the stand-in host: a solid colour, a hatch or a bitmap. Colours are 0x00BBGGRR.
#pragma once

#include <utility>

#include "devhost/bitmap.h"

namespace pcl5c::devhost {

enum class Hatch : uint32_t { kHorizontal, kVertical, kFalling, kRising, kCross, kDiagonalCross };

class Brush : public CHostBrush {
public:
    explicit Brush(uint32_t color) { info.color = color; }
    // A hatch is rendered at the size that the module asks for, so it is not enlarged again.
    Brush(Hatch hatch, uint32_t color) : fixedScale(true) {
        info = {BrushStyle::kHatch, color, {static_cast<uint32_t>(hatch)}};
    }
    explicit Brush(Bitmap tile) : pattern(std::move(tile)) { info.style = BrushStyle::kBitmap; }
    virtual ~Brush() = default;

    BrushInfo info = {};
    Bitmap pattern{0, 0, 1};  // the tile, or the hatch as last rendered
    bool fixedScale = false;

    BrushInfo* GetBrushInfo() override;
    const RgbQuad* GetColorTable() override;
    const uint8_t* GetPatternBits() override { return pattern.GetBits(); }
    BitmapHeader* GetHatchBitmap(uint32_t, uint32_t, int32_t, int32_t, uint32_t) override {
        return pattern.GetHeader();
    }
    bool RenderHatch(int32_t width, int32_t height, uint32_t, uint32_t, uint32_t) override;
    bool IsPattern() override { return info.style != BrushStyle::kSolid; }
    bool IsFixedScale() override { return fixedScale; }
};

}  // namespace pcl5c::devhost
