/*
 * Checks text that is sent as one raster image for each glyph, on a colour and on a monochrome
 * model. The fixture switches on wTextClipTest, which makes even a printer font go out as pixels,
 * so that glyphs can be cut exactly at a clip edge. ExpectPart then compares a printed raster,
 * pixel by pixel, with the matching part of the font's own image.
 */
#include "host/bitmap_view.h"
#include "render/text_fixture.h"

namespace pcl5c::test {
namespace {

using namespace std::string_literals;

class RasterTextTest : public TextTest, public ::testing::WithParamInterface<devhost::Model> {
protected:
    RasterTextTest() : TextTest(GetParam()) { priv.wTextClipTest.on = 1; }

    // The raster shows that part of the glyph whose top left corner is at `corner`.
    void ExpectPart(const PrintedRaster& raster, char16_t code, Point corner, const Area& part) {
        EXPECT_EQ(raster.state.cursor, (Position{1.0 * part.x, 1.0 * part.y}));
        ASSERT_EQ(std::tuple(raster.width, raster.height, raster.rows_sent),
                  std::tuple(part.width, part.height, int64_t{part.height}));
        const GlyphImage& image = font.FindGlyph(code)->Image();
        for (int y = 0; y < part.height; ++y) {
            for (int x = 0; x < part.width; ++x) {
                // Page coordinates less the glyph's corner give the pixel in the image: with the
                // corner at 102 and the part at 113, the first 11 columns are skipped.
                const bool black = image.IsBlack(part.x - corner.x + x, part.y - corner.y + y);
                ASSERT_EQ(raster.ColorAt(x, y), black ? 0 : 0xFFFFFFu) << x << ' ' << y;
            }
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, RasterTextTest,
                         ::testing::Values(devhost::Model::kColor, devhost::Model::kMonochrome));

TEST_P(RasterTextTest, GlyphsAreCutToTheClipRectangle) {
    UsePrinterFont(PrinterFonts::kCourier);
    TextLine line = Line(u"abcd");
    // Glyphs are 20 wide and 50 apart. The first covers 102 to 121, so 9 columns are left from 113
    // on; the third starts at 202 and keeps 5 before 207. The fourth begins at 252, beyond the
    // clip, and gives no raster.
    devhost::Clip clip({{113, 175, 207, 198}});
    line.record.pClip = &clip;
    Print(line);
    EXPECT_TRUE(flags.deviceFont);

    const PrintedPage page = Finish().pages.at(0);
    EXPECT_THAT(page.characters, IsEmpty());
    ASSERT_EQ(page.rasters.size(), 3u);
    ExpectPart(page.rasters[0], u'a', {102, 170}, {113, 175, 9, 23});
    ExpectPart(page.rasters[1], u'b', {152, 170}, {152, 175, 20, 23});
    ExpectPart(page.rasters[2], u'c', {202, 170}, {202, 175, 5, 23});
    EXPECT_EQ(page.rasters[0].state.logical_operation, 184);
}

TEST_P(RasterTextTest, WithoutAClipGlyphsAreCutToTheBoundsAndThePage) {
    TextLine line = Line(u"abc", {-6, 20});
    line.positions[2].y = 500;
    Print(line);
    devhost::Clip overhanging({{-100, -100, 10, 100}});
    line.record.pClip = &overhanging;
    Print(line);

    const PrintedPage page = Finish().pages.at(0);
    ASSERT_EQ(page.rasters.size(), 4u);
    ExpectPart(page.rasters[0], u'a', {-4, -10}, {0, 0, 16, 20});
    ExpectPart(page.rasters[1], u'b', {46, -10}, {46, 0, 20, 20});
    // The glyph moved down to 500 still leaves a raster, but one without rows. In the second line,
    // b and c lie outside the clip and leave none at all, hence four rasters and not six.
    EXPECT_EQ(page.rasters[2].rows_sent, 0);
    ExpectPart(page.rasters[3], u'a', {-4, -10}, {0, 0, 10, 20});
}

TEST_P(RasterTextTest, SkipsMissingGlyphsAndJapaneseBlanksAndEndsAtACodeZero) {
    // These two glyphs are fetched while the font can still render. After that only b is added, so
    // the question mark has no image and is skipped.
    for (const char16_t code : {u'a', u'\u3000'}) font.FindGlyph(code);
    font.render = nullptr;
    font.SetGlyph(u'b', Noise({1, 1}));
    TextLine line = Line(u"a?\u3000b\0a"s, {-1, 200});
    Print(line);
    system.ansiCodePage = 932;
    Print(line);
    // The first line prints a, the ideographic space and b. Under code page 932 the space is
    // skipped as well, and the a behind the zero never prints.
    EXPECT_EQ(Finish().pages.at(0).rasters.size(), 3u + 2u);
}

TEST_P(RasterTextTest, AnImageWithoutLimitsIsSentWhole) {
    const uint8_t rows[] = {0xA5, 0x80, 0, 0, 0x5A, 0, 0, 0};
    // Rows are padded to 4 bytes, so three of them need 12 bytes where only 8 exist. The call must
    // send nothing, which is why a single raster is expected.
    module.SendLargeBitmapFont(rows, {10, 20, 9, 3}, nullptr, nullptr);  // more rows than there are
    module.SendLargeBitmapFont(rows, {10, 20, 9, 2}, nullptr, nullptr);

    const PrintedPage page = Finish().pages.at(0);
    ASSERT_EQ(page.rasters.size(), 1u);
    const PrintedRaster& raster = page.rasters[0];
    EXPECT_EQ(raster.Row(0), "\xA5\x80");
    EXPECT_EQ(raster.Row(1), "\x5A\0"s);
    const bool scaled = GetParam() == devhost::Model::kColor;
    EXPECT_EQ(raster.start_mode, scaled ? 3 : 1);
    EXPECT_EQ(raster.destination_width, scaled ? 11 : 0);
}

TEST_P(RasterTextTest, TheFontFileCanSupplyTheImages) {
    TextLine line = Line(u"ab");
    module.TextOutAsRasterEx(RunOf(line));
    ExpectPart(Finish().pages.at(0).rasters.at(1), u'b', {152, 170}, {152, 170, 20, 30});
}

}  // namespace
}  // namespace pcl5c::test
