#include "pclwriter/glyph_bitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace pcl5c {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Scaled(const Bytes& source, Size from, int32_t alignment, Size to) {
    Bytes target(ScaleMonoBitmap(source, 1, from, {}, alignment, to), 0x5A);
    target.resize(ScaleMonoBitmap(source, 1, from, target, alignment, to));
    return target;
}

TEST(GlyphBitmap, SizesNeverVanishOrOverflow) {
    EXPECT_EQ(ScaleSize({10, 1}, 0.05), (Size{1, 1}));
    EXPECT_EQ(ScaleSize({0, 3}, 1.0), (Size{0, 3}));
    EXPECT_EQ(ScaleSize({3, INT32_MAX}, 1.5), (Size{4, INT32_MAX}));
    EXPECT_EQ(ScaleSize({3, 3}, NAN), (Size{1, 1}));
    EXPECT_EQ(GetScaledBitmapSize(9, 3, 1, 4), 12);
    EXPECT_EQ(GetScaledBitmapSize(INT32_MAX, 8, 1, 1), 0);
    EXPECT_EQ(GetScaledBitmapSize(-16, -1, 1, 1), 0);
}

TEST(GlyphBitmap, ScalingTakesTheNearestPixel) {
    EXPECT_EQ(Scaled({0xA1, 0x0F}, {8, 2}, 1, {16, 4}),
              (Bytes{0xCC, 0x03, 0xCC, 0x03, 0x00, 0xFF, 0x00, 0xFF}));
    EXPECT_EQ(Scaled({0xA1, 0xFF, 0x0F, 0xFF}, {8, 4}, 2, {4, 2}), (Bytes{0xC0, 0, 0x30, 0}));
    EXPECT_EQ(Scaled({0xA1}, {8, 1}, 4, {8, 1}), (Bytes{0xA1, 0, 0, 0}));
    EXPECT_EQ(Scaled({}, {0, 0}, 1, {1, 1}), Bytes{0});
    EXPECT_EQ(Scaled({0xA1}, {8, 2}, 1, {8, 2}), Bytes{});
}

TEST(GlyphBitmap, AQuarterTurnGoesEitherWay) {
    const Bytes source = {0b1100'0000, 0b0010'0000};
    Bytes target(3, 0xC0);
    EXPECT_EQ(RotateMonoBitmap90(source, {3, 2}, target, 1), 3);
    EXPECT_EQ(target, (Bytes{0x40, 0x80, 0x80}));
    RotateMonoBitmap90(source, {3, 2}, target, -1);
    EXPECT_EQ(target, (Bytes{0x40, 0x40, 0x80}));
    EXPECT_EQ(RotateMonoBitmap90(source, {4, 2}, target, 1), 0);
}

}  // namespace
}  // namespace pcl5c
