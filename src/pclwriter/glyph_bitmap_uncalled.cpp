// The host turns glyph images itself, so no drawing path needs this.
#include <utility>

#include "pclwriter/glyph_bitmap.h"

namespace pcl5c {

int32_t RotateMonoBitmap90(std::span<const uint8_t> source, Size size, std::span<uint8_t> target,
                           int32_t direction) {
    // Width and height change places in the target.
    const int32_t targetBytes = GetScaledBitmapSize(size.cy, size.cx, 1, 1);
    if (target.empty() || targetBytes == 0 || direction == 0) return targetBytes;
    const int32_t sourceBytes = GetScaledBitmapSize(size.cx, size.cy, 1, 1);
    if (sourceBytes == 0 || std::cmp_less(source.size(), sourceBytes) ||
        std::cmp_less(target.size(), targetBytes))
        return 0;

    const int32_t sourceStride = sourceBytes / size.cy;
    const int32_t targetStride = targetBytes / size.cx;
    for (int32_t y = 0; y < size.cy; ++y) {
        for (int32_t x = 0; x < size.cx; ++x) {
            // In an image 3 wide and 2 high, the top left pixel goes to column 0, row 2 for a
            // positive direction and to column 1, row 0 for a negative one.
            const Point to = direction > 0 ? Point{y, size.cx - 1 - x} : Point{size.cy - 1 - y, x};
            // Only pixels are written, so padding bits at the end of a target row keep what the
            // buffer held.
            SetMonoPixel(target.subspan(to.y * targetStride), to.x,
                         GetMonoPixel(source.subspan(y * sourceStride), x));
        }
    }
    return targetBytes;
}

}  // namespace pcl5c
