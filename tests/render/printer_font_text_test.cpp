/*
 * Prints text in the printer's own fonts and checks both the raw commands and the characters
 * parsed back from them. A test picks a font by number, adjusts the shared info and flags, prints
 * one or more lines and then calls Finish to read the page. The cases cover font selection, mask
 * operations, clipping, turned text, Shift JIS codes, and the style and weight taken from metric
 * files.
 */
#include "render/text_fixture.h"

namespace pcl5c::test {
namespace {

using PrinterFontTextTest = TextTest;

std::string TextOf(const PrintedPage& page) {
    std::string text;
    for (const PrintedCharacter& character : page.characters) text += static_cast<char>(character.code);
    return text;
}

TEST_F(PrinterFontTextTest, SelectsTheFontOnceAndPlacesEveryCharacter) {
    UsePrinterFont(PrinterFonts::kHelvetica + 3);
    flags.bold = flags.italicFace = 1;
    EXPECT_THAT(Print(u"a\u00E9"), ::testing::EndsWith("\x1B(s1p12v1s3B\x1B&t0P\x1B(19U\x1B(s24580T"
                                                       "\x1B*p100x200Ya\x1B*p150x200Y\xE9"));
    // The font is still the current one, so no selection may be sent a second time.
    EXPECT_THAT(Print(u"b"), ::testing::Not(HasSubstr("\x1B(")));

    UsePrinterFont(PrinterFonts::kCourier);
    flags.bold = flags.italicFace = 0;
    info.fPointSize = 13.5F;
    EXPECT_THAT(Print(u"c"), HasSubstr("\x1B(s0p10h0s0B"));
    // The literal is split because b and c are hex digits and would otherwise be read as part of
    // the escape before them.
    EXPECT_EQ(TextOf(Finish().pages.at(0)),
              "a\xE9"
              "bc");
}

TEST_F(PrinterFontTextTest, TheMaskOperationLastsForItsRunAlone) {
    UsePrinterFont(PrinterFonts::kCourier);
    TextLine line = Line(u"a");
    // The byte 0xA8 in this code is the 168 expected below. The last operation in the job must be
    // 184 again, or later text would be drawn with this line's operation.
    line.record.dwRop = 0x00A803A9;
    Print(line);
    const PrintedJob printed = Finish();
    const PrintState state = printed.pages.at(0).characters.at(0).state;
    EXPECT_EQ(std::tuple(state.source_transparency, state.pattern_transparency, state.logical_operation),
              std::tuple(0, 0, 168));
    EXPECT_EQ(printed.EscapeValues("*lO").back(), 184);
    EXPECT_EQ(printed.EscapeValues("*vN").back(), 1);
}

TEST_F(PrinterFontTextTest, ACharacterIsClippedByTheCentreOfItsCell) {
    UsePrinterFont(PrinterFonts::kCourier);
    TextLine line = Line(u"abcdefgh");
    // Centres lie 25 pixels to the right and 50 up. The last pixels inside the clip are 199.
    std::ranges::copy(
        std::initializer_list<Point>{
            {175, 200}, {176, 200}, {-1, 200}, {0, 200}, {100, 149}, {100, 148}, {100, 250}, {100, 251}},
        line.positions.begin());
    // One pixel beyond the clip is tolerated. The centre of a is at 175 + 25 = 200 and prints,
    // that of b at 201 does not; e at 149 - 50 = 99 stays and f at 98 goes; g at 200 stays and h
    // at 201 goes. c is dropped although its centre, 24, is inside, for it starts left of the
    // page.
    devhost::Clip clip({{-50, 100, 200, 200}});
    line.record.pClip = &clip;
    Print(line);
    // The call itself cuts the bounds of the caller's clip to the page, from -50 to 0.
    EXPECT_EQ(clip.bounds.left, 0);

    const PrintedPage page = Finish().pages.at(0);
    EXPECT_EQ(TextOf(page), "adeg");
    EXPECT_EQ(page.characters.at(1).state.cursor, (Position{0, 200}));
}

TEST_F(PrinterFontTextTest, TurnedTextBecomesLabels) {
    UsePrinterFont(PrinterFonts::kTimes);
    info.nEscapement = 900;
    std::ranges::copy(std::initializer_list<float>{0, -1, 1, 0}, info.fTransform);
    TextLine line = Line(u"abc", {500, 500});
    // Each character starts 50 pixels further up, so the centres are at 475, 425 and 375 down the
    // page. The clip begins at 420 and thus shuts out c.
    devhost::Clip clip({{440, 420, 460, 480}});  // holds the first two centres, at 450 across
    line.record.pClip = &clip;
    Print(line);

    const PrintedJob printed = Finish();
    EXPECT_EQ(TextOf(printed.pages.at(0)), "ab");
    EXPECT_TRUE(printed.pages[0].characters.at(1).in_label);
    EXPECT_EQ(printed.pages[0].characters[1].state.cursor, (Position{500, 450}));
    EXPECT_THAT(printed.HpglCommands("DI").at(0).parameters, ElementsAre(0, 1));
}

TEST_F(PrinterFontTextTest, ShiftJisTextNeedsNoDownloadWhileItsCodePageHoldsIt) {
    UsePrinterFont(PrinterFonts::kMincho);
    info.chCharset = kCharsetShiftJis;
    Print(u"\u3042");
    // This Hangul syllable has no Shift JIS code and has to come from a downloaded font, whereas
    // the kana above goes out as its code 0x82A0.
    Print(u"\uAC00");
    const std::vector<PrintedCharacter> characters = Finish().pages.at(0).characters;
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(std::pair(characters[0].code, characters[0].typeface), std::pair(0x82A0, 28752));
    EXPECT_FALSE(characters[0].font);
    EXPECT_TRUE(characters[1].font);
}

TEST_F(PrinterFontTextTest, TheMetricFileDecidesStyleAndWeight) {
    const struct {
        const char16_t* file;
        uint32_t number;
        const char16_t* styleName;
        bool flagged;
        std::pair<int, int> styleAndWeight;
    } cases[] = {
        {u"Other.fdf", 18, u"Regular", false, {4, 3}},     {u"ZvBitPCL.fdf", 18, u"Bold", false, {0, 0}},
        {u"ZvBitPCL.fdf", 18, u"Regular", true, {1, 3}},   {u"ZvBitPCL.fdf", 25, u"Regular", false, {4, 3}},
        {u"ZvBitPCL.fdfx", 25, u"Regular", false, {0, 0}}, {u"Other.fdf", 5, u"Halbfett", false, {0, 3}},
        {u"ZvAgf14.fdf", 5, u"Halbfett", false, {0, 0}},   {u"ZvAgf14.fdf", 43, u"Regular", true, {5, 3}},
        {u"Other.fdf", 5, nullptr, true, {1, 0}},          {nullptr, 18, u"Bold", true, {0, 0}}};
    // Font 5 named Halbfett has weight 3 with Other.fdf but 0 with ZvAgf14.fdf, so the number
    // means nothing without the file. One more letter, as in ZvBitPCL.fdfx, is enough to miss the
    // match. The last row has no file at all and gets zeros in spite of its bold name and flags.
    for (const auto& row : cases) {
        settings.fontFiles.resize(row.file ? 1 : 0);
        if (row.file) SetField(settings.fontFiles[0].wszFdfName, row.file);
        UsePrinterFont(row.number);
        info.pwszStyleName = row.styleName;
        flags.bold = flags.italic = row.flagged;
        const std::pair<int, int> answer = {module.GetDeviceFontStyle(info),
                                            module.GetDeviceFontStrokeWeight(info)};
        EXPECT_EQ(answer, row.styleAndWeight) << &row - cases;
    }
}

TEST_F(PrinterFontTextTest, ALightFontHasANegativeWeight) {
    printer.fonts.resize(70);
    SetField(settings.fontFiles[0].wszFdfName, u"Other.fdf");
    UsePrinterFont(62);
    EXPECT_THAT(Print(u"a"), HasSubstr("\x1B(s1p12v0s-3B"));
}

}  // namespace
}  // namespace pcl5c::test
