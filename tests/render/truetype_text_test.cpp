/*
 * Gives a font made-up tables and glyph records, prints a few codes with it and reads back what
 * was downloaded: the header, the glyphs and the components they refer to. The fixture and the
 * font share one Outlines object, so a change made before Print is what the module sees. Runs that
 * cannot go as outlines must appear in a bitmap font instead, which shows as glyph format 4 where
 * an outline has 15. Finish ends the job, so each test does its printing first.
 */
#include "render/text_fixture.h"

namespace pcl5c::test {
namespace {

using namespace std::string_literals;

// High byte first, as TrueType files store their numbers; -1 becomes FF FF.
std::string Words(std::initializer_list<int> words) {
    std::string bytes;
    for (const int word : words) bytes += {static_cast<char>(word >> 8), static_cast<char>(word)};
    return bytes;
}

// A glyph record starts with its contour count and the four words of its bounding box. One contour
// makes it a simple glyph, while -1 announces component records behind the box.
const std::string kSimpleGlyph = Words({1, 0, 0, 9, 9, 0x1234});
const std::string kCompositeStart = Words({-1, 0, 0, 9, 9});
// The flag of a component record that says another one follows.
constexpr int kMore = 0x20;

// The codes of the test font are its glyph indices.
class TrueTypeTextTest : public TextTest {
protected:
    TrueTypeTextTest() {
        devmode.dmTTOption = kSubstitutePrinterFonts;
        font.outlines = outlines;
        // 400 glyphs, so that the codes used below, up to 399, are valid indices.
        glyphs.assign(400, kSimpleGlyph);
    }

    // Must stay ahead of glyphs, which is a reference into this object and is initialised in the
    // order of declaration.
    std::shared_ptr<devhost::Outlines> outlines = std::make_shared<devhost::Outlines>();
    std::vector<std::string>& glyphs = outlines->glyphs;
};

TEST_F(TrueTypeTextTest, TheHeaderCarriesTheTablesThatThePrinterNeeds) {
    // The bounding box begins at byte 36 of the table. The header gives its extent: 2000 + 500 =
    // 2500 wide and 900 + 100 = 1000 high.
    const std::string head = std::string(36, 'h') + Words({-500, -100, 2000, 900});
    outlines->tables = {{"OS/2", std::string(32, 'o') + "0123456789"},
                        {"head", head, "HSUM"},
                        {"glyf", "unwanted"},
                        {"maxp", "12345", "MSUM"},
                        {"hmtx", "mtx!", "XSUM"}};
    info.chCharset = 238;
    Print(u"a");

    std::string emptyEntries;
    // Unused directory slots of 16 bytes point at the end of the data, 196. Three tables, these
    // four and gdir make the eight entries announced, so the data starts at 12 + 8 x 16 = 140.
    // head then ends at 184, and the five bytes of maxp are padded to eight, which puts hmtx at
    // 192.
    for (int i = 0; i < 4; ++i) emptyEntries += Words({0, 0, 0, 0, 0, 196, 0, 0});
    const PrintedJob printed = Finish();
    EXPECT_EQ(
        Printable(printed.fonts.at(0)->header),
        Printable(Words({72, 0x1003, 0x0300, 0, 2500, 1000, 1, 0xEE00, 400, 0, 0, 0xE0, 0, 0xF000, 0x0200}) +
                  Words({0, 0, 0, 0, 0xFFFF, 0, 0, 0, 0}) + "Sample" + std::string(10, '\0') +
                  Words({2048, 0, 0, 0x0100}) +                         //
                  "GC" + Words({0, 12, 0, 0xFFFF, 1, 0, 0xFF, 0x20}) +  //
                  "PA" + Words({0, 10}) + "0123456789" +                //
                  "GT" + Words({0, 196, 1, 0, 8, 64, 2, 32}) +          //
                  "headHSUM" + Words({0, 140, 0, 44}) +                 //
                  "maxpMSUM" + Words({0, 184, 0, 5}) +                  //
                  "hmtxXSUM" + Words({0, 192, 0, 4}) + emptyEntries + "gdir" + std::string(12, '\0') + head +
                  "12345\0\0\0mtx!"s + Words({0xFFFF, 0, 0})));
    EXPECT_EQ(CPdlPcl5C::GetTrueTypeHeaderSize(font), 118u + 196u);
    // The size of 16 counts itself, the glyph index and the 12 bytes of the record. The final byte
    // brings the sum from the size onward to a multiple of 256: 202 + 0x36 = 256.
    EXPECT_EQ(printed.Escapes("(sW").at(0).data, Words({0x0F00, 0x020F, 16, 'a'}) + kSimpleGlyph + "\0\x36"s);
}

TEST_F(TrueTypeTextTest, ShortTablesAndALyingDirectoryStillGiveAWholeHeader) {
    // One byte short of the 44 that hold the bounding box, as OS/2 is one short of the 42 that its
    // last field needs. Both fields are then sent as zeros.
    outlines->tables = {{"head", std::string(43, '\x7F')},
                        {"OS/2", std::string(41, 'o')},
                        {"cvt ", "1234", "CSUM", UINT32_MAX},
                        {"prep", "12345678", "PSUM", 2}};
    // More tables than the header has slots for; gdir must still stand in the eighth entry, at 12
    // + 7 x 16 = 124.
    outlines->tables.resize(12, {"fpgm", ""});
    Print(u"a");
    const DownloadedFont sent = *Finish().fonts.at(0);
    EXPECT_EQ(sent.header.substr(8, 4), Words({0, 0}));
    EXPECT_EQ(sent.segments.at("PA"), std::string(10, '\0'));
    EXPECT_EQ(sent.segments.at("GT").substr(140 + 44), "123412\0\0"s);
    EXPECT_EQ(sent.segments.at("GT").substr(124, 4), "gdir");
}

TEST_F(TrueTypeTextTest, OneDownloadOfARealFontServesEverySize) {
    devhost::UseInstalledFont(font);
    const std::u16string_view text = u"\u00E9t\u00E9 \u03A9";
    Print(text);
    // Outlines scale, so a new size needs a new selection but no second download.
    info.fPointSize = 30;
    EXPECT_THAT(Print(text), HasSubstr("\x1B(s1p30v0s0B"));

    const PrintedJob printed = Finish();
    ASSERT_EQ(printed.fonts.size(), 1u);
    EXPECT_EQ(printed.fonts[0]->glyphs.size(), 4u);
    const std::vector<std::string>& real = font.outlines->glyphs;
    for (size_t i = 0; i < 2 * text.size(); ++i) {
        const DownloadedGlyph& sent = printed.pages.at(0).characters.at(i).Glyph();
        EXPECT_EQ(sent.glyph_index, font.glyphIndexOf(text[i % text.size()]));
        EXPECT_EQ(sent.data, real.at(sent.glyph_index));
    }
    // The accented letter is a composite, so the plain e that it is built on must have gone along
    // as a component.
    EXPECT_EQ(printed.fonts[0]->components.at(0).data, real.at(font.glyphIndexOf(u'e')));
}

TEST_F(TrueTypeTextTest, ComponentsFollowTheirGlyphDepthFirst) {
    // The flags decide how long a record is: word arguments, one scale, two scales or a matrix add
    // different numbers of words. A wrong step would read the next index from the wrong place.
    glyphs['a'] = kCompositeStart + Words({kMore | 0x01,
                                           1,
                                           0,
                                           0,  // word arguments
                                           kMore | 0x08,
                                           2,
                                           0,
                                           0,  // one scale
                                           kMore | 0x40,
                                           3,
                                           0,
                                           0,
                                           0,  // two scales
                                           kMore | 0x80,
                                           4,
                                           0,
                                           0,
                                           0,
                                           0,
                                           0,  // a matrix
                                           0,
                                           1,
                                           0});
    glyphs[2] = kCompositeStart + Words({kMore, 5, 0, 0, 6, 0});
    // An empty component has nothing to send, so 3 is missing from the list below.
    glyphs[3].clear();
    Print(u"aa");
    const PrintedJob printed = Finish();
    std::vector<int> sent;
    for (const DownloadedGlyph& component : printed.fonts.at(0)->components)
        sent.push_back(component.glyph_index);
    // 2 is followed by its own parts 5 and 6 before 4 comes. 1 goes out twice because the glyph
    // names it twice, and the second "a" adds nothing.
    EXPECT_THAT(sent, ElementsAre(1, 2, 5, 6, 4, 1));
}

TEST_F(TrueTypeTextTest, ARunWithAGlyphThatCannotBeSentPrintsInABitmapFont) {
    // A chain of 199 links, each glyph naming the next.
    for (int i = 200; i < 399; ++i) glyphs[i] = kCompositeStart + Words({0, i + 1, 0});
    // Here each glyph names its successor twice, so the number of paths doubles at every step. A
    // search limited in depth alone would take about 2 to the power 39 visits.
    for (int i = 1; i < 40; ++i) glyphs[i] = kCompositeStart + Words({kMore, i + 1, 0, 0, i + 1, 0});
    glyphs[50].resize(65526);
    const struct {
        const char* what;
        std::string glyph;
        int format;
    } cases[] = {{"empty", "", 15},
                 {"one byte", "\xFF", 15},
                 {"largest", std::string(65525, '\1'), 15},
                 {"too large", std::string(65526, '\1'), 4},
                 {"component too large", kCompositeStart + Words({0, 50, 0}), 4},
                 {"contains itself", kCompositeStart + Words({0, 'x', 0}), 4},
                 {"deep", kCompositeStart + Words({0, 200, 0}), 4},
                 {"fans out", kCompositeStart + Words({0, 1, 0}), 4},
                 {"no records", Words({-1}), 4},
                 {"record cut short", kCompositeStart + Words({0x80, 'a', 0, 0}), 4},
                 {"last record missing", kCompositeStart + Words({kMore, 'a', 0}), 4}};
    for (const auto& row : cases) {
        glyphs['x'] = row.glyph;
        // A new key makes this a font the module has not met, so the changed glyph is not taken
        // for one the printer already holds.
        ++info.dwFontKey;
        Print(u"ax");
    }
    TextLine withoutIndices = Line(u"a");
    // The codes alone are no glyph numbers, so this line has to go out as bitmaps.
    withoutIndices.record.pGlyphIndices = nullptr;
    Print(withoutIndices);

    const std::vector<PrintedCharacter> characters = Finish().pages.at(0).characters;
    ASSERT_EQ(characters.size(), 2 * std::size(cases) + 1);
    for (size_t i = 0; i + 1 < characters.size(); ++i) {
        // Both letters of a row are checked, since a glyph that cannot be sent takes the good "a"
        // next to it along into the bitmap font.
        EXPECT_EQ(characters[i].Glyph().format, cases[i / 2].format) << cases[i / 2].what;
    }
    EXPECT_EQ(characters.back().Glyph().format, 4);
}

// The first run loads 30 glyphs of 60000 bytes. The second begins with a glyph that is already
// held, and the four new ones behind it push the font out of memory. The module must then send the
// font and that first glyph once more, or "d" would refer to something deleted.
TEST_F(TrueTypeTextTest, AFontThatEvictsItselfIsSentAgain) {
    std::u16string text;
    for (char16_t code = 100; code < 130; ++code) {
        text += code;
        glyphs[code].resize(60000);
    }
    for (char16_t code = 1; code < 5; ++code) glyphs[code].resize(60000);
    Print(text);
    Print(u"d\1\2\3\4");

    const PrintedJob printed = Finish();
    ASSERT_EQ(printed.fonts.size(), 2u);
    EXPECT_EQ(printed.pages.at(0).characters.at(30).Glyph().glyph_index, 'd');
}

TEST_F(TrueTypeTextTest, AFontWithoutTablesPrintsNothing) {
    font.outlines = nullptr;
    EXPECT_EQ(Print(u"a"), "");
}

}  // namespace
}  // namespace pcl5c::test
