// A brush of the stand-in host.
#pragma once

#include "host/drawing_objects.h"

namespace pcl5c::devhost {

class Brush final : public CHostBrush {
public:
    // A solid colour, 0x00BBGGRR.
    explicit Brush(uint32_t color) { info.color = color; }

    BrushInfo info = {};

    BrushInfo* GetBrushInfo() override { return &info; }
    const RgbQuad* GetColorTable() override { return nullptr; }
    const uint8_t* GetPatternBits() override { return nullptr; }
    BitmapHeader* GetHatchBitmap(uint32_t, uint32_t, int32_t, int32_t, uint32_t) override { return nullptr; }
    bool RenderHatch(int32_t, int32_t, uint32_t, uint32_t, uint32_t) override { return false; }
    bool IsPattern() override { return false; }
    bool IsFixedScale() override { return false; }
};

}  // namespace pcl5c::devhost
