/*
 * Finds the bitmap a brush paints with and a size at which it fits a pattern download. TileOf
 * rejects unusable bitmaps and wraps the host's pixels in a view, and FitPattern tries sizes from
 * large to small.
 */
#include "render/brush_pattern.h"

#include <algorithm>

namespace pcl5c {
namespace {

// A pattern's header holds its sides, and the download its byte count, in 16 bits.
bool FitsDownload(int64_t width, int64_t height, int bitsPerPixel) {
    return width <= UINT16_MAX && height <= UINT16_MAX &&
           RowBytes(width, bitsPerPixel) * height <= UINT16_MAX;
}

}  // namespace

std::optional<BrushTile> TileOf(CHostBrush& brush, const BitmapHeader* header) {
    if (header && IsSupportedDepth(header->biBitCount)) {
        const BitmapView pixels(brush.GetPatternBits(), header->biWidth, header->biHeight,
                                PaddedRowBytes(header->biWidth, header->biBitCount), header->biBitCount);
        if (!pixels.IsEmpty()) return BrushTile{*header, pixels, brush.GetColorTable()};
    }
    DebugPrintf("CPdlPcl5C::RealizeBrush(): Error - The brush has no usable bitmap!\n");
    return std::nullopt;
}

Size FitPattern(const BrushTile& tile, int enlargement, int bitsPerPixel) {
    const Size source = tile.SizeInPixels();
    // A 24-bit tile of 100 by 100 with an enlargement of 4 needs 480000 bytes, then 270000, then
    // 120000, and fits at scale 1 with 30000.
    for (int64_t scale = enlargement; scale >= 1; --scale) {
        if (FitsDownload(source.cx * scale, source.cy * scale, bitsPerPixel)) {
            return {static_cast<int32_t>(source.cx * scale), static_cast<int32_t>(source.cy * scale)};
        }
    }
    // This ends because the sides shrink no further than 1, and a single pixel fits.
    for (int divisor = 2;; ++divisor) {
        const Size size = {std::max(1, source.cx / divisor), std::max(1, source.cy / divisor)};
        if (FitsDownload(size.cx, size.cy, bitsPerPixel)) return size;
    }
}

}  // namespace pcl5c
