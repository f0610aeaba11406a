// What a brush or pen asks to be painted with, on its way to becoming the printer's current pattern.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"
#include "render/work_bitmap.h"

namespace pcl5c {

struct BrushPatternDesc {
    BrushKind kind = BrushKind::kNone;
    uint32_t value = 0;                       // shading percentage, pattern id or hatch style
    const BitmapHeader* source = nullptr;     // of a bitmap or a rendered hatch; the host's
    std::optional<uint8_t> gray = {};         // a solid colour in a monochrome job
    std::optional<uint32_t> foreground = {};  // the colour that prints the pattern's 1 bits in a colour job
};

// The bitmap of a brush, or its rendered hatch. The pixels and colours stay the host's.
struct BrushTile {
    BitmapHeader header;
    BitmapView pixels;
    const RgbQuad* colors;  // may be null

    Size SizeInPixels() const { return {pixels.Width(), pixels.Height()}; }
};

// Nothing for a missing or empty bitmap, or one of an unknown depth.
std::optional<BrushTile> TileOf(CHostBrush& brush, const BitmapHeader* header);

// The size to send the tile at: enlarged as far as one download can hold it, or else scaled down.
Size FitPattern(const BrushTile& tile, int enlargement, int bitsPerPixel);

inline constexpr size_t kMostPatternColors = 256;

// A direct-colour tile with a palette of its own.
struct IndexedTile {
    WorkBitmap indices;
    std::vector<RgbQuad> palette;
};

// The first byte of a pattern's header.
enum class PatternFormat : uint8_t { kPlain = 0, kWithResolution = 20, kIndexedWithResolution = 21 };

struct PatternLayout {
    PatternFormat format = PatternFormat::kWithResolution;
    uint8_t bitsPerIndex = 1;  // or for each primary
    Size size = {};
    int dpi = kDefaultDpi;
};

// A user-defined pattern as the printer takes it: top row first, rows padded to whole bytes.
struct PatternImage {
    PatternLayout layout;
    std::vector<uint8_t> bits;
};

// Patterns are laid out for at most this resolution.
inline constexpr int kPatternDpi = 600;

// Types of ESC*v#T and ESC*c#P.
inline constexpr uint8_t kSolidFill = 0;
inline constexpr uint8_t kShadingFill = 2;
inline constexpr uint8_t kCrossHatchFill = 3;

constexpr uint8_t PatternTypeOf(BrushKind kind) {
    if (kind == BrushKind::kShading) return kShadingFill;
    if (kind == BrushKind::kCrossHatch) return kCrossHatchFill;
    return kind == BrushKind::kUserPattern ? kUserDefinedPatternType : kSolidFill;
}

struct Primaries {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

// Of a brush's or pen's 0x00BBGGRR.
constexpr Primaries PrimariesOf(uint32_t color) {
    return {static_cast<uint8_t>(color), static_cast<uint8_t>(color >> 8), static_cast<uint8_t>(color >> 16)};
}

}  // namespace pcl5c
