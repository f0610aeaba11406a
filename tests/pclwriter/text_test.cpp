#include "pclwriter/writer_test.h"
#include "support/printed_job.h"

namespace pcl5c::test {
namespace {

// Font 2 is vertical.
struct TwoPrinterFonts final : CHostDeviceFontList {
    uint16_t GetCount() override { return 2; }
    const CHostDeviceFontRecord* GetFontRecord(uint32_t) override { return nullptr; }
    const char16_t* GetStyleName(uint32_t) override { return nullptr; }
    const char16_t* GetFamilyName(uint32_t index) override { return index == 1 ? u"@Upright" : nullptr; }
    uint16_t GetTypeface(uint32_t index) override { return 4100 + index; }
    const uint16_t* GetCodeTable(uint32_t) override { return nullptr; }
};

class Text : public WriterTest {
protected:
    Text() { settings.deviceFonts = &fonts; }

    static FontInfo PrinterFont(uint32_t number, uint8_t charset = 0, int32_t escapement = 0) {
        FontInfo font = {};
        font.dwFontFlags.deviceFont = 1;
        font.dwDeviceFont = number;
        font.chCharset = charset;
        font.nEscapement = escapement;
        return font;
    }

    std::string Select(const FontInfo& font, uint16_t height = 10) {
        w.SelectFont(font, height, 629, 1, 3);
        return Sent();
    }

    TwoPrinterFonts fonts;
    const Points places = {{0, 0}, {10, 5}, {20, 5}};
};

TEST_F(Text, APrinterFontIsSelectedByItsCharacteristics) {
    FontInfo font = PrinterFont(1);
    EXPECT_EQ(Select(font), "~(s1p10v1s3B~&t0P~(19U~(s4100T");
    EXPECT_EQ(Select(font), "");
    font.bPitchFamily = kFixedPitchFamily;
    EXPECT_EQ(Select(font, 16), "~(s0p8.750000h1s3B~&t0P~(19U~(s4100T");
    EXPECT_EQ(Select(font, 0), "~(s0p140h1s3B~&t0P~(19U~(s4100T");
    font.chCharset = 178;
    EXPECT_EQ(Select(font, 200), "~(s0p1h1s3B~&t0P~(0B~(s4100T");
    EXPECT_EQ(Select(PrinterFont(2, kCharsetShiftJis, -900)), "~(s0p10v1s3B~&t31P~(19U~(s4101T");
    EXPECT_EQ(Select(PrinterFont(3, 134)), "~(s1p10v1s3B~&t21P~(19U");  // beyond the host's list
}

TEST_F(Text, ASoftFontIsSelectedByItsId) {
    FontInfo font = BitmapFont(1);
    font.chCharset = kCharsetShiftJis;
    devmode.dmTTOption = 2;
    EXPECT_EQ(Select(font), "~&t38P~(19U~(16384X");
    devmode.dmTTOption = 3;
    EXPECT_EQ(Select(font, 11), "~(s0p11v1s3B~&t38P~(19U~(16384X");
}

TEST_F(Text, ASymbolSetCodeNeverSelectsAFont) {
    for (const uint16_t code : {0, 128, 24, 3 * 32 + 24, 255, 222}) w.SelectSymbolSet(code);
    EXPECT_EQ(Flushed(), "~(0@~(4@~(6^");
}

TEST_F(Text, CharactersArePlacedOneByOneInTheFontsCodePage) {
    w.SendRotatedText(u"no font", places);
    EXPECT_EQ(Sent(), "");
    Select(PrinterFont(1, 204));
    w.SendRotatedText(u"a\u0416cd", places);
    EXPECT_EQ(Sent(), "a~*p10x5Y\x86~*p20x5Ycd");
    Select(PrinterFont(2, 2));
    w.SendRotatedText(u"\uF041\uF01B\f", places);
    EXPECT_EQ(Sent(), "A~*p10x5Y~*p20x5Y");
}

TEST_F(Text, PclTextLeavesHpglFirst) {
    Select(PrinterFont(1));
    const std::function<void()> senders[] = {[&] { w.SendRotatedText(u"a", {}); },
                                             [&] { w.SendHPGLLabel(u"a"); }, [&] { w.ConvertText(u"a"); }};
    for (const auto& send : senders) {
        w.SendHPGL_EP();
        send();
        EXPECT_EQ(Flushed(), "~%1BEP;~%1Aa");
    }
}

TEST_F(Text, JapaneseFontsTurnThroughThePrintDirection) {
    for (const auto& [escapement, direction] : {std::pair{900, "90"}, {-900, "270"}, {-1800, "180"}}) {
        Select(PrinterFont(1, kCharsetShiftJis, escapement));
        w.LeaveHPGL();
        Sent();
        w.SendRotatedText(u"\u3042", {});
        EXPECT_EQ(Sent(), "~&a"s + direction + "P\x82\xA0~&a0P");
    }
}

TEST_F(Text, TheVerticalPathEndsWithTheNextHorizontalRun) {
    Select(PrinterFont(2, kCharsetShiftJis));
    w.SendRotatedText(u"ab", places);
    EXPECT_EQ(Sent(), "~&c-1Ta~*p10x5Yb");
    StartInHpgl();
    Select(PrinterFont(1));
    w.SendRotatedText(u"c", places);
    w.SendRotatedText(u"d", places);
    EXPECT_EQ(Sent(), "~&c0Tcd");
}

TEST_F(Text, ATurnedPrinterFontPrintsAsLabels) {
    FontInfo font = PrinterFont(1, 0, 300);
    font.fTransform[0] = 0.75F;
    font.fTransform[1] = 0.5F;
    font.dwFontFlags.bold = 1;
    EXPECT_EQ(Select(font),
              "~(s1p10v1s3B~&t0P~(19U~(s4100T~%1BSD1,629,2,1,4,10,5,0,6,3,7,4100DI0.750000,-0.500000;");
    w.SendRotatedText(u"ab", places);
    EXPECT_EQ(Sent(), "IW;LBa\3;PA10,5;LBb\3;");
    w.SendHPGLLabel(u"a\3");
    w.SendHPGLLabel(u"b");
    EXPECT_EQ(Sent(), "DT\4;LBa\3\4;DT;LBb\3;");
}

TEST_F(Text, NoTextEndsItsLabelEarly) {
    std::u16string everyByte;
    for (char16_t code = 0; code < 256; ++code) everyByte += code;
    w.SelectFont(PrinterFont(1, 2, 300), 10, 629, 0, 0);
    w.SendRotatedText(
        u"\3"
        "0\3",
        places);
    w.SendRotatedText(u"0", places);
    w.SendHPGLLabel(u"\3\4\5\6\7\b\t");
    w.SendHPGLLabel(everyByte);
    w.CloseCommand();
    const TokenStream stream = ReadStream(host.output);
    ASSERT_EQ(stream.error, "");
    std::vector<std::string> labels;
    for (const Token& token : stream.tokens) {
        if (token.name == "LB") labels.push_back(token.text);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"\3", "0", "\3", "0", "\3\4\5\6\7\b\t",
                                                Narrow(everyByte.erase(0x1B, 1).erase(3, 1))}));
}

TEST_F(Text, RawTextOfAnyLengthPassesWhole) {
    system.oemCodePage = 65001;
    const std::u16string start(61, u'a');
    w.ConvertText(start + u"\U0001F600" + std::u16string(70000, u'b'));
    EXPECT_TRUE(Flushed() == Narrow(start) + "\xF0\x9F\x98\x80" + std::string(70000, 'b'));
    w.SendHPGLLabel(std::u16string(70000, u'\u20AC'));
    EXPECT_TRUE(Flushed() == std::string(70000, '\x80'));
}

}  // namespace
}  // namespace pcl5c::test
