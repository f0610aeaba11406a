/*
 * Cuts pixels out of a packed row so that they start on a byte boundary, and inverts rows. Pixel
 * numbers are turned into a bit offset and a byte count, and one shared routine does the shifting.
 */
#include "render/row_bits.h"

namespace pcl5c {

void ShiftRowBits(int64_t offset, int64_t sourceBytes, Bytes source, WritableBytes out) {
    if (offset < 0 || sourceBytes < 1) return;
    const auto atMost = [](int64_t count, size_t size) {
        return static_cast<size_t>(std::min(count, static_cast<int64_t>(size)));
    };
    source = source.subspan(atMost(offset / 8, source.size()));
    source = source.first(atMost(sourceBytes, source.size()));
    out = out.first(atMost(sourceBytes, out.size()));

    const int shift = static_cast<int>(offset % 8);
    // With a shift of 0 the low byte moves out entirely and the high byte stays as it is.
    const auto join = [shift](unsigned high, unsigned low) {
        return static_cast<uint8_t>(high << shift | low >> (8 - shift));
    };
    // The last source byte has no successor to borrow bits from, so the second loop finishes it
    // with zeros.
    const size_t pairs = source.empty() ? 0 : std::min(out.size(), source.size() - 1);
    for (size_t i = 0; i < pairs; ++i) out[i] = join(source[i], source[i + 1]);
    for (size_t i = pairs; i < out.size(); ++i) out[i] = join(GetPixel8(source, i), 0);
}

void ExtractRowSegment(int bitCount, int64_t first, int64_t last, Bytes row, WritableBytes out) {
    if (last < first) return;
    const int64_t offset = first * bitCount;
    ShiftRowBits(offset, RowBytes(last + 1, bitCount) - offset / 8, row, out);
}

void ComplementRow(Bytes row, WritableBytes out) {
    std::ranges::transform(row.first(std::min(row.size(), out.size())), out.begin(),
                           [](uint8_t byte) { return static_cast<uint8_t>(~byte); });
}

}  // namespace pcl5c
