/*
 * Sets the limits for the renderer's bitmaps: the supported depths, the number of palette entries
 * and the largest working size. WorkBitmap checks its size before it allocates, and throws
 * std::bad_alloc when a limit is passed.
 */
#include "render/bitmap_view.h"

#include <new>

#include "base/table.h"

namespace pcl5c {
namespace {

constexpr int64_t kLongestWorkSide = 1 << 20;
constexpr int64_t kMostWorkBytes = 1 << 30;

}  // namespace

bool IsSupportedDepth(int bitCount) { return IsOneOf(bitCount, {1, 4, 8, 16, 24, 32}); }

Palette PaletteOf(const BitmapHeader& header, const RgbQuad* entries) {
    if (!entries || header.biBitCount > 8) return {};
    const uint32_t addressable = 1U << header.biBitCount;
    // A 4-bit bitmap addresses 16 colours, so a count of 0 means 16 and a count of 200 is cut to
    // 16.
    return {entries, header.biClrUsed == 0 ? addressable : std::min(header.biClrUsed, addressable)};
}

bool IsWorkableSize(int64_t width, int64_t height, int bitCount) {
    if (width < 0 || width > kLongestWorkSide || height < 0 || height > kLongestWorkSide) return false;
    return PaddedRowBytes(width, bitCount) * height <= kMostWorkBytes;
}

WorkBitmap::WorkBitmap(int64_t width, int64_t height, int bitCount, int64_t stride, size_t spare) {
    if (!IsWorkableSize(width, height, bitCount)) throw std::bad_alloc();
    stride = std::max(stride, RowBytes(width, bitCount));
    // The caller may ask for a longer stride, so the size is checked again, by division because
    // the product could overflow.
    if (height > 0 && stride > kMostWorkBytes / height) throw std::bad_alloc();
    m_bits.resize(static_cast<size_t>(stride * height) + spare);
    m_view = {m_bits.data(), static_cast<int32_t>(width), static_cast<int32_t>(height), stride, bitCount};
}

}  // namespace pcl5c
