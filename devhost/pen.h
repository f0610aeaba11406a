// A pen of the stand-in host. Its width is in device pixels, and its paint is a brush.
#pragma once

#include <vector>

#include "devhost/brush.h"

namespace pcl5c::devhost {

// Keeps its own copy of the paint. The pointers from GetBrush and GetStyleEntries lead into the
// pen itself, so they must not outlive it, and a change to dashes can invalidate the latter.
class Pen : public CHostPen {
public:
    Pen(const Brush& paint, uint32_t pixels, uint32_t styleWord = 0)
        : brush(paint), width(pixels), style(styleWord) {}
    Pen(uint32_t color, uint32_t pixels, uint32_t styleWord = 0) : Pen(Brush(color), pixels, styleWord) {}
    virtual ~Pen() = default;

    Brush brush;
    uint32_t width;
    uint32_t style;                // of the pen_style values
    std::vector<uint32_t> dashes;  // for pen_style::kUserDashes
    bool keepsUserStyle = false;
    float dashAdjustA = 0;
    float dashAdjustB = 0;

    void* Release(uint32_t flags) override { return DestroyObject(this, flags); }
    uint32_t GetWidth() override { return width; }
    uint32_t GetStyle() override { return style; }
    uint16_t GetStyleCount() override { return static_cast<uint16_t>(dashes.size()); }
    const uint32_t* GetStyleEntries() override { return dashes.data(); }
    void SetWidth(uint32_t pixels) override { width = pixels; }
    void SetDashAdjustA(float factor) override { dashAdjustA = factor; }
    void SetDashAdjustB(float factor) override { dashAdjustB = factor; }
    // Replaces the whole description of the brush, not just its colour, and ignores the bitmap.
    void SetColor(uint32_t color, CHostBitmap*) override { brush.info = {BrushStyle::kSolid, color, {}}; }
    uint32_t GetColor() override { return brush.info.color; }
    bool IsSolidColor() override { return !brush.IsPattern(); }
    CHostBrush* GetBrush(PenBrush which) override {
        // Null tells the caller that the pen's own paint is a plain colour, to be had from
        // GetColor. Any other request gets the brush, even for a solid pen.
        return which == PenBrush::kOwn && IsSolidColor() ? nullptr : &brush;
    }
    bool KeepsUserStyle() override { return keepsUserStyle; }
};

}  // namespace pcl5c::devhost
