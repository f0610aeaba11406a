/*
 * Checks text printed with downloaded bitmap fonts: font header, glyph blocks, eviction, and the
 * fallback to rasters. A test gives the host's font its images and prints runs, then Finish reads
 * the output back into pages, characters and fonts. The results are compared with the host's own
 * images, so the encoding in between may differ as long as the dots agree. Glyphs sent once are
 * not sent again, which is why several tests use fresh codes.
 */
#include "render/text_fixture.h"

namespace pcl5c::test {
namespace {

using namespace std::string_literals;

class BitmapFontTextTest : public TextTest {
protected:
    // The blocks that carry one glyph.
    std::vector<std::string> BlocksOf(const GlyphImage& image) {
        font.SetGlyph(m_nextCode, image);
        std::vector<std::string> blocks;
        for (const Token& block : ReadStream(Print({&m_nextCode, 1})).Escapes("(sW"))
            blocks.push_back(block.data);
        // A fresh code for each call: a glyph the printer already has would bring no blocks at
        // all.
        ++m_nextCode;
        return blocks;
    }

private:
    char16_t m_nextCode = u'A';
};

void ExpectSameImage(const DownloadedGlyph& sent, const GlyphImage& image) {
    EXPECT_EQ((Size{sent.width, sent.height}), image.info.size);
    // The sent top counts upwards from the baseline and the host's origin downwards, hence the
    // sign.
    EXPECT_EQ((Point{sent.left, -sent.top}), image.info.origin);
    EXPECT_TRUE(sent.data == BitsOf(image));
}

TEST_F(BitmapFontTextTest, TheHeaderDescribesTheFont) {
    info.pwszFaceName = u"A name of many letters";
    info.chCharset = 238;
    Print(u"a");
    const std::string header = Finish().fonts.at(0)->header;  // the reader checks the last byte, the checksum
    // The s suffix keeps the zero bytes in the literals; without it the text would end at the
    // first. The face name is cut to 16 characters.
    EXPECT_EQ(Printable(header.substr(0, 89)),
              Printable("\0\x48\x10\3\3\0\0\0\0\x32\0\x64\0\1\0\xEE\0\x32\0\0\0\0\0\xE0\0\0\xF0\0\2"s +
                        std::string(9, '\0') + "\xFF\xFF" + std::string(8, '\0') + "A name of many l" +
                        std::string(6, '\0') + "\xFE\0BR\0\0\0\4\2\x58\2\x58\xFF\xFF\0\0\0\0\0"s));
}

TEST_F(BitmapFontTextTest, ThePrinterGetsTheHostsGlyphsAndEachOnlyOnce) {
    devhost::UseInstalledFont(font);
    const std::u16string_view text = u"\u00C5ngstr\u00F6m \u0141\u00F3d\u017A g";
    Print(u"gn");
    TextLine line = Line(text);
    Print(line);
    EXPECT_THAT(Print(line), ::testing::Not(HasSubstr("\x1B(")));

    const PrintedJob printed = Finish();
    EXPECT_EQ(printed.fonts.size(), 1u);
    // The line has 15 characters, but "g" and the space occur twice, which leaves 13 glyphs. "gn"
    // was printed first, so the line starts at index 2.
    EXPECT_EQ(printed.Escapes("(sW").size(), 13u);
    for (size_t i = 0; i < text.size(); ++i) {
        const PrintedCharacter& character = printed.pages.at(0).characters.at(2 + i);
        ExpectSameImage(character.Glyph(), font.FindGlyph(text[i])->Image());
        EXPECT_EQ(character.state.cursor, (Position{1.0 * line.positions[i].x, 200}));
    }
}

TEST_F(BitmapFontTextTest, RunLengthsAreUsedWhenTheyAreShorter) {
    // A row is coded as a repeat count and then white and black runs in turn. 0xFF stands for 256
    // equal rows and 0x2B for 44 more, 300 in all; each has 0 white, 3 black and 5 white dots.
    EXPECT_THAT(BlocksOf(DrawGlyph({8, 300}, [](int x, int) { return x < 3; }, {-2, -300})),
                ElementsAre("\4\0\x0E\2\0\0\xFF\xFE\1\x2C\0\x08\1\x2C\0\0"s + "\xFF\0\3\5\x2B\0\3\5"s));
    // A run above 255 is split by an empty run of the other colour: 255 white, 0 black, 45 white
    // make 300.
    EXPECT_EQ(BlocksOf(DrawGlyph({555, 1}, [](int x, int) { return x >= 300; })).at(0).substr(16),
              "\0\xFF\0\x2D\xFF"s);
    EXPECT_THAT(BlocksOf(DrawGlyph({8, 2}, [](int x, int y) { return (x + y) % 2 == 0; })),
                ElementsAre("\4\0\x0E\1\0\0\0\0\0\0\0\x08\0\2\0\0\xAA\x55"s));
    // Two bytes either way.
    EXPECT_EQ(BlocksOf(GlyphImage({8, 2})).at(0).at(3), 1);
}

TEST_F(BitmapFontTextTest, ALargeCharacterGoesInBlocksUpToTheLimitOfAFont) {
    const GlyphImage large = Noise({16 * 8, 2499});  // 40000 bytes with the header
    const std::vector<std::string> blocks = BlocksOf(large);
    ASSERT_EQ(blocks.size(), 2u);
    // The first block is full at 32767 bytes. The other 7233 follow after a header of 2 bytes.
    EXPECT_EQ(std::pair(blocks[0].size(), blocks[1].size()), std::pair(size_t{32767}, size_t{7235}));
    EXPECT_EQ(blocks[1].substr(0, 2), "\4\1");
    // 32751 bytes and the header of 16 just fill one block.
    EXPECT_EQ(BlocksOf(Noise({8, 32751})).size(), 1u);
    EXPECT_EQ(BlocksOf(Noise({130 * 8, 500})).size(), 2u);
    // One byte above the 65000 that still went as a character. It turns the whole run into
    // rasters, "y" included.
    font.SetGlyph(u'z', Noise({141 * 8, 461}));  // 65001 bytes
    Print(u"yz");

    const PrintedPage page = Finish().pages.at(0);
    ExpectSameImage(page.characters.at(0).Glyph(), large);
    EXPECT_EQ(page.characters.size(), 3u);
    EXPECT_EQ(page.rasters.size(), 2u);
}

TEST_F(BitmapFontTextTest, GlyphsFollowTheScaleAndTheTurnOfTheLayout) {
    const GlyphImage image = Noise({10, 6}, 1, {3, -5});
    font.SetGlyph(u'a', image);
    font.SetGlyph(u'b', image);
    host.scale = {.dwScaleFlags = {.scaled = 1, .host1 = 0, .rotated = 0, .host3 = 0}, .fScale = 2};
    Print(u"a");
    // fScale is still 2 but must not count, as the scaled flag is off.
    host.scale.dwScaleFlags = {.scaled = 0, .host1 = 0, .rotated = 1, .host3 = 0};
    Print(u"b");

    const PrintedPage page = Finish().pages.at(0);
    ExpectSameImage(page.characters.at(0).Glyph(),
                    DrawGlyph({20, 12}, [&](int x, int y) { return image.IsBlack(x / 2, y / 2); }, {6, -10}));
    // A clockwise quarter turn: the bottom row, 5, becomes column 0, and the old left edge, 3,
    // becomes the top.
    ExpectSameImage(page.characters.at(1).Glyph(),
                    DrawGlyph({6, 10}, [&](int x, int y) { return image.IsBlack(y, 5 - x); }, {-1, 3}));
}

TEST_F(BitmapFontTextTest, EveryCharacterIsRightThroughEvictionAndInASecondDocument) {
    font.render = [](uint16_t code) { return Noise({480, 500}, code); };  // ten are 300 kB
    const std::u16string_view text = u"abcdefghij";
    for (const uint32_t key : {1, 2, 3, 4, 5, 6, 7, 8, 1, 8}) {
        info.dwFontKey = key;
        Print(text);
    }
    // Eight fonts and the return of font 1 make nine downloads. Three deletions leave six in the
    // printer, font 8 among them, so its second use sends nothing. The new document sends it
    // again, the tenth.
    EXPECT_THAT(Finish().EscapeValues("*cF"), ElementsAre(2, 2, 2));
    Start();
    Print(text);

    const PrintedJob printed = Finish();
    EXPECT_EQ(printed.fonts.size(), 10u);
    size_t count = 0;
    for (const PrintedPage& page : printed.pages) {
        for (const PrintedCharacter& character : page.characters) {
            ExpectSameImage(character.Glyph(), font.FindGlyph(text[count++ % text.size()])->Image());
        }
    }
    EXPECT_EQ(count, 110u);
}

TEST_F(BitmapFontTextTest, CodesThatAFontCannotTellApartPrintAsRasters) {
    Print(u"a\uFFFF");
    flags.glyphIndices = 1;
    // 28671 is the last glyph index that goes into a font; 28672 sends its whole run as rasters.
    const std::u16string indices = {0, 28671};
    Print(indices);
    Print(std::u16string{0, 28672});

    const PrintedPage page = Finish().pages.at(0);
    EXPECT_EQ(page.rasters.size(), 4u);
    ASSERT_EQ(page.characters.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        ExpectSameImage(page.characters[i].Glyph(), font.FindGlyph(indices[i])->Image());
}

TEST_F(BitmapFontTextTest, AMissingOrImpossibleImageDropsTheRunAndACodeZeroOnlyItself) {
    GlyphImage impossible;
    // The sizes are negative, too large to multiply in 32 bits, and too large to be a glyph. Each
    // drops the "a" beside it as well.
    for (const Size size : {Size{-1, 8}, Size{INT32_MAX, INT32_MAX}, Size{65535, 65535}}) {
        impossible.info.size = size;
        font.SetGlyph(u'x', impossible);
        EXPECT_EQ(Print(u"ax"), "");
    }
    EXPECT_EQ(Print(u"\0a"s), "");
    Print(u"a\0b"s);
    font.render = nullptr;
    EXPECT_EQ(Print(u"ay"), "");

    const PrintedPage page = Finish().pages.at(0);
    ASSERT_EQ(page.characters.size(), 2u);
    EXPECT_EQ(page.characters[1].state.cursor, (Position{200, 200}));
}

TEST_F(BitmapFontTextTest, TheHostMayKeepTheStartOnThePage) {
    EXPECT_THAT(Print(u"a", {-5, 200}), HasSubstr("\x1B*p-5x200Y"));
    priv.dClampTextStart = 0.5;
    EXPECT_THAT(Print(u"a", {-5, 200}), HasSubstr("\x1B*p0x200Y"));
}

}  // namespace
}  // namespace pcl5c::test
