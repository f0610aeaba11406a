/*
 * Bounds the size of temporary pixel memory and allocates it zeroed; the constructor refuses an
 * unworkable size before allocating, then points the view at the vector's own memory.
 */
#include "render/work_bitmap.h"

#include <new>

namespace pcl5c {
namespace {

constexpr int64_t kLongestWorkSide = 1 << 20;
constexpr int64_t kMostWorkPixels = 1 << 30;
constexpr int64_t kMostWorkBytes = 1 << 30;

}  // namespace

bool IsWorkableSize(int64_t width, int64_t height, int bitCount) {
    // Sides of at most 2^20 keep the product below within 2^40, far from overflowing int64_t.
    if (width < 0 || width > kLongestWorkSide || height < 0 || height > kLongestWorkSide) return false;
    return width * height <= kMostWorkPixels && PaddedRowBytes(width, bitCount) * height <= kMostWorkBytes;
}

WorkBitmap::WorkBitmap(int64_t width, int64_t height, int bitCount, int64_t stride, size_t spare) {
    if (!IsWorkableSize(width, height, bitCount)) throw std::bad_alloc();
    stride = std::max(stride, RowBytes(width, bitCount));
    // Dividing avoids overflow from a huge stride, and a height of 0 skips the division.
    if (height > 0 && stride > kMostWorkBytes / height) throw std::bad_alloc();
    m_bits.resize(static_cast<size_t>(stride * height) + spare);
    m_view = {m_bits.data(), static_cast<int32_t>(width), static_cast<int32_t>(height), stride, bitCount};
}

}  // namespace pcl5c
