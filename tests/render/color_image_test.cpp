/*
 * Sends pictures of known colours through the module's block transfers and compares the page that
 * a reader makes of the output with the source pixels. A test builds a record with Copy or Stretch
 * and hands it to Print, which fills bytes, page and pageHasColor; Shows and PrintedColor then
 * look at that page. The results are those of the latest Print, so checks must come before the
 * next one. ColorDepthTest repeats its cases at six depths, while the other tests fix the depths
 * they need.
 */
#include "render/image_test.h"

namespace pcl5c::test {
namespace {

using namespace std::string_literals;
using devhost::Bitmap;
using devhost::Clip;
using ::testing::HasSubstr;
using ::testing::Not;

using ColorImageTest = ImageTest;

// The source rectangle starts inside a byte, and is wide enough for the loops that take 16 pixels at once.
class ColorDepthTest : public ImageTest, public ::testing::WithParamInterface<uint16_t> {
protected:
    static constexpr Area kSource = {3, 2, 38, 12};

    // The source rectangle at (100, 50), each pixel `zoom` times, or every `skip`th.
    Colors Source(int zoom = 1, int skip = 1) const {
        // At zoom 2, x 105 gives column 3 + 5 / 2 = 5. At skip 2, y 50 and 51 give rows 3 and 5,
        // the lower of each pair, while columns 3 and 5 are the left ones. The lambda holds this,
        // so it must not outlive the fixture.
        return [=, this](int32_t x, int32_t y) {
            return ColorOf(picture, 3 + (x - 100) / zoom * skip, 2 + (y - 50) / zoom * skip + skip - 1);
        };
    }

    Bitmap picture = Noise(45, 16, GetParam());
};
INSTANTIATE_TEST_SUITE_P(, ColorDepthTest, ::testing::Values(1, 4, 8, 16, 24, 32));

TEST_P(ColorDepthTest, PrintsCopiedStretchedAndMirrored) {
    EXPECT_EQ(Print(Copy(picture, kSource, {100, 50})), 0);
    EXPECT_TRUE(Shows({{100, 50, 38, 12}}, Source()));
    EXPECT_EQ(page.rasters.at(0).start_mode, 1);

    Print(Stretch(picture, kSource, {100, 50, 76, 24}));
    EXPECT_TRUE(Shows({{100, 50, 76, 24}}, Source(2)));
    EXPECT_EQ(page.rasters.at(0).width, 38);

    // A negative width runs left from x 138, over 100 to 137. Pixel 100 shows what the unmirrored
    // copy has at 137, source column 40.
    Print(Stretch(picture, kSource, {138, 50, -38, 12}));
    EXPECT_TRUE(Shows({{100, 50, 38, 12}}, [&](int x, int y) { return Source()(237 - x, y); }));
}

TEST_P(ColorDepthTest, OneRectangleShowsItsRightAndBottomEdgesToo) {
    // Both far edges count as inside here: 120 - 105 + 1 = 16 columns and 58 - 53 + 1 = 6 rows.
    Clip clip({{105, 53, 120, 58}});
    Print(Stretch(picture, kSource, {100, 50, 76, 24}, &clip));
    EXPECT_TRUE(Shows({{105, 53, 16, 6}}, Source(2)));
    EXPECT_EQ(page.rasters.at(0).coding.bits_per_pixel, GetParam() == 1 || GetParam() == 8 ? GetParam() : 24);

    // A mirrored image is cut the same way when the host calls the clip complex.
    for (const bool complex : {false, true}) {
        clip.complexForImages = complex;
        EXPECT_EQ(Print(Stretch(picture, kSource, {100, 62, 38, -12}, &clip)), 0);
        EXPECT_TRUE(Shows({{105, 53, 16, 6}}, [&](int x, int y) { return Source()(x, 111 - y); }));
    }
}

TEST_P(ColorDepthTest, SeveralRectanglesAreSentRowByRow) {
    // With several rectangles the right edge is inside but the bottom edge is not. The first
    // leaves 11 columns and rows 50 to 52, the third 17 columns and 5 rows, and the second misses
    // the image. One raster a row makes 3 + 5 = 8.
    Clip clip({{90, 40, 110, 53}, {0, 0, 10, 10}, {121, 57, 200, 200}});
    Print(Copy(picture, kSource, {100, 50}, &clip));
    EXPECT_TRUE(Shows({{100, 50, 11, 3}, {121, 57, 17, 5}}, Source()));
    EXPECT_EQ(page.rasters.size(), 8U);
}

TEST_P(ColorDepthTest, AComplexClipCutsToItsBounds) {
    // Under the complex flag both far edges are outside: 116 - 106 = 10 columns and 54 - 50 = 4
    // rows.
    Clip clip({{106, 40, 116, 54}});
    clip.complexForImages = true;
    EXPECT_EQ(Print(Copy(picture, kSource, {100, 50}, &clip)), 0);
    EXPECT_TRUE(Shows({{106, 50, 10, 4}}, Source()));

    // Rows are picked from the bottom up.
    Print(Stretch(picture, kSource, {100, 50, 19, 6}, &clip));
    EXPECT_TRUE(Shows({{106, 50, 10, 4}}, Source(1, 2)));

    // The printer enlarges source columns 3 to 7 of rows 0 and 1 over the bounds and their far edges.
    Print(Stretch(picture, kSource, {100, 50, 76, 24}, &clip));
    EXPECT_THAT(bytes, HasSubstr("\033*p106x50Y\033*r5s2T\033*t11h5V\033*r3A"));
    EXPECT_EQ(page.rasters.at(0).ColorAt(0, 0), ColorOf(picture, 6, 2));
    EXPECT_EQ(page.rasters.at(0).ColorAt(4, 1), ColorOf(picture, 10, 3));
}

TEST_P(ColorDepthTest, OnlyWhatLiesInsideTheBitmapIsPrinted) {
    Print(Stretch(picture, {40, 0, 10, 20}, {100, 50, 20, 40}));
    EXPECT_TRUE(Shows({{100, 50, 10, 32}},
                      [&](int x, int y) { return ColorOf(picture, 40 + (x - 100) / 2, (y - 50) / 2); }));

    // Mirrored, the part that is missing lies at the left.
    Print(Stretch(picture, {40, 0, 10, 16}, {110, 50, -10, 16}));
    EXPECT_TRUE(Shows({{105, 50, 5, 16}}, [&](int x, int y) { return ColorOf(picture, 149 - x, y - 50); }));
}

TEST_F(ColorImageTest, WritesConfigurationPaletteAndRasterInOrder) {
    settings.SetResolution(600);
    Bitmap picture(2, 2, 8);
    picture.header.biClrUsed = 2;
    picture.palette = {{3, 2, 1, 0}, {30, 20, 10, 0}};
    picture.SetPixel(1, 0, 1);
    picture.SetPixel(1, 1, 1);
    // At 600 dpi, 200 by 101 pixels are 240 by 121.2 decipoints, sent as 240 and 121.
    StretchBltRecord record = Stretch(picture, {0, 0, 2, 2}, {10, 20, 200, 101});
    record.dwBltFlags.transparentSource = 1;
    Print(record);
    // The s suffix keeps the zero bytes in the string. In the last block, 0 0 2 announces two
    // plain bytes, the indices 0 and 1, and 5 0 1 repeats that row once, as the second row is the
    // same.
    EXPECT_THAT(bytes, HasSubstr("\033*l0R\033*v0n6W\0\1\10\10\10\10\033*o3W\6\4\0\033*t3J"
                                 "\033&p0i6c0S\033*v1a2b3c0i10a20b30c1i1O\033*l204O"
                                 "\033*p10x20Y\033*r2s2T\033*t240h121V\033*r3A"
                                 "\033*b5m8W\0\0\2\0\1\5\0\1\033*rC\033*v1N"s));
}

TEST_F(ColorImageTest, ConvertsTheOtherLayoutsOf16And32Bits) {
    // Only the red mask is filled in, so it has to tell the layout. 0x0421 holds a 1 in three
    // fields of 5 bits, and 255 / 31 gives 8. Under 0xF800 green has 6 bits, so its 1 becomes 255
    // / 63 = 4. In the last case red is the low byte, and the top byte is dropped.
    struct {
        uint16_t depth;
        uint32_t redMask;
        uint32_t stored;
        uint32_t printed;
    } const cases[] = {
        {16, 0x7C00, 0x0421, 0x080808}, {16, 0xF800, 0xF821, 0xFF0408}, {32, 0xFF, 0x99332211, 0x112233}};
    for (const auto& test : cases) {
        Bitmap picture(1, 1, test.depth);
        picture.header.biCompression = devhost::kFormatBitFields;
        picture.palette = {std::bit_cast<RgbQuad>(test.redMask), {}, {}};
        picture.SetPixel(0, 0, test.stored);
        Print(Copy(picture, {0, 0, 1, 1}, {0, 0}));
        EXPECT_EQ(PrintedColor(0, 0), test.printed);
    }
}

TEST_F(ColorImageTest, AnEnlargedPhotographUnderSeveralRectanglesGoesAsOverlappingBands) {
    Bitmap picture = Noise(6, 5, 24);
    Clip clip({{104, 50, 111, 62}, {0, 0, 1, 1}});
    Print(Stretch(picture, {1, 1, 4, 4}, {100, 50, 16, 16}, &clip));
    ASSERT_EQ(page.rasters.size(), 3U);
    // Bands start 4 rows apart but are 5 high: the first covers rows 50 to 54, and the second
    // starts at 54 and draws over that row.
    for (int band = 0; band < 3; ++band) {
        const PrintedRaster& raster = page.rasters[band];
        EXPECT_EQ(raster.state.cursor, (Position{104, 50.0 + 4 * band}));
        EXPECT_EQ(std::tuple(raster.width, raster.destination_width, raster.destination_height),
                  std::tuple(2, 8, 5));
        EXPECT_EQ(raster.ColorAt(0, 0), ColorOf(picture, 2, 1 + band));
    }
}

TEST_F(ColorImageTest, RowsBeyondTheBottomAreTakenFromTheTopOfABand) {
    Bitmap picture = Noise(4, 4, 24);
    // Row 100 is far past the 4 rows there are, yet rows 0 to 3 are printed. A source that starts
    // inside the bitmap and runs out of it is cut instead.
    Print(Copy(picture, {0, 100, 4, 4}, {10, 10}));
    EXPECT_TRUE(Shows({{10, 10, 4, 4}}, [&](int x, int y) { return ColorOf(picture, x - 10, y - 10); }));
}

TEST_F(ColorImageTest, AFeedEdgeLayoutCutsTheImageAtThePageEdge) {
    priv.wFeedEdge.on = 1;
    Bitmap picture = Noise(10, 10, 8);
    Print(Stretch(picture, {0, 0, 10, 10}, {-6, 5, 20, 20}));
    EXPECT_TRUE(
        Shows({{0, 5, 14, 20}}, [&](int x, int y) { return ColorOf(picture, (x + 6) / 2, (y - 5) / 2); }));
    Print(Copy(picture, {0, 0, 10, 10}, {5, -4}));
    EXPECT_TRUE(Shows({{5, 0, 10, 6}}, [&](int x, int y) { return ColorOf(picture, x - 5, y + 4); }));
    Print(Copy(picture, {0, 0, 10, 10}, {-10, 0}));
    EXPECT_TRUE(page.rasters.empty());
}

TEST_F(ColorImageTest, RowsTooLongForABlockGoAsStrips) {
    // At 24 bits, 10920 pixels take 32760 bytes; the 7 pixels added below call for a second strip.
    constexpr int32_t kWidest = 10920;
    Bitmap picture = Noise(kWidest + 7, 3, 24);
    Print(Copy(picture, {0, 0, kWidest, 3}, {5, 5}));
    EXPECT_EQ(page.rasters.size(), 1U);

    const Area all = {0, 0, kWidest + 7, 3};
    Print(Stretch(picture, all, {5, 5, 2 * all.width, 3}));
    EXPECT_EQ(page.rasters.size(), 2U);
    EXPECT_TRUE(Shows({{5, 5, 2 * all.width, 3}},
                      [&](int x, int y) { return ColorOf(picture, (x - 5) / 2, y - 5); }));

    Clip clip({{0, 0, 20000, 6}, {0, 7, 20000, 8}});
    Print(Copy(picture, all, {5, 5}, &clip));
    EXPECT_TRUE(Shows({{5, 5, all.width, 1}, {5, 7, all.width, 1}},
                      [&](int x, int y) { return ColorOf(picture, x - 5, y - 5); }));
}

TEST_F(ColorImageTest, APageHasColorOnlyWhenAPrintedPixelHas) {
    jobOption.dwJobOpt1.countColorPages = 1;
    for (const uint16_t depth : {1, 4, 8, 24}) {
        // Columns 5 to 44 are copied, so 4 and 45 lie just outside. Up to 8 bits the palette holds
        // the blue tint even then, which must not count while no printed pixel uses it.
        for (const int32_t x : {4, 5, 20, 37, 44, 45}) {
            Bitmap picture(50, 1, depth);
            if (depth <= 8) picture.palette[1] = {1, 0, 0, 0};
            picture.SetPixel(x, 0, depth == 24 && x % 2 == 0 ? 0x010000 : 1);
            Print(Copy(picture, {5, 0, 40, 1}, {0, 0}));
            EXPECT_EQ(pageHasColor, x >= 5 && x < 45) << depth << " bits, pixel " << x;
        }
    }
    Bitmap grays(50, 1, 24);
    for (int32_t x = 0; x < 50; ++x) grays.SetPixel(x, 0, 0x050505 * x);
    Print(Copy(grays, {0, 0, 50, 1}, {0, 0}));
    EXPECT_FALSE(pageHasColor);
}

TEST_F(ColorImageTest, AnIndexBeyondThePaletteIsBlack) {
    jobOption.dwJobOpt1.countColorPages = 1;
    Bitmap picture(4, 4, 4);
    // Each pixel holds index 15, and the palette has one entry. That entry is slightly tinted, so
    // using it for the missing ones would make this a colour page.
    picture.header.biClrUsed = 1;
    picture.palette = std::vector<RgbQuad>{{9, 8, 7, 0}};
    std::ranges::fill(picture.bits, 0xFF);
    Print(Copy(picture, {0, 0, 4, 4}, {0, 0}));
    EXPECT_FALSE(pageHasColor);
    Clip clip({{0, 0, 2, 2}});
    Print(Copy(picture, {0, 0, 4, 4}, {0, 0}, &clip));
    EXPECT_EQ(PrintedColor(1, 1), 0U);
}

TEST_F(ColorImageTest, FiltersTheInnerPixelsOfUnclippedImages) {
    // A green of 110 amid 100, and the same on the top edge.
    Bitmap picture(7, 3, 24);
    std::ranges::fill(picture.bits, 100);
    picture.SetPixel(1, 1, 0x646E64);
    picture.SetPixel(5, 0, 0x646E64);
    const BitBltRecord record = Copy(picture, {0, 0, 7, 3}, {0, 0});
    const auto green = [&](int x, int y) { return PrintedColor(x, y) >> 8 & 0xFF; };
    // Each row has the level, the green at (1, 1) and the green beside it at (2, 1). Negative
    // levels flatten the peak, positive ones raise it and push the neighbour below 100. The filter
    // is off at 0, at 4 and at INT32_MIN, whose absolute value does not fit the type.
    for (const auto& [level, centre, beside] : {std::tuple(-3, 101U, 101U),
                                                {-2, 102, 101},
                                                {-1, 105, 100},
                                                {0, 110, 100},
                                                {1, 118, 99},
                                                {2, 122, 99},
                                                {3, 126, 98},
                                                {4, 110, 100},
                                                {INT32_MIN, 110, 100}}) {
        priv.nImageFilter = level;
        Print(record);
        // (0, 1) and (5, 0) lie on the border, where a neighbour is missing, so they keep 100 and
        // 110 at each level.
        EXPECT_EQ(std::tuple(green(1, 1), green(2, 1), green(0, 1), green(5, 0)),
                  std::tuple(centre, beside, 100U, 110U))
            << level;
        EXPECT_EQ(PrintedColor(1, 1) & 0xFF00FF, 0x640064U);
    }

    priv.nImageFilter = 3;
    Clip clip({{0, 0, 4, 3}});
    Print(Copy(picture, {0, 0, 7, 3}, {0, 0}, &clip));
    EXPECT_EQ(green(1, 1), 110U);
    jobOption.dwJobOpt2.rawImages = 1;
    Print(record);
    EXPECT_EQ(green(1, 1), 110U);
}

TEST_F(ColorImageTest, TheFilterLeavesNoSeamBetweenStrips) {
    priv.nImageFilter = -2;
    Bitmap picture = Noise(10930, 3, 24);
    // This piece is narrow enough for one strip and holds both pixels beside the cut at 10920. The
    // full row must give them the same colours, although each has a neighbour in the other strip.
    Print(Copy(picture, {10910, 0, 20, 3}, {10910, 0}));
    const std::array narrow = {PrintedColor(10919, 1), PrintedColor(10920, 1)};
    Print(Copy(picture, {0, 0, 10930, 3}, {0, 0}));
    EXPECT_EQ((std::array{PrintedColor(10919, 1), PrintedColor(10920, 1)}), narrow);
    // Without this the comparison would also pass if neither print were filtered.
    EXPECT_NE(narrow[0], ColorOf(picture, 10919, 1));
}

TEST_F(ColorImageTest, ASingleRectangleThatHoldsOrMissesTheImageDoesNotClipIt) {
    Bitmap picture = Noise(4, 4, 24);
    Clip exact({{10, 10, 18, 18}});
    Print(Stretch(picture, {0, 0, 4, 4}, {10, 10, 8, 8}, &exact));
    EXPECT_EQ(page.rasters.at(0).start_mode, 3);

    Clip apart({{19, 10, 30, 18}});
    Clip empty({});
    for (Clip* clip : {&apart, &empty}) {
        EXPECT_EQ(Print(Stretch(picture, {0, 0, 4, 4}, {10, 10, 8, 8}, clip)), 0);
        EXPECT_THAT(bytes, Not(HasSubstr("\033*r4s")));
        EXPECT_TRUE(page.rasters.empty());
    }
}

}  // namespace
}  // namespace pcl5c::test
