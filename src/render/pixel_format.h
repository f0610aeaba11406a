// How the pixels of a bitmap travel to the printer: as palette indices, or as three bytes of red, green
// and blue. The format is chosen once for an image or a pattern, and its rows then go through
// CPdlPcl5C::ConvertRow.
#pragma once

#include <optional>

#include "host/host_draw.h"
#include "render/row_bits.h"

namespace pcl5c {

// The values are those of the configure-image-data command.
enum class ColorSpace : uint8_t { kRgb = 0 };
enum class PixelEncoding : uint8_t { kIndexedByPixel = 1, kDirectByPixel = 3 };

inline constexpr size_t kRgbBytes = 3;

// Turns pixels from `first` on into red, green and blue, until `out` is full or the row ends.
using RowConverter = void (*)(Bytes row, size_t first, Palette palette, WritableBytes out);
void ConvertRow555(Bytes row, size_t first, Palette palette, WritableBytes out);
void ConvertRow565(Bytes row, size_t first, Palette palette, WritableBytes out);
void ConvertRowBGR(Bytes row, size_t first, Palette palette, WritableBytes out);
void ConvertRowRGBx(Bytes row, size_t first, Palette palette, WritableBytes out);
void ConvertRowBGRx(Bytes row, size_t first, Palette palette, WritableBytes out);
void ConvertRow4Palette(Bytes row, size_t first, Palette palette, WritableBytes out);

struct PixelFormat {
    PixelEncoding encoding;
    uint8_t bits;             // of an index, or of one primary
    RowConverter convertRgb;  // for direct colour, else null
    PixelReader readIndex;    // for indices, else null
    Palette palette;

    bool IsIndexed() const { return encoding == PixelEncoding::kIndexedByPixel; }
    // The size of a converted pixel.
    int RowBits() const { return IsIndexed() ? bits : 3 * bits; }
};

// Whether a source of four bits keeps its indices.
enum class FourBitPixels : uint8_t { kIndexed, kDirect };

// Nothing for a depth or a pixel layout that the module cannot convert. `colors` is the bitmap's colour
// table, which above 8 bits holds the colour masks.
std::optional<PixelFormat> ChoosePixelFormat(CHostDraw& draw, const BitmapHeader& header,
                                             const RgbQuad* colors, FourBitPixels fourBits);

// Whether a converted row holds a pixel that is no gray.
bool IsColorRowRGB(Bytes rgb);
bool IsColorRowIndexed(Bytes indices, size_t count, const PixelFormat& format);

}  // namespace pcl5c
