// The one way to the pixels of a device-independent bitmap. A view never reaches outside the memory that
// was lent, whatever row, column or palette index is asked for. It owns nothing.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>

#include "base/table.h"
#include "host/drawing_objects.h"

namespace pcl5c {

using Bytes = std::span<const uint8_t>;
using WritableBytes = std::span<uint8_t>;
using Palette = std::span<const RgbQuad>;

// A corner and a size in pixels. The far edges are exclusive, and need not fit 32 bits.
struct Area {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;

    int64_t Right() const { return int64_t{x} + width; }
    int64_t Bottom() const { return int64_t{y} + height; }
    bool IsEmpty() const { return width < 1 || height < 1; }
    bool HasSizeOf(const Area& other) const { return width == other.width && height == other.height; }
    bool operator==(const Area&) const = default;
};

// The bytes that a row's pixels take, and the same padded to four bytes as bitmaps store them.
constexpr int64_t RowBytes(int64_t width, int bitCount) { return (width * bitCount + 7) / 8; }
constexpr int64_t PaddedRowBytes(int64_t width, int bitCount) { return (width * bitCount + 31) / 32 * 4; }

constexpr bool IsSupportedDepth(int bitCount) { return IsOneOf(bitCount, {1, 4, 8, 16, 24, 32}); }

// As many entries as the header declares and its depth can address; none above 8 bits.
inline Palette PaletteOf(const BitmapHeader& header, const RgbQuad* entries) {
    if (!entries || header.biBitCount > 8) return {};
    const uint32_t addressable = 1U << header.biBitCount;
    return {entries, header.biClrUsed == 0 ? addressable : std::min(header.biClrUsed, addressable)};
}

// Black for an index outside the palette.
inline RgbQuad ColorAt(Palette palette, size_t index) {
    return index < palette.size() ? palette[index] : RgbQuad{};
}

// An entry for every index: those that the palette lacks are black.
using FullPalette = std::array<RgbQuad, 256>;
inline FullPalette PadPalette(Palette palette) {
    FullPalette full = {};
    std::ranges::copy(palette.first(std::min(palette.size(), full.size())), full.begin());
    return full;
}

// The host's converters are not told where a colour table ends, so they get one that every index lies in.
// The masks of a deeper bitmap, and a missing table, pass as they are.
class PaddedColorTable {
public:
    PaddedColorTable(const BitmapHeader& header, const RgbQuad* entries) : m_entries(entries) {
        if (const Palette palette = PaletteOf(header, entries); !palette.empty())
            m_full = PadPalette(palette);
    }

    const RgbQuad* Get() const { return m_full ? m_full->data() : m_entries; }

private:
    const RgbQuad* m_entries;
    std::optional<FullPalette> m_full;
};

// Rows are stored bottom first, and asked for from the top. A view without pixels has the size 0 x 0.
template <class Byte>
class BasicBitmapView {
public:
    BasicBitmapView() = default;
    // A width that the stride cannot hold is cut down.
    BasicBitmapView(Byte* bits, int32_t width, int32_t height, int64_t stride, int bitCount)
        : m_bitCount(bitCount) {
        if (!bits || width < 1 || height < 1 || bitCount < 1) return;
        if (stride < RowBytes(1, bitCount) || stride > INT32_MAX / height) return;
        m_bits = bits;
        m_width = static_cast<int32_t>(std::min<int64_t>(width, stride * 8 / bitCount));
        m_height = height;
        m_stride = static_cast<int32_t>(stride);
    }
    explicit BasicBitmapView(CHostBitmap* bitmap) {
        const BitmapHeader* header = bitmap ? bitmap->GetHeader() : nullptr;
        if (!header) return;
        *this = {bitmap->GetBits(), header->biWidth, header->biHeight, bitmap->GetStride(),
                 header->biBitCount};
    }
    operator BasicBitmapView<const Byte>() const requires(!std::is_const_v<Byte>) {
        return {m_bits, m_width, m_height, m_stride, m_bitCount};
    }

    bool IsEmpty() const { return !m_bits; }
    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    int32_t Stride() const { return m_stride; }
    int BitCount() const { return m_bitCount; }
    Area Whole() const { return {0, 0, m_width, m_height}; }
    std::span<Byte> Bits() const { return {m_bits, static_cast<size_t>(m_stride * m_height)}; }

    // The row with its padding; empty outside the bitmap.
    std::span<Byte> Row(int64_t y) const {
        if (y < 0 || y >= m_height) return {};
        return {m_bits + (m_height - 1 - y) * m_stride, static_cast<size_t>(m_stride)};
    }

    // Views of a part: all rows from y down, and the top left corner. Empty unless the bitmap has that part.
    BasicBitmapView RowsFrom(int32_t y) const {
        if (y < 0) return {};
        return {m_bits, m_width, m_height - y, m_stride, m_bitCount};
    }
    BasicBitmapView Corner(int32_t width, int32_t height) const {
        if (width > m_width) return {};
        return {Row(int64_t{height} - 1).data(), width, height, m_stride, m_bitCount};
    }

private:
    Byte* m_bits = nullptr;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_stride = 0;
    int m_bitCount = 0;
};
using BitmapView = BasicBitmapView<const uint8_t>;
using WritableBitmapView = BasicBitmapView<uint8_t>;

}  // namespace pcl5c
