/*
 * Blurs or sharpens image samples with a 3 by 3 kernel chosen by level. For each row, RowFilter
 * converts it and its two neighbours to RGB, one column wider than the strip where the image
 * allows, runs FilterRows over this window and returns the strip's part of the middle row. The two
 * buffers are reused for each row, so a returned row holds only until the next call.
 */
#include "render/image_filter.h"

#include "base/table.h"

namespace pcl5c {
namespace {

// The blur is the outer product of [side centre side] with itself, whose weights sum to 65536.
struct Kernel {
    int centre;
    int side;
    int gain;  // in sixteenths; 0 smooths
};
// Centre plus twice side must be 256, as in 86 + 2 * 85, because the blur is scaled back by a
// shift of 16 bits. Any other sum would lighten or darken the image. Level 0 has no row, so a
// lookup of it fails.
constexpr Mapping<int, Kernel> kKernels[] = {{-3, {86, 85, 0}},  {-2, {128, 64, 0}}, {-1, {192, 32, 0}},
                                             {1, {128, 64, 16}}, {2, {128, 64, 24}}, {3, {128, 64, 32}}};

constexpr size_t kWindowRows = 3;

// Neighbours lie kSamples apart, so red is mixed only with red and so on. All reads are from
// `source`, because samples already filtered must not feed into later ones.
template <size_t kSamples>
void FilterInnerSamples(Bytes source, WritableBytes out, size_t width, Kernel kernel) {
    const size_t rowSize = width * kSamples;
    const auto across = [&](size_t at) {
        return kernel.centre * source[at] + kernel.side * (source[at - kSamples] + source[at + kSamples]);
    };
    // The bound demands a full row below the current one. With three rows only the middle one is
    // filtered, and with fewer none is.
    for (size_t row = rowSize; row + 2 * rowSize <= source.size(); row += rowSize) {
        for (size_t at = row + kSamples; at + kSamples < row + rowSize; ++at) {
            const int blur =
                (kernel.centre * across(at) + kernel.side * (across(at - rowSize) + across(at + rowSize))) >>
                16;
            // Sharpening adds a share of the difference from the blur. A sample of 100 with a blur
            // of 84 becomes 116 at gain 16 and 132 at gain 32; strong edges could leave the byte
            // range without the clamp.
            const int sharpened = std::clamp(source[at] + (source[at] - blur) * kernel.gain / 16, 0, 255);
            out[at] = static_cast<uint8_t>(kernel.gain == 0 ? blur : sharpened);
        }
    }
}
constexpr auto FilterRowsRGB = FilterInnerSamples<kRgbBytes>;
constexpr auto FilterRows8 = FilterInnerSamples<1>;

// In an image 100 wide, the strip {10, 10} widens to {9, 12}, while {0, 10} has no left neighbour
// and becomes {0, 11}.
Columns WithNeighbours(Columns strip, int32_t width) {
    const int32_t first = std::max(strip.first - 1, 0);
    return {first, std::min(strip.first + strip.count, width - 1) + 1 - first};
}

}  // namespace

bool FilterRows(Bytes source, WritableBytes out, size_t width, int level, bool rgb) {
    const std::optional<Kernel> kernel = Lookup(kKernels, level);
    if (!kernel || source.empty() || width == 0 || out.size() != source.size()) return false;
    // The copy supplies the border samples, which the inner loops never write.
    std::copy(source.begin(), source.end(), out.begin());
    (rgb ? FilterRowsRGB : FilterRows8)(source, out, width, *kernel);
    return true;
}

// A setting without a kernel counts as no filter.
int FilterLevelOf(const JobRecords& records) {
    const int level = records.priv.nImageFilter;
    return !records.job.dwJobOpt2.rawImages && Lookup(kKernels, level) ? level : 0;
}

// Indexed pixels are never filtered, as their values are not intensities. The buffers then stay
// empty. Their sizes depend on m_nLevel and m_window, which must therefore be declared before
// them.
RowFilter::RowFilter(int level, const PixelFormat& format, const BitmapView& pixels, const Area& image,
                     Columns strip)
    : m_nLevel(format.IsIndexed() ? 0 : level),
      m_format(format),
      m_pixels(pixels),
      m_image(image),
      m_strip(strip),
      m_window(WithNeighbours(strip, image.width)),
      m_rows(m_nLevel == 0 ? 0 : kWindowRows * kRgbBytes * m_window.count),
      m_filtered(m_rows.size()) {}

// The first and last rows lack a neighbour, so they are left to the caller. The offset skips the
// row above and the extra left column: strip {10, 10} in window {9, 12} starts at byte 39 and has
// 30 bytes.
Bytes RowFilter::FilterRowsBySetting(int32_t y) {
    if (m_nLevel == 0 || y == 0 || y == m_image.height - 1) return {};
    ConvertThreeRows(y);
    if (!FilterRows(m_rows, m_filtered, m_window.count, m_nLevel, true)) return {};
    return Bytes(m_filtered)
        .subspan(kRgbBytes * (m_window.count + m_strip.first - m_window.first), kRgbBytes * m_strip.count);
}

void RowFilter::ConvertThreeRows(int32_t y) {
    const size_t rowSize = m_rows.size() / kWindowRows;
    for (int32_t row = 0; row < int32_t{kWindowRows}; ++row) {
        m_format.convertRgb(m_pixels.Row(m_image.y + y - 1 + row), m_image.x + m_window.first,
                            m_format.palette, WritableBytes(m_rows).subspan(row * rowSize, rowSize));
    }
}

}  // namespace pcl5c
