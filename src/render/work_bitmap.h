// Pixel memory that the module takes for a while, and the bound on its size.
#pragma once

#include <vector>

#include "host/bitmap_view.h"

namespace pcl5c {

// Whether pixels of this size are worth asking memory for. The limit lies well beyond the largest sheet,
// and keeps an absurd size from tying up the spooler.
bool IsWorkableSize(int64_t width, int64_t height, int bitCount);

// Pixels of the module's own, all 0 at first.
class WorkBitmap {
public:
    // Throws std::bad_alloc for a size that is not workable, as for any other memory that cannot be had.
    // The stride is at least RowBytes; `spare` bytes follow the last row.
    WorkBitmap(int64_t width, int64_t height, int bitCount, int64_t stride = 0, size_t spare = 0);
    WorkBitmap(WorkBitmap&&) = default;
    WorkBitmap& operator=(WorkBitmap&&) = default;

    const WritableBitmapView& View() const { return m_view; }

private:
    std::vector<uint8_t> m_bits;
    WritableBitmapView m_view;
};

}  // namespace pcl5c
