/*
 * Works out how many bytes a padded bitmap takes, and resizes one-bit images by nearest neighbour.
 * ScaleMonoBitmap gets both byte counts from the size functions and checks the buffers against
 * them before it writes. It then builds the target row by row, through ScaleRow or by copying the
 * row above.
 */
#include "pclwriter/glyph_bitmap.h"

#include <algorithm>
#include <utility>

#include "base/numbers.h"

namespace pcl5c {
namespace {

// Callers multiply in 64 bits, so a count that is too large arrives here whole and becomes 0
// instead of wrapping.
int32_t ByteCountOrZero(int64_t count) {
    return std::in_range<int32_t>(count) ? static_cast<int32_t>(count) : 0;
}

// A length of 3 at factor 0.25 is cut to 0 and raised to 1. A length of 0 becomes 1 as well.
int32_t ScaleLength(int32_t length, double factor) {
    const int32_t scaled = TruncateToInt32(length * factor);
    return scaled == 0 ? 1 : scaled;
}

// The source row or column that a target row or column shows.
int32_t Nearest(int32_t index, int32_t sourceLength, int32_t targetLength) {
    // An index below the target length always lands inside the source: from 3 to 6 pixels, index 5
    // gives 15 / 6 = 2, the last one.
    return static_cast<int32_t>(int64_t{index} * sourceLength / targetLength);
}

void ScaleRow(std::span<const uint8_t> source, int32_t sourceWidth, std::span<uint8_t> target,
              int32_t targetWidth) {
    if (sourceWidth == targetWidth) {
        // With a longer target row, only the bytes that hold pixels are copied, and the rest keep
        // the zeros filled in earlier. Width 10 copies 2 bytes.
        const size_t count =
            target.size() > source.size() ? GetAlignedStride(targetWidth, 1, 1) : target.size();
        std::copy_n(source.begin(), count, target.begin());
        return;
    }
    for (int32_t x = 0; x < targetWidth; ++x)
        SetMonoPixel(target, x, GetMonoPixel(source, Nearest(x, sourceWidth, targetWidth)));
}

}  // namespace

Size ScaleSize(Size size, double factor) {
    if (factor == 1.0) return size;
    return {ScaleLength(size.cx, factor), ScaleLength(size.cy, factor)};
}

int32_t GetAlignedStride(int32_t width, int32_t bitsPerPixel, int32_t alignment) {
    if (width < 0 || bitsPerPixel < 0 || alignment < 1) return 0;
    // Bits round up to bytes first, then bytes to the alignment: 10 pixels of 1 bit take 2 bytes,
    // or 4 at alignment 4.
    const int64_t bytes = (int64_t{width} * bitsPerPixel + 7) / 8;
    return ByteCountOrZero((bytes + alignment - 1) / alignment * alignment);
}

int32_t GetScaledBitmapSize(int32_t width, int32_t height, int32_t bitsPerPixel, int32_t alignment) {
    return height < 0 ? 0
                      : ByteCountOrZero(int64_t{GetAlignedStride(width, bitsPerPixel, alignment)} * height);
}

int32_t ScaleMonoBitmap(std::span<const uint8_t> source, int32_t sourceAlignment, Size sourceSize,
                        std::span<uint8_t> target, int32_t targetAlignment, Size targetSize) {
    const int32_t targetBytes = GetScaledBitmapSize(targetSize.cx, targetSize.cy, 1, targetAlignment);
    if (target.empty() || targetBytes == 0) return targetBytes;
    const int32_t sourceBytes = GetScaledBitmapSize(sourceSize.cx, sourceSize.cy, 1, sourceAlignment);
    const bool blank = sourceSize.cx == 0 || sourceSize.cy == 0;
    if (std::cmp_less(target.size(), targetBytes) || std::cmp_less(source.size(), sourceBytes)) return 0;
    // A count of 0 is an error here unless a side is 0, which is a valid source without pixels.
    if (sourceBytes == 0 && !blank) return 0;

    std::fill_n(target.begin(), targetBytes, uint8_t{0});
    if (blank) return targetBytes;
    const int32_t sourceStride = sourceBytes / sourceSize.cy;
    const int32_t targetStride = targetBytes / targetSize.cy;
    // No source row is -1, so the first row is always scaled and the copy below never reads before
    // the target. From 2 rows to 4 the source rows are 0, 0, 1, 1, and target rows 1 and 3 are
    // copies.
    int32_t previousY = -1;
    for (int32_t y = 0; y < targetSize.cy; ++y) {
        const std::span<uint8_t> row = target.subspan(y * targetStride, targetStride);
        const int32_t sourceY = Nearest(y, sourceSize.cy, targetSize.cy);
        if (std::exchange(previousY, sourceY) == sourceY) {
            std::copy_n(row.data() - targetStride, targetStride, row.begin());
        } else {
            ScaleRow(source.subspan(sourceY * sourceStride, sourceStride), sourceSize.cx, row, targetSize.cx);
        }
    }
    return targetBytes;
}

}  // namespace pcl5c
