// Reading, placing and cutting out pixels within one row. The leftmost pixel of a byte is in its most
// significant bits.
#pragma once

#include "host/bitmap_view.h"

namespace pcl5c {

// Palette indices. A pixel beyond the row reads as 0.
template <int kBits>
uint8_t GetPixel(Bytes row, size_t x) {
    constexpr size_t kPerByte = 8 / kBits;
    if (x / kPerByte >= row.size()) return 0;
    return (row[x / kPerByte] >> (8 - kBits - x % kPerByte * kBits)) & ((1 << kBits) - 1);
}
using PixelReader = uint8_t (*)(Bytes row, size_t x);
inline constexpr PixelReader GetPixel1 = GetPixel<1>;
inline constexpr PixelReader GetPixel4 = GetPixel<4>;
inline constexpr PixelReader GetPixel8 = GetPixel<8>;

// Moves `sourceBytes` bytes, beginning with the one that holds bit `offset`, left until that bit is the
// first of `out`; zeros come in behind them. Bytes that the source lacks count as 0, and those that do
// not fit `out` are dropped.
void ShiftRowBits(int64_t offset, int64_t sourceBytes, Bytes source, WritableBytes out);

// Moves the pixels `first` to `last` to the start of `out`, within the same bounds.
void ExtractRowSegment(int bitCount, int64_t first, int64_t last, Bytes row, WritableBytes out);

// Bitmaps store black as 0, and the printer prints the 1 bits. `out` may be `row` itself.
void ComplementRow(Bytes row, WritableBytes out);

}  // namespace pcl5c
