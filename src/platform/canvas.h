// Shapes and text drawn into a bitmap that someone else owns. A drawing call that fails is ignored. The
// pixels are complete once the canvas is gone.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace pcl5c::platform {

// A device-independent bitmap, bottom row first.
struct CanvasBitmap {
    void* handle;  // the system's
    std::span<uint8_t> bits;
    int32_t width;
    int32_t stride;
    int bitCount;
};

struct CanvasPoint {
    int32_t x;
    int32_t y;
};

// Right and bottom exclusive.
struct CanvasBox {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

struct CanvasFont {
    std::string_view face;
    uint8_t charset;
    int32_t height;  // of the character cell, in pixels
    bool bold;
};

// Narrow text is for systems without the wide drawing calls.
using CanvasText = std::variant<std::string, std::u16string>;

enum class TextPlacement {
    kTopLeft,     // from the box's corner on, whatever its size
    kCentered,    // both ways
    kRightToLeft  // against the right edge and centred vertically, in right-to-left reading order
};

class Canvas {
public:
    static constexpr int32_t kPenWidth = 3;

    // Null when the system cannot draw into the bitmap.
    static std::unique_ptr<Canvas> Open(const CanvasBitmap& bitmap);
    virtual ~Canvas() = default;

    virtual void FillBlack(const CanvasBox& box) = 0;
    // White with a black outline.
    virtual void DrawBox(const CanvasBox& box) = 0;
    // Without an outline. Gray runs from 0, black, to 255.
    virtual void FillPolygon(std::span<const CanvasPoint> corners, uint8_t gray) = 0;
    // One line in black, meant for a white background.
    virtual void WriteLine(const CanvasText& text, const CanvasFont& font, const CanvasBox& box,
                           TextPlacement placement) = 0;
};

}  // namespace pcl5c::platform
