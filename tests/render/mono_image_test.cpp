/*
 * Prints in mono mode and checks black and white pictures on the page, using the fixture and the
 * reading back of pixels that the colour tests share. MonoImageTest sets the mode and holds a
 * one-bit picture, and MonoDepthTest copies that picture to each depth, so one set of expected
 * pixels serves them all. Other tests cover clips, masks, strips and the choice between sending a
 * bitmap as it is and converting it, where WatchedDrawing stands in for the host's conversion.
 */
#include "render/image_test.h"

namespace pcl5c::test {
namespace {

using namespace std::string_literals;
using devhost::Bitmap;
using devhost::Clip;
using ::testing::HasSubstr;

// Notes the tone that conversions are asked for.
struct WatchedDrawing : devhost::Drawing {
    int32_t ConvertToMono(const uint8_t*, uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                          int32_t, int32_t, int32_t, int32_t, const RgbQuad*, int32_t, int32_t, int32_t,
                          int32_t, int32_t, uint32_t, uint32_t, int32_t brightness,
                          int32_t contrast) override {
        tones.emplace_back(brightness, contrast);
        // Reports success but writes no pixels, so pages printed with it tell nothing about
        // colours.
        return 1;
    }
    std::vector<std::pair<int32_t, int32_t>> tones;
};

class MonoImageTest : public ImageTest {
protected:
    static constexpr Area kSource = {3, 2, 38, 12};

    MonoImageTest() { priv.wColorMode.mode = kColorModeMono; }

    // The source rectangle at (100, 50).
    Colors Source(int zoom = 1) const {
        return [=, this](int32_t x, int32_t y) {
            return ColorOf(picture, 3 + (x - 100) / zoom, 2 + (y - 50) / zoom);
        };
    }

    Bitmap picture = Noise(45, 16, 1);
};

// The picture in pure black and white at another depth, which dithering leaves as it is.
class MonoDepthTest : public MonoImageTest, public ::testing::WithParamInterface<std::tuple<uint16_t, bool>> {
protected:
    MonoDepthTest() {
        model.dwModelCaps4.finisherForms = std::get<1>(GetParam());
        for (int32_t y = 0; y < 16; ++y) {
            // All ones is white at the direct depths and the last palette index at 4 and 8 bits.
            for (int32_t x = 0; x < 45; ++x) deep.SetPixel(x, y, picture.Pixel(x, y) != 0 ? ~0U : 0);
        }
    }

    // Must stay above deep, which is built from it; members are initialised in the order of
    // declaration.
    const uint16_t depth = std::get<0>(GetParam());
    Bitmap deep{45, 16, depth};
};
INSTANTIATE_TEST_SUITE_P(, MonoDepthTest,
                         ::testing::Combine(::testing::Values(1, 4, 8, 16, 24, 32), ::testing::Bool()));

TEST_P(MonoDepthTest, PrintsCopiedStretchedMirroredAndClipped) {
    EXPECT_EQ(Print(Copy(deep, kSource, {100, 50})), 0);
    EXPECT_TRUE(Shows({{100, 50, 38, 12}}, Source()));
    // Compression method 5 appears exactly when finisherForms is set, the second test parameter.
    EXPECT_EQ(bytes.find("\033*b5m") != std::string::npos, std::get<1>(GetParam()));

    Print(Stretch(deep, kSource, {100, 50, 76, 24}));
    EXPECT_TRUE(Shows({{100, 50, 76, 24}}, Source(2)));

    Print(Stretch(deep, kSource, {138, 62, -38, -12}));
    EXPECT_TRUE(Shows({{100, 50, 38, 12}}, [&](int x, int y) { return Source()(237 - x, 111 - y); }));

    Clip one({{111, 53, 130, 58}});
    Print(Copy(deep, kSource, {100, 50}, &one));
    EXPECT_TRUE(Shows({{111, 53, 20, 6}}, Source()));

    Clip several({{102, 40, 105, 53}, {0, 55, 10, 56}, {121, 57, 200, 200}});
    Print(Copy(deep, kSource, {100, 50}, &several));
    EXPECT_TRUE(Shows({{102, 50, 4, 3}, {121, 57, 17, 5}}, Source()));

    // Sources of 16 and 32 bits get the rectangles, with their far edges, instead of the complex clip.
    one.complexForImages = true;
    // The bounds give 130 - 111 = 19 columns and 58 - 53 = 5 rows, and the rectangle with its far
    // edges 20 and 6. The mirrored print below gets 20 by 6 at each depth.
    const int edge = depth == 16 || depth == 32 ? 1 : 0;
    EXPECT_EQ(Print(Stretch(deep, kSource, {100, 50, 76, 24}, &one)), 0);
    EXPECT_TRUE(Shows({{111, 53, 19 + edge, 5 + edge}}, Source(2)));
    EXPECT_EQ(Print(Stretch(deep, kSource, {100, 62, 38, -12}, &one)), 0);
    EXPECT_TRUE(Shows({{111, 53, 20, 6}}, [&](int x, int y) { return Source()(x, 111 - y); }));
}

TEST_F(MonoImageTest, SeveralRectanglesMakeAnOrPlaneAndAnAndPlane) {
    Bitmap row(8, 1, 1);
    row.bits[0] = 0b1010'1010;
    Clip clip({{2, 0, 5, 1}, {20, 0, 30, 1}});
    // A set bit prints black, and columns 2 to 5 are inside the clip. The OR plane 0xD7, 1101
    // 0111, is black outside, which changes nothing, and whitens columns 2 and 4. The AND plane
    // 0x14, 0001 0100, is white outside, which again changes nothing, and blackens 3 and 5. The
    // cursor goes back to 0, 0 in between so that the planes coincide.
    Print(Copy(row, {0, 0, 8, 1}, {0, 0}, &clip));
    EXPECT_THAT(bytes, HasSubstr("\033*l238O\033*p0x0Y\033*r8s1t1A\033*b2m3W\1\xD7\xFF\033*rC"
                                 "\033*l136O\033*p0x0Y\033*r1A\033*b2m3W\1\x14\0\033*rC"s));
}

TEST_F(MonoImageTest, AnImageLeftOfThePageGoesRowByRowUnderSeveralRectangles) {
    Clip clip({{0, 40, 10, 53}, {15, 57, 200, 200}});
    // Five columns fall off the left, so page column 0 shows source column 3 + 5 = 8. The 8
    // rasters are 3 rows of the first rectangle and 5 of the second, where two planes would make
    // 2.
    Print(Copy(picture, kSource, {-5, 50}, &clip));
    EXPECT_TRUE(Shows({{0, 50, 11, 3}, {15, 57, 18, 5}}, [&](int x, int y) { return Source()(x + 105, y); }));
    EXPECT_EQ(page.rasters.size(), 8U);
}

TEST_F(MonoImageTest, AFeedEdgeLayoutCutsTheImageAtThePageEdge) {
    priv.wFeedEdge.on = 1;
    Print(Copy(picture, {0, 2, 38, 12}, {-10, 50}));
    EXPECT_TRUE(Shows({{0, 50, 28, 12}}, [&](int x, int y) { return ColorOf(picture, x + 10, y - 48); }));
    Print(Copy(picture, {0, 2, 38, 12}, {10, -5}));
    EXPECT_TRUE(Shows({{10, 0, 38, 7}}, [&](int x, int y) { return ColorOf(picture, x - 10, y + 7); }));
}

TEST_F(MonoImageTest, AMaskIsDrawnInThePlaceOfTheSourceAndScaledToTheDestination) {
    Bitmap source(45, 16, 24);
    StretchBltRecord record = Stretch(source, {0, 0, 38, 12}, {100, 50, 76, 24});
    record.pMask = &picture;
    record.xMask = 3;
    record.yMask = 2;
    Print(record);
    EXPECT_TRUE(Shows({{100, 50, 76, 24}}, Source(2)));

    BitBltRecord overhanging = Copy(source, {0, 0, 10, 10}, {100, 50});
    overhanging.pMask = &picture;
    // Three columns of the mask area lie left of the mask and six rows below it, so 7 by 4 pixels
    // remain, starting at x 103.
    overhanging.xMask = -3;
    overhanging.yMask = 12;
    Print(overhanging);
    EXPECT_TRUE(Shows({{103, 50, 7, 4}}, [&](int x, int y) { return ColorOf(picture, x - 103, y - 38); }));
}

TEST_F(MonoImageTest, OnlyABlackAndWhitePaletteIsSentWithoutConversion) {
    auto* drawing = new WatchedDrawing;
    // The host owns the object from here on; the raw pointer is kept only to read the tones.
    host.drawing.reset(drawing);
    priv.sBrightness = 10;
    priv.sContrast = -20;
    BitBltRecord record = Copy(picture, kSource, {0, 0});
    Print(record);
    EXPECT_TRUE(drawing->tones.empty());

    jobOption.dwJobOpt2.rawImages = 1;
    model.dwModelCaps0.color = 1;
    Print(record);
    model.dwModelCaps0.color = 0;
    // The record points to the picture, so the swap reaches the next print. The palette still has
    // just black and white, but in the other order, and that is enough to need a conversion.
    std::swap(picture.palette[0], picture.palette[1]);
    Print(record);
    // A stencil for the brush keeps its tone.
    devhost::Brush brush(0);
    record.pBrush = &brush;
    record.dwRop = 0xE20746;
    Print(record);
    // The plain first print added nothing, so the three pairs belong to the later prints in order.
    EXPECT_EQ(drawing->tones, (decltype(drawing->tones){{10, -20}, {10, -20}, {0, 0}}));
}

TEST_F(MonoImageTest, AnIndexBeyondAShortPaletteIsBlack) {
    Bitmap source(16, 4, 8);
    source.header.biClrUsed = 1;
    source.palette = std::vector<RgbQuad>{{255, 255, 255, 0}};
    // Only column 5 gets index 1, which the palette of one entry lacks; the others stay at index
    // 0, white.
    for (int32_t y = 0; y < 4; ++y) source.SetPixel(5, y, 1);
    Print(Copy(source, {0, 0, 16, 4}, {0, 0}));
    EXPECT_TRUE(Shows({{0, 0, 16, 4}}, [](int x, int) { return x == 5 ? 0U : 0xFFFFFFU; }));
}

TEST_F(MonoImageTest, RowsTooLongForABlockGoAsStrips) {
    model.dwModelCaps4.finisherForms = 1;
    // A row takes more than 32761 bytes, and the 20 extra pixels fall into the second strip. The
    // columns checked below reach 20 pixels to either side of 32761 * 8.
    constexpr int32_t kWidth = 32761 * 8 + 20;
    Bitmap wide = Noise(kWidth, 2, 1);
    Clip clip({{0, 0, kWidth, 1}, {0, 1, kWidth, 2}});
    // The cast gives both items the type Clip*, which the braced list needs. Two strips for each
    // of the two rectangles make 4 rasters.
    for (Clip* used : {static_cast<Clip*>(nullptr), &clip}) {
        Print(Copy(wide, {0, 0, kWidth, 2}, {0, 0}, used));
        EXPECT_EQ(page.rasters.size(), used ? 4U : 2U);
        for (int32_t x = kWidth - 40; x < kWidth; ++x)
            ASSERT_EQ(PrintedColor(x, 1), ColorOf(wide, x, 1)) << x;
    }
}

}  // namespace
}  // namespace pcl5c::test
