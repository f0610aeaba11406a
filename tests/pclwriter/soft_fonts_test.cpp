#include <cmath>
#include <set>

#include "pclwriter/writer_test.h"

namespace pcl5c::test {
namespace {

class SoftFonts : public WriterTest {
protected:
    uint32_t IdOf(const FontInfo& font) { return w.GetPclFontId(w.FindOrAddFont(font)); }
    std::string BytesOf(const FontInfo& font, char16_t code) {
        return std::string(w.GetDeviceCharCode(&w.FindOrAddFont(font), code).View());
    }

    FontInfo a = BitmapFont(1);
    FontInfo b = BitmapFont(2);
    FontInfo c = BitmapFont(3);
};

TEST_F(SoftFonts, OnlyWhatThePrinterLacksIsDownloaded) {
    Download(a, u"xyx");
    EXPECT_EQ(Sent(), "~*c16384D~)s1Wh~*c16384D~(16384X~*c32801E~(s1Wc~*c32802E~(s1Wc");
    Download(b, u"x");
    w.SendHPGL_IN();
    w.LeaveHPGL();
    Sent();
    EXPECT_EQ(w.ListMissingGlyphs(a, u"yz\0zw"s), (std::vector<MissingGlyph>{{u'z', 1}, {u'w', 4}}));
    EXPECT_EQ(w.CountMissingGlyphs(a, u"yz\0zw"s), 2U);
    Download(a, u"yz");
    EXPECT_EQ(Sent(), "~*c16384D~(16384X~*c32803E~(s1Wc");
    w.SendReset();
    EXPECT_FALSE(w.IsFontDownloaded(a));
    EXPECT_EQ(w.CountMissingGlyphs(a, u"xyz"), 3U);
}

TEST_F(SoftFonts, FurtherBlocksKeepTheCodeAndComponentsTakeNone) {
    Download(a, u"");
    w.SelectSoftFont(a);
    Sent();
    w.BeginCharDownload(u'x', Bytes{'1'}, false);
    w.BeginCharDownload(u'x', Bytes{'2'}, true);
    w.BeginCharDownload(kComponentCharCode, Bytes{'3'}, false);
    w.SendDeleteFont(w.FindOrAddFont(b));
    w.BeginCharDownload(u'y', Bytes{'4'}, false);
    EXPECT_EQ(Sent(), "~*c32801E~(s1W1~*c32801E~(s1W2~*c65535E~(s1W3~*c16385d2f16384d32802E~(s1W4");
    EXPECT_TRUE(w.IsGlyphInCurrentFont(u'y'));
    EXPECT_FALSE(w.IsGlyphInCurrentFont(u'z'));
}

TEST_F(SoftFonts, CharactersOfEveryPageAreNumberedInOrder) {
    std::u16string text;
    for (int high = 0; high < 256; ++high) text += static_cast<char16_t>(high << 8 | 1);
    Download(a, text);
    EXPECT_EQ(BytesOf(a, 0x0001), "\x80\x21");
    EXPECT_EQ(BytesOf(a, 0xFE01), "\x81\x3F");
    EXPECT_EQ(BytesOf(a, 0xFF01), "\x81\x41");  // number 256 is left out
}

TEST_F(SoftFonts, GlyphIndicesNeverShareTheirBytes) {
    a.dwFontFlags.glyphIndices = 1;
    const std::u16string glyphs = {0, 225, 28673, 3585, 28671, 59808, 28670};
    Download(a, glyphs);
    EXPECT_EQ(BytesOf(a, 0), "\x80\x20");
    EXPECT_EQ(BytesOf(a, 225), "\x81\x21");
    EXPECT_EQ(BytesOf(a, 28673), "\x90\x21");
    std::set<std::string> taken = {"\xFF\xFF"};
    for (const char16_t glyph : glyphs) {
        EXPECT_TRUE(taken.insert(BytesOf(a, glyph)).second) << int{glyph};
        EXPECT_GE(uint8_t(BytesOf(a, glyph)[0]), 0x80) << int{glyph};
    }
}

TEST_F(SoftFonts, AFullFontRefusesFurtherCharacters) {
    std::u16string text;
    for (char16_t code = 1; code < 30000; ++code) text += code;
    Download(a, text);
    // 28670 numbers, less the 111 that are multiples of 256.
    EXPECT_EQ(w.CountMissingGlyphs(a, text), 29999U - 28559U);
    EXPECT_EQ(BytesOf(a, 29999), "\x80\x20");
}

TEST_F(SoftFonts, FontsAreToldApartByWhatShapesTheirGlyphs) {
    struct Case {
        void (*change)(FontInfo&);
        bool sameBitmap;
        bool sameOutline;
    };
    const Case cases[] = {{[](FontInfo& f) { f.pwszAltName = u"SaMPle"; }, false, false},
                          {[](FontInfo& f) { f.pwszStyleName = u"B"; }, false, false},
                          {[](FontInfo& f) { f.pwszStyleName = u""; }, true, true},
                          {[](FontInfo& f) { f.dwFontKey = 9; }, false, false},
                          {[](FontInfo& f) { f.dwFontFlags.glyphIndices = 1; }, false, false},
                          {[](FontInfo& f) { f.fPointSize = NAN; }, false, true},
                          {[](FontInfo& f) { f.fTransform[5] = 1; }, false, true},
                          {[](FontInfo& f) { f.dwFontFlags.bold = 1; }, false, true},
                          {[](FontInfo& f) { f.dwDeviceFont = 4; }, true, true}};
    for (const Case& test : cases) {
        for (const bool bitmap : {true, false}) {
            w.SetFontOrientationFlags(a, bitmap);
            FontInfo other = a;
            test.change(other);
            const uint32_t id = IdOf(other);
            EXPECT_EQ(id == IdOf(a), bitmap ? test.sameBitmap : test.sameOutline) << &test - cases;
            EXPECT_EQ(id, IdOf(other));
        }
    }
}

TEST_F(SoftFonts, TheBudgetEvictsTheOldestFirstAndTheCurrentLast) {
    for (const FontInfo& font : {a, b, c}) Download(font, u"x", 29999);
    w.SelectFont(a, 10, 0, 0, 0);
    w.FindOrAddFont(b);
    Sent();
    w.ReserveFontMemory(1980000 - 90000);
    EXPECT_EQ(Sent(), "");
    w.ReserveFontMemory(1980000 - 89999);
    EXPECT_EQ(Sent(), "~*c16386d2F");
    w.ReserveFontMemory(UINT64_MAX);
    EXPECT_EQ(Sent(), "~*c16385d2f16384d2F");
    EXPECT_EQ(w.CountMissingGlyphs(a, u"x"), 1U);
    EXPECT_TRUE(w.SelectFont(a, 10, 0, 0, 0));
}

TEST_F(SoftFonts, AFullCacheEvictsAndIdsComeRoundPastThoseInUse) {
    Download(a, u"x");
    Download(b, u"x");
    w.SelectFont(a, 10, 0, 0, 0);
    Sent();
    for (uint32_t key = 10; key < 10 + 255; ++key) IdOf(BitmapFont(key));
    EXPECT_EQ(Sent(), "");
    EXPECT_EQ(IdOf(c), 16384U + 257);
    EXPECT_EQ(Sent(), "~*c16385d2F");
    // From here on the records that make room hold nothing in the printer.
    for (uint32_t id = 16384 + 258; id <= 32767; ++id) ASSERT_EQ(IdOf(BitmapFont(id)), id);
    EXPECT_EQ(IdOf(b), 16385U);
    EXPECT_EQ(Sent(), "");
    EXPECT_TRUE(w.IsFontDownloaded(a));
}

TEST_F(SoftFonts, ADownloadTakesTheSelectionFromTheCurrentFont) {
    Download(a, u"x");
    w.SelectFont(a, 10, 0, 0, 0);
    Download(a, u"y");
    EXPECT_FALSE(w.SelectFont(a, 10, 0, 0, 0));
    Download(b, u"x");
    EXPECT_TRUE(w.SelectFont(a, 10, 0, 0, 0));
}

TEST_F(SoftFonts, TheyCanBeQueriedInPlaceAndClearedAtOnce) {
    Download(a, u"x");
    Download(b, u"x");
    std::u16string text = u"zxzy";
    EXPECT_EQ(w.IsGlyphDownloaded(a, text), 2U);
    EXPECT_EQ(text, u"zy");
    Sent();
    EXPECT_TRUE(w.ClearFonts(true));
    EXPECT_FALSE(w.ClearFonts(true));
    EXPECT_EQ(Sent(), "~*c16384d2f16385d2F");

    CSoftFont font;
    for (const char16_t code : {u'\xFFFF', u'\x0108', u'\x0007'}) font.MarkGlyph(code, 1);
    EXPECT_EQ(font.EnumCodes(), u"\x0007\x0108\xFFFF");
}

}  // namespace
}  // namespace pcl5c::test
