/*
 * Looks up single pixels in the rows of rasters, patterns and glyphs; bytes and rows that are not
 * there read as 0.
 */
#include "support/printed_job.h"

#include <algorithm>

namespace pcl5c::test {
namespace {

std::string_view RowOf(std::string_view data, int height, int y) {
    // Also keeps a height of 0 away from the division.
    if (y < 0 || y >= height) return {};
    const std::size_t stride = data.size() / static_cast<std::size_t>(height);
    return data.substr(static_cast<std::size_t>(y) * stride, stride);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Position& position) {
    return out << '(' << position.x << ", " << position.y << ')';
}

std::uint32_t PixelCoding::ValueAt(std::string_view row, std::int64_t x) const {
    const auto byte = [row](std::int64_t at) -> std::uint32_t {
        return at < std::ssize(row) ? static_cast<unsigned char>(row[static_cast<std::size_t>(at)]) : 0;
    };
    if (x < 0) return 0;
    if (bits_per_pixel == 24) return byte(3 * x) << 16 | byte(3 * x + 1) << 8 | byte(3 * x + 2);
    const std::int64_t bit = x * bits_per_pixel;
    // The leftmost pixel lies in the high bits: at 4 bits, byte 0x19 gives 1 at x = 0 and 9 at x =
    // 1.
    return byte(bit / 8) >> (8 - bits_per_pixel - bit % 8) & ((1u << bits_per_pixel) - 1);
}

std::uint32_t PixelCoding::ColorOf(std::uint32_t value) const {
    return bits_per_pixel == 24 ? value : palette[value % palette.size()];
}

std::uint32_t DownloadedPattern::ValueAt(int x, int y) const {
    return coding.ValueAt(RowOf(data, height, y), x);
}

bool DownloadedGlyph::IsBlack(int x, int y) const {
    static const PixelCoding kOneBit;
    return kOneBit.ValueAt(RowOf(data, height, y), x) != 0;
}

std::string_view PrintedRaster::Row(std::int64_t y) const {
    // Finds the first run that ends after y, which needs the ends in rising order. A negative y
    // would find run 0, hence the test below.
    const auto run =
        std::partition_point(runs.begin(), runs.end(), [y](const RowRun& r) { return r.end <= y; });
    return y < 0 || run == runs.end() ? std::string_view() : run->bytes;
}

}  // namespace pcl5c::test
