// The image services of the stand-in host: pixel layouts, mirroring, and dithering to one bit, where a
// 1 is white.
#include <bit>
#include <cstdlib>

#include "devhost/bitmap.h"
#include "devhost/clip.h"
#include "devhost/drawing.h"
#include "host/bitmap_view.h"

namespace pcl5c::devhost {
namespace {

constexpr uint8_t kBayer[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
                                  {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
                                  {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
                                  {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};

bool HasRedMask(uint32_t format, const RgbQuad* masks, uint32_t red) {
    return format == kFormatBitFields && masks && std::bit_cast<uint32_t>(masks[0]) == red;
}
bool Has565Masks(uint32_t format, const RgbQuad* masks) { return HasRedMask(format, masks, 0xF800); }
bool HasRgbxMasks(uint32_t format, const RgbQuad* masks) { return HasRedMask(format, masks, 0xFF); }

// A source area as it appears at another size; a negative size mirrors it.
struct StretchedSource {
    BitmapView pixels;
    const RgbQuad* colors;
    uint32_t format;
    Area area;
    Size size;
    int32_t brightness = 0;  // both from -100 to 100
    int32_t contrast = 0;

    bool IsValid() const {
        return !pixels.IsEmpty() && IsSupportedDepth(pixels.BitCount()) && !area.IsEmpty() && size.cx != 0 &&
               size.cy != 0;
    }

    static int64_t SourceOf(int64_t place, int64_t length, int32_t start, int32_t count, int32_t limit) {
        const int64_t offset = (length < 0 ? -length - 1 - place : place) * count / std::abs(length);
        return std::clamp<int64_t>(start + offset, 0, limit - 1);
    }

    RgbQuad ColorOf(uint32_t value) const {
        const auto byte = [value](int shift, uint32_t full = 255) {
            return static_cast<uint8_t>((value >> shift & full) * 255 / full);
        };
        const int depth = pixels.BitCount();
        if (depth <= 8 && colors) return colors[value];
        if (depth <= 8) return std::bit_cast<RgbQuad>(byte(0, (1U << depth) - 1) * 0x010101U);
        if (depth == 16 && Has565Masks(format, colors)) return {byte(0, 31), byte(5, 63), byte(11, 31), 0};
        if (depth == 16) return {byte(0, 31), byte(5, 31), byte(10, 31), 0};
        if (depth == 32 && HasRgbxMasks(format, colors)) return {byte(16), byte(8), byte(0), 0};
        return std::bit_cast<RgbQuad>(value);
    }

    // The screen is anchored to the page, so that neighbouring images join without a seam.
    bool IsWhite(int64_t x, int64_t y, Point page) const {
        const Bytes row = pixels.Row(SourceOf(y, size.cy, area.y, area.height, pixels.Height()));
        const int64_t column = SourceOf(x, size.cx, area.x, area.width, pixels.Width());
        const RgbQuad color = ColorOf(ReadPixel(row.data(), static_cast<size_t>(column), pixels.BitCount()));
        const int64_t luma = (77 * color.red + 151 * color.green + 28 * color.blue) >> 8;
        const int64_t level = luma + (luma - 128) * contrast / 100 + int64_t{brightness} * 128 / 100;
        return level > kBayer[(page.y + y) & 7][(page.x + x) & 7] * 4 + 1;
    }
};

template <class IsWhite>
void Paint(const WritableBitmapView& out, IsWhite isWhite) {
    for (int32_t y = 0; y < out.Height(); ++y) {
        const WritableBytes row = out.Row(y);
        std::ranges::fill(row, 0xFF);
        for (int32_t x = 0; x < out.Width(); ++x) {
            if (!isWhite(x, y)) WritePixel(row.data(), x, 1, 0);
        }
    }
}

int32_t Magnitude(int32_t size) { return size == INT32_MIN ? 0 : std::abs(size); }

}  // namespace

PixelLayout Drawing::Is565(uint32_t format, const RgbQuad* palette) {
    return Has565Masks(format, palette) ? PixelLayout::k565 : PixelLayout::k555;
}

PixelLayout Drawing::IsRgbx(uint32_t format, const RgbQuad* palette) {
    return HasRgbxMasks(format, palette) ? PixelLayout::kRgbx : PixelLayout::kBgrx;
}

void Drawing::CopyMirrored(int32_t x, int32_t y, int32_t width, int32_t height, int32_t destWidth,
                           int32_t destHeight, CHostBitmap* source, uint8_t* buffer) {
    const auto& bitmap = static_cast<const Bitmap&>(*source);
    const int depth = bitmap.header.biBitCount;
    const WritableBitmapView out(buffer, width, height, PaddedRowBytes(width, depth), depth);
    for (int32_t row = 0; row < height; ++row) {
        for (int32_t column = 0; column < width; ++column) {
            const uint32_t value = bitmap.Pixel(x + (destWidth < 0 ? width - 1 - column : column),
                                                y + (destHeight < 0 ? height - 1 - row : row));
            WritePixel(out.Row(row).data(), column, depth, value);
        }
    }
}

int32_t Drawing::ConvertToMono(const uint8_t* sourceBits, uint8_t* workBits, int32_t xSource, int32_t ySource,
                               int32_t, int32_t, int32_t sourceWidth, int32_t sourceHeight, int32_t destWidth,
                               int32_t destHeight, int32_t sourceStride, int32_t workStride,
                               const RgbQuad* palette, int32_t bitCount, int32_t xPage, int32_t yPage,
                               int32_t sourceRows, int32_t workRows, uint32_t format, uint32_t,
                               int32_t brightness, int32_t contrast) {
    const StretchedSource source{{sourceBits, INT32_MAX, sourceRows, sourceStride, bitCount},
                                 palette,
                                 format,
                                 {xSource, ySource, sourceWidth, sourceHeight},
                                 {destWidth, destHeight},
                                 brightness,
                                 contrast};
    if (!source.IsValid()) return 0;
    Paint({workBits, Magnitude(destWidth), workRows, workStride, 1}, [&](int32_t x, int32_t y) {
        return source.IsWhite(x, y, {xPage, yPage});
    });
    return 1;
}

void Drawing::ConvertPatternToMono(const uint8_t* sourceBits, uint8_t* destBits, int32_t sourceWidth,
                                   int32_t sourceHeight, int32_t destWidth, int32_t destHeight,
                                   int32_t sourceStride, int32_t destStride, const RgbQuad* palette,
                                   int32_t bitCount, uint32_t format) {
    const BitmapView pixels(sourceBits, sourceWidth, sourceHeight, sourceStride, bitCount);
    const StretchedSource source{pixels, palette, format, pixels.Whole(), {destWidth, destHeight}};
    if (!source.IsValid()) return;
    Paint({destBits, destWidth, Magnitude(destHeight), destStride, 1},
          [&](int32_t x, int32_t y) { return source.IsWhite(x, y, {}); });
}

int32_t Drawing::TransferMonoBoundClip(CHostBitmap* bitmap, int32_t xSource, int32_t ySource,
                                       int32_t sourceWidth, int32_t sourceHeight, int32_t xDest,
                                       int32_t yDest, int32_t destWidth, int32_t destHeight,
                                       ComplexClip* clip, uint8_t* buffer, int32_t rowBytes, uint32_t,
                                       int32_t brightness, int32_t contrast) {
    const PaddedColorTable colors(*bitmap->GetHeader(), bitmap->GetPalette());
    const StretchedSource source{BitmapView(bitmap),
                                 colors.Get(),
                                 bitmap->GetHeader()->biCompression,
                                 {xSource, ySource, sourceWidth, sourceHeight},
                                 {destWidth, destHeight},
                                 brightness,
                                 contrast};
    if (!source.IsValid()) return 0;
    const Rect bounds = clip->bounds;
    Paint({buffer, bounds.right - bounds.left, bounds.bottom - bounds.top, rowBytes, 1},
          [&](int32_t x, int32_t y) {
              const Point page{bounds.left + x, bounds.top + y};
              return !m_complexRegion->Contains(page) ||
                     source.IsWhite(int64_t{page.x} - xDest, int64_t{page.y} - yDest, {xDest, yDest});
          });
    return 1;
}

}  // namespace pcl5c::devhost
