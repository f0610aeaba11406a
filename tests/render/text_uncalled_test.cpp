/*
 * Calls text helpers directly and compares their answers, in most cases without printing anything.
 * The tests adjust the fixture's font through info and flags, which refer into it, and hand the
 * module a run made from a fresh line. The one test that draws reads the finished stream to see
 * which characters got through.
 */
#include "render/text_fixture.h"

namespace pcl5c::test {
namespace {

using namespace std::string_literals;
using UncalledTextTest = TextTest;

TEST_F(UncalledTextTest, SmallConversions) {
    // Blanks of both kinds go at the ends, an ideographic space inside becomes a plain one, and a
    // text of nothing but blanks ends up empty.
    for (auto [text, trimmed] : {std::pair(u"\u3000 a\u3000b  "s, u"a b"), std::pair(u"  "s, u"")}) {
        CPdlPcl5C::TrimTextSpaces(text);
        EXPECT_EQ(text, trimmed);
    }
    EXPECT_EQ(CPdlPcl5C::CopyCharToWide("a\xE9"), u"a\uFFE9");
    const uint8_t table[] = {1, 2, 3, 0xFF, 0, 0, 0, 1, 0x10};
    // Big-endian words are added, the last one filled up with zeros: 0x010203FF + 0x00000001 +
    // 0x10000000 = 0x11020400. The result has its bytes in reverse order.
    EXPECT_EQ(CPdlPcl5C::CalcTableChecksum(table), 0x00040211u);

    info.nCellHeight = 77;
    EXPECT_EQ(module.GetFontPixelHeight(info), 77);
    // Without a cell height of its own the font falls back on the 100 pixels it was made with.
    info.nCellHeight = 0;
    EXPECT_EQ(module.GetFontPixelHeight(info), 100);
}

TEST_F(UncalledTextTest, TheRasterEstimateGrowsWithTheFontsWidth) {
    TextLine line = Line(u"a");
    const auto estimate = [&] { return module.EstimateTextRasterSize(RunOf(line), font); };
    EXPECT_EQ(estimate(), 2u * 25 * 100 + 500);
    // The first estimate ran while the font had no metrics; emplace creates them, and the access
    // further down relies on that.
    font.metrics.emplace().nMaxWidth = 6;
    info.nOrientation = 1;
    EXPECT_EQ(estimate(), 6u * 7 * 100 + 500);
    font.metrics->nMaxWidth = 1000;
    font.veryWideGlyphs = true;
    EXPECT_EQ(estimate(), 10u * 38 * 100 + 500);
}

TEST_F(UncalledTextTest, PrinterFontCharactersCanBeClippedByTheirImages) {
    UsePrinterFont(PrinterFonts::kCourier);
    Print(u"-");
    TextLine line = Line(u"abcd");
    // One pixel decides on either side of the clip: the starts at 81 and 200 print, those at 80
    // and 201 do not.
    std::ranges::copy(std::initializer_list<Point>{{80, 150}, {81, 150}, {200, 200}, {201, 150}},
                      line.positions.begin());
    devhost::Clip clip({{100, 100, 200, 200}});
    line.record.pClip = &clip;
    module.SendDeviceFontCharsEx(RunOf(line));
    EXPECT_EQ(Finish().Text(), "-bc");
}

TEST_F(UncalledTextTest, TheClipModeGoesByTheFarCornerOfEachGlyph) {
    TextLine line = Line(u"ab");  // corners at 122 and 172
    const std::pair<int32_t, std::optional<TextMode>> cases[] = {
        {172, std::nullopt}, {171, TextMode::kRaster}, {121, TextMode::kHidden}};
    for (const auto& [right, mode] : cases) {
        devhost::Clip clip({{110, 0, right, 200}});
        line.record.pClip = &clip;
        EXPECT_EQ(module.GetTextClipMode(RunOf(line)), mode) << right;
    }
}

TEST_F(UncalledTextTest, UserDefinedCharactersLieInARangeOrBehindTheFontsGlyphs) {
    const auto uses = [&](char16_t code) {
        // The ordinary character in front makes sure that the whole run is searched and not just
        // its start.
        TextLine line = Line(std::u16string{u'\1', code});
        return CPDLInit::UsesPrivateUseCodes(RunOf(line));
    };
    EXPECT_FALSE(uses(0xE000));
    info.chCharset = 129;
    EXPECT_THAT((std::array{uses(0xDFFF), uses(0xE000), uses(0xE0BB), uses(0xE0BC)}),
                ElementsAre(false, true, true, false));

    flags.glyphIndices = 1;
    EXPECT_FALSE(uses(0xE000));
    // The last two bytes are the glyph count of the maxp table, 0x0102. Indices run from 0, so
    // 0x101 is the font's last glyph and 0x102 lies behind it.
    font.outlines = std::make_shared<devhost::Outlines>(devhost::Outlines{{{"maxp", "\0\1\0\0\1\2"s}}, {}});
    EXPECT_FALSE(uses(0x101));
    EXPECT_TRUE(uses(0x102));
    flags.deviceFont = 1;
    EXPECT_FALSE(uses(0x102));
}

}  // namespace
}  // namespace pcl5c::test
