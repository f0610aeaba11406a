/*
 * Scales a bitmap by taking one source pixel for each output pixel, without averaging. ScaleBitmap
 * turns an area and its mirroring into two walks. ScaleRows follows the vertical walk to pick
 * source rows, and a row function chosen once by depth follows the horizontal one.
 */
#include "render/bitmap_scaler.h"

#include <cstring>

#include "base/table.h"
#include "render/row_bits.h"

namespace pcl5c {
namespace {

ScaleWalk KeptWithin(ScaleWalk walk, int32_t size) {
    // The upper limit is settled first because it bounds the lower one. The size must be at least
    // 1, which ScaleRows ensures by leaving early for an empty source.
    walk.highest = std::clamp<int64_t>(walk.highest, 0, size - 1);
    walk.lowest = std::clamp<int64_t>(walk.lowest, 0, walk.highest);
    return walk;
}

int32_t PixelAt(const ScaleWalk& walk, double position) {
    return static_cast<int32_t>(
        std::min(static_cast<double>(walk.highest), std::max(static_cast<double>(walk.lowest), position)));
}

// The position is summed up step by step, and its rounding decides which pixel is taken.
template <int kBits>
void ScaleRow(Bytes source, ScaleWalk columns, size_t width, WritableBytes out) {
    // Pixels smaller than a byte are merged with OR, so the row has to start out as zeros.
    if constexpr (kBits < 8) std::ranges::fill(out, 0);
    double position = columns.start;
    for (size_t x = 0; x < width; ++x) {
        const auto from = static_cast<size_t>(PixelAt(columns, position));
        if constexpr (kBits < 8) {
            constexpr size_t kPerByte = 8 / kBits;
            // The leftmost pixel takes the highest bits: at 4 bits, x = 3 lands in byte 1 with a
            // shift of 0.
            out[x / kPerByte] |= GetPixel<kBits>(source, from) << (8 - kBits - x % kPerByte * kBits);
        } else {
            std::memcpy(&out[x * (kBits / 8)], &source[from * (kBits / 8)], kBits / 8);
        }
        position += columns.step;
    }
}

using RowScaler = void (*)(Bytes source, ScaleWalk columns, size_t width, WritableBytes out);
constexpr RowScaler ScaleRow1 = ScaleRow<1>;
constexpr RowScaler ScaleRow4 = ScaleRow<4>;
constexpr RowScaler ScaleRow8 = ScaleRow<8>;
constexpr RowScaler ScaleRow16 = ScaleRow<16>;
constexpr RowScaler ScaleRow24 = ScaleRow<24>;
constexpr RowScaler ScaleRow32 = ScaleRow<32>;
constexpr Mapping<int, RowScaler> kRowScalers[] = {{1, ScaleRow1},   {4, ScaleRow4},   {8, ScaleRow8},
                                                   {16, ScaleRow16}, {24, ScaleRow24}, {32, ScaleRow32}};

// Four pixels over eight outputs give a step of 0.5 and the pixels 0 0 1 1 2 2 3 3. Backwards the
// walk starts at 3 and gives 3 2 2 1 1 0 0 0, the last position, -0.5, being held at the lower
// limit.
ScaleWalk WalkOver(int64_t first, int32_t count, int32_t outCount, bool backwards) {
    const int64_t last = first + count - 1;
    const double step = static_cast<double>(count) / outCount;
    return {static_cast<double>(backwards ? last : first), backwards ? -step : step, first, last};
}

}  // namespace

void ScaleRows(const BitmapView& source, ScaleWalk columns, ScaleWalk rows, const WritableBitmapView& out) {
    const std::optional<RowScaler> scaleRow = Lookup(kRowScalers, source.BitCount());
    if (!scaleRow || source.IsEmpty() || out.BitCount() != source.BitCount()) return;
    columns = KeptWithin(columns, source.Width());
    rows = KeptWithin(rows, source.Height());

    double position = rows.start;
    int32_t previous = -1;
    for (int32_t y = out.Height() - 1; y >= 0; --y) {
        const int32_t from = source.Height() - 1 - PixelAt(rows, position);
        // A repeated source row is copied from the output row just filled. The first pass never
        // gets here, since no row is -1.
        if (from == previous) {
            std::ranges::copy(out.Row(y + 1), out.Row(y).begin());
        } else {
            (*scaleRow)(source.Row(from), columns, static_cast<size_t>(out.Width()), out.Row(y));
        }
        previous = from;
        position += rows.step;
    }
}

void ScaleBitmap(const BitmapView& source, const Area& area, const WritableBitmapView& out,
                 Mirroring mirroring) {
    if (area.IsEmpty() || out.IsEmpty()) return;
    // Areas count from the top and walks from the bottom: in a source of 10 rows, an area at y = 2
    // of height 3 starts at 5.
    ScaleRows(source, WalkOver(area.x, area.width, out.Width(), mirroring.horizontal),
              WalkOver(source.Height() - area.Bottom(), area.height, out.Height(), mirroring.vertical), out);
}

}  // namespace pcl5c
