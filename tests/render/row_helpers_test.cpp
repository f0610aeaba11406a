// The corners of the image helpers that no block transfer reaches.
#include <gmock/gmock.h>

#include "render/bitmap_scaler.h"
#include "render/image_filter.h"
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

using ::testing::ElementsAre;

TEST(RowBitsTest, ShiftingKeepsWithinBothRows) {
    const uint8_t row[] = {0x12, 0x34, 0x56};
    std::array<uint8_t, 3> out = {9, 9, 9};
    // The count limits reading as well as writing: the second byte is 0x40 and not 0x45, since
    // 0x56 is not read, and the third stays 9.
    ShiftRowBits(4, 2, row, out);
    EXPECT_THAT(out, ElementsAre(0x23, 0x40, 9));
    ShiftRowBits(12, INT32_MAX, row, out);
    EXPECT_THAT(out, ElementsAre(0x45, 0x60, 0));
    // A shift past the end of the row gives zeros, and only in the one byte asked for.
    ShiftRowBits(800, 1, row, out);
    EXPECT_THAT(out, ElementsAre(0, 0x60, 0));
}

TEST(BitmapScalerTest, MirrorsWithinTheSourceArea) {
    const uint8_t bottomFirst[] = {7, 8, 9, 4, 5, 6, 1, 2, 3};
    const WorkBitmap out(4, 2, 8);
    // The area holds 5 6 above 8 9, so mirroring both ways puts 9 8 first. Stretched to four
    // columns, the 9 fills one and the 8 three; nothing from outside the area shows up.
    ScaleBitmap({bottomFirst, 3, 3, 3, 8}, {1, 1, 2, 2}, out.View(), {true, true});
    EXPECT_THAT(out.View().Row(0), ElementsAre(9, 8, 8, 8));
    EXPECT_THAT(out.View().Row(1), ElementsAre(6, 5, 5, 5));
}

TEST(ImageFilterTest, SharpeningSingleSamplesStopsAtBlackAndWhite) {
    const uint8_t rows[] = {90, 90, 90, 90, 90, 250, 5, 90, 90, 90, 90, 90};
    std::array<uint8_t, 12> out = {};
    EXPECT_TRUE(FilterRows(rows, out, 4, 3, false));
    EXPECT_THAT(out, ElementsAre(90, 90, 90, 90, 90, 255, 0, 90, 90, 90, 90, 90));
}

using RasterOperationTest = ModuleTest;

TEST_F(RasterOperationTest, AMixActsOnThePatternAndAnUnknownOneCopies) {
    // 17 is unknown and becomes 240, the copy. Only the low byte of 0x10B counts, and 0x0B leaves
    // the page as it is, 170. All three are joined into one command.
    for (const uint32_t mix : {7U, 17U, 0x10BU}) module.SetRop2(mix);
    module.SetRop2GL2(16);
    module.SetRop4(0x660046);
    module.SendRowTiff({});
    EXPECT_EQ(host.output, "\033*v1O\033*l90o240o170O\033%1BTR0MC1,255;\033%1A\033*l102O\033*b0m0W");
}

}  // namespace
}  // namespace pcl5c::test
