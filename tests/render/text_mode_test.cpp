// What becomes of a run before any path prints it.
#include "devhost/samples/samples.h"
#include "render/text_fixture.h"

namespace pcl5c::test {
namespace {

using enum TextMode;

// Asks the module how it would print a text, without printing it. The line is built anew for each
// question, so it sees the font and options as they are at that moment.
class TextModeTest : public TextTest {
protected:
    TextMode ModeOf(std::u16string_view text) {
        TextLine line = Line(text);
        return module.GetTextOutMode(RunOf(line));
    }
};

// Each row starts from a plain font with printer font substitution on and changes what its name
// says. Besides the mode, the test checks what the call leaves in the font: GetTextOutMode may
// clear the printer font number and its flag, as in the row "beyond Latin 1", where 5 becomes 0.
TEST_F(TextModeTest, FollowsTheOptionTheFontAndTheText) {
    const struct {
        const char* what;
        std::function<void(TextOutRecord&)> change;
        TextMode mode;
        uint32_t printerFont = 0;
        std::u16string_view text = u"ab";
    } cases[] = {
        {"plain outline", [](auto&) {}, kTrueTypeFont},
        {"no option", [&](auto&) { devmode.dmTTOption = 0; }, kBitmapFont},
        {"download", [&](auto&) { devmode.dmTTOption = kDownloadTrueType; }, kBitmapFont},
        {"outlines", [&](auto&) { devmode.dmTTOption = kDownloadOutlines; }, kBitmapFont},
        {"raster font", [&](auto&) { flags.trueTypeOutline = 0; }, kBitmapFont},
        {"glyph indices", [&](auto&) { flags.glyphIndices = 1; }, kBitmapFont},
        {"bold", [&](auto&) { flags.bold = 1; }, kBitmapFont},
        {"italic", [&](auto&) { flags.italicFace = 1; }, kBitmapFont},
        {"turned", [&](auto&) { info.nEscapement = 1; }, kBitmapFont},
        {"vertical", [&](auto&) { info.pwszFaceName = u"@Sample"; }, kBitmapFont},
        {"stretched", [&](auto&) { info.fTransform[0] = 2; }, kBitmapFont},
        {"printer font", [&](auto&) { UsePrinterFont(5); }, kPrinterFont, 5},
        {"beyond Latin 1", [&](auto&) { UsePrinterFont(5); }, kTrueTypeForPrinterFont, 0, u"a\u0100"},
        {"nameless", [&](auto&) { UsePrinterFont(5), info.pwszFaceName = nullptr; }, kPrinterFont, 5,
         u"\u0100"},
        {"screen face", [&](auto&) { UsePrinterFont(5), info.pwszAltName = u"Meiryo UI"; }, kBitmapFont},
        {"mask, western", [&](auto& record) { UsePrinterFont(5), record.dwRop = 0xA803A9; }, kPrinterFont, 5},
        {"mask, Cyrillic",
         [&](auto& record) { UsePrinterFont(5), record.dwRop = 0xA803A9, info.chCharset = 204; },
         kBitmapFont},
        {"Shift-JIS", [&](auto&) { UsePrinterFont(13), info.chCharset = 128; }, kBitmapFont, 13, u"\u3042?"},
        {"not Shift-JIS", [&](auto&) { UsePrinterFont(13), info.chCharset = 128; }, kBitmapFont, 0,
         u"\uAC00"},
    };
    // flags refers into info, so copying this back resets the flags along with the other fields,
    // including those the module changed in the row before.
    const FontInfo plain = info;
    for (const auto& row : cases) {
        info = plain;
        devmode.dmTTOption = kSubstitutePrinterFonts;
        TextLine line = Line(row.text);
        // Runs after the line exists, so that a row can change the record, such as its dwRop, as
        // well as the font.
        row.change(line.record);
        EXPECT_EQ(module.GetTextOutMode(RunOf(line)), row.mode) << row.what;
        // The number does not follow from the mode: the Shift-JIS row keeps 13 although it prints
        // as a bitmap font, while the row with a character outside that set loses it.
        EXPECT_EQ(info.dwDeviceFont, row.printerFont) << row.what;
        EXPECT_EQ(flags.deviceFont, row.printerFont != 0) << row.what;
    }
}

// Moves the clip by one pixel at a time across the edges of the glyph boxes. A clip that holds
// both boxes keeps the font, one that cuts into them asks for a raster, and one that touches
// neither hides the run. The far edge still counts as part of a box: a clip from 172 on gives
// kRaster, one from 173 on gives kHidden.
TEST_F(TextModeTest, ExactClippingHoldsEveryGlyphAgainstTheClip) {
    TextLine line = Line(u"ab");  // boxes from 102 to 122 and from 152 to 172, 170 to 200 down
    const std::pair<Rect, TextMode> cases[] = {
        {{102, 170, 172, 200}, kBitmapFont}, {{102, 170, 171, 200}, kRaster}, {{102, 171, 172, 200}, kRaster},
        {{0, 0, 130, 300}, kRaster},         {{172, 0, 300, 300}, kRaster},   {{173, 0, 300, 300}, kHidden},
        {{0, 0, 300, 169}, kHidden}};
    for (const auto& [rect, mode] : cases) {
        devhost::Clip clip({rect});
        line.record.pClip = &clip;
        // Without the exact test the same clips leave the mode alone, even those that hide the
        // whole run.
        priv.dwJobFlags.clipExact = 0;
        EXPECT_EQ(module.GetTextOutMode(RunOf(line)), kBitmapFont);
        priv.dwJobFlags.clipExact = 1;
        EXPECT_EQ(module.GetTextOutMode(RunOf(line)), mode) << rect.left << ' ' << rect.right;
    }

    line.record.pClip = nullptr;
    // With no clip at all, a second glyph that starts above the page is enough to turn the whole
    // run into a raster.
    line.positions[1].y = -1;
    EXPECT_EQ(module.GetTextOutMode(RunOf(line)), kRaster);
}

TEST_F(TextModeTest, TheClipTestScalesGlyphsAndSkipsIdeographicSpaces) {
    TextLine line = Line(u"\u3000");
    // Exactly the box of one glyph: the image of 20 x 30 has its origin at 2, -30, so from 100,
    // 200 it covers 102 to 122 and 170 to 200.
    devhost::Clip clip({{102, 170, 122, 200}});
    line.record.pClip = &clip;
    EXPECT_EQ(module.GetTextClipState(RunOf(line)), TextClipState::kInside);
    system.ansiCodePage = 932;
    // Under code page 932 the ideographic space is passed over, and the run no longer counts as
    // inside although its box would fit.
    EXPECT_EQ(module.GetTextClipState(RunOf(line)), TextClipState::kCut);

    // The same value is now a glyph index and not a character, so it is measured again.
    flags.glyphIndices = 1;
    EXPECT_EQ(module.GetTextClipState(RunOf(line)), TextClipState::kInside);
    host.scale.dwScaleFlags.scaled = 1;
    // At twice the size the image needs 40 x 60 pixels and cannot fit the clip of 20 x 30.
    host.scale.fScale = 2;
    EXPECT_EQ(module.GetTextClipState(RunOf(line)), TextClipState::kCut);
}

// The family comes from the face name and the member from weight and slant: Helvetica gives 5 for
// regular, 6 for bold, 7 for italic and 8 for both. A family that lacks the wanted member gives
// the nearest one and a flag: Lone, asked for bold italic, gets 13 with the bold flag set and
// italicFace clear. Face names must match in case, so "sample" finds nothing and stays a TrueType
// font.
TEST_F(TextModeTest, SubstitutionFindsTheStyleWithinTheFamily) {
    devmode.dmTTOption = kSubstitutePrinterFonts;
    // Two entries for one face, the first naming a family that yields no font. The lookup must
    // still arrive at Helvetica.
    printer.Substitute(u"Sample", u"Unknown");
    printer.Substitute(u"Sample", u"Helvetica");
    printer.Substitute(u"Lone", u"Mincho");
    printer.Substitute(u"Last", u"@Mincho");
    const struct {
        const char16_t* face;
        const char16_t* style;
        int32_t weight;
        bool italic;
        uint32_t number;
        bool boldFlag = false;
    } cases[] = {{u"Sample", u"Regular", 400, false, 5},     {u"Sample Bold", u"Bold", 700, false, 6},
                 {u"Sample", u"Regular", 400, true, 7},      {u"Sample", nullptr, 700, true, 8},
                 {u"Lone", u"Regular", 700, true, 13, true}, {u"Last", u"Regular", 700, false, 14},
                 {u"sample", u"Regular", 400, false, 0}};
    const FontInfo plain = info;
    for (const auto& row : cases) {
        // The call before may have set the font number and style flags, so the row must not start
        // from its result.
        info = plain;
        info.pwszFaceName = row.face;
        info.pwszStyleName = row.style;
        info.nWeight = row.weight;
        flags.italic = row.italic;
        EXPECT_EQ(ModeOf(u"a"), row.number != 0 ? kPrinterFont : kTrueTypeFont);
        EXPECT_EQ(info.dwDeviceFont, row.number) << Narrow(row.face);
        EXPECT_EQ(flags.bold, row.boldFlag) << Narrow(row.face);
        EXPECT_EQ(flags.italicFace, row.italic && !row.boldFlag) << Narrow(row.face);
    }
}

TEST_F(TextModeTest, AFontNumberOutsideTheListIsNoPrinterFont) {
    devhost::UseInstalledFont(font);
    // The length of 11 keeps the zero bytes in the name; without it the string would end after the
    // S. The padding then brings the name field to 64 bytes.
    settings.namedValues["ZuFontSubW"] =
        std::string("S\0a\0m\0p\0l\0e", 11) + std::string(53, '\0') + "\x10\x10";
    // Both numbers arrive with the deviceFont flag set, as if a substitution had succeeded. The
    // characters must still come from a downloaded font, which is what a filled character.font
    // shows.
    for (const uint32_t number : {0, 16}) {
        UsePrinterFont(number);
        Print(u"a");
    }
    const PrintedJob printed = Finish();
    ASSERT_EQ(printed.pages.at(0).characters.size(), 2u);
    for (const PrintedCharacter& character : printed.pages[0].characters) EXPECT_TRUE(character.font);
}

TEST_F(TextModeTest, TheScaleRatioIsOneForEvenTransforms) {
    const auto ratio = [&](std::array<float, 4> matrix) {
        std::ranges::copy(matrix, info.fTransform);
        return CPdlPcl5C::GetFontScaleRatio(info);
    };
    EXPECT_EQ(ratio({0.001F / 2, 3, -3, 0}), 1);
    EXPECT_EQ(ratio({-2, 0, 0, 2}), 1);
    EXPECT_EQ(ratio({3, 0, 0, 1}), 512);  // 3 x 2048 / 12
    info.nEscapement = 609;
    EXPECT_NEAR(ratio({3, 0, 0, 1}), 1046.6, 0.1);  // and divided by cos(1.0596)
    // A size below one point must not make an uneven transform look even.
    info.fPointSize = 0.4F;
    EXPECT_NE(ratio({3, 0, 0, 1}), 1);
}

TEST_F(TextModeTest, TheFamilyNameLosesItsStyleWord) {
    info.pwszFaceName = u"Sample Bold";
    // The style word goes when the face name ends in it. "Regular" does not occur in the name, and
    // "Bold Extra Wide" is longer than the whole name, so the comparison must not start before its
    // beginning.
    for (const auto& [style, family] : {std::pair(u"Bold", u"Sample"), std::pair(u"Regular", u"Sample Bold"),
                                        std::pair(u"Bold Extra Wide", u"Sample Bold")}) {
        info.pwszStyleName = style;
        EXPECT_EQ(module.GetFontFamilyName(info), family);
    }
    info.pwszStyleName = u"Bold";
    // On this platform the name is returned whole, even with a style word that would match.
    settings.platformKind = kAnsiPlatform;
    EXPECT_EQ(module.GetFontFamilyName(info), u"Sample Bold");
}

TEST_F(TextModeTest, TheCommandFacePassesItsTextOnInTheOemCodePage) {
    info.pwszFaceName = u"SCRIVEL";
    EXPECT_THAT(Print(u"!R!CMNT \u00E9;EXIT;", {-9000, -9000}),
                ::testing::EndsWith("\x1B(s1p12v0s0B\x1B&t38P\x1B(19U\x1B(16384X!R!CMNT \x82;EXIT;"));
    // In another case the name is an ordinary face, so the text is drawn with a downloaded font
    // instead of being passed on.
    info.pwszFaceName = u"Scrivel";
    EXPECT_THAT(Print(u"!R!"), HasSubstr("\x1B)s90W"));
    UsePrinterFont(PrinterFonts::kScrivel);
    EXPECT_THAT(Print(u"!R!EXIT;"), ::testing::EndsWith("\x1B(19U\x1B(s0T!R!EXIT;"));
}

TEST_F(TextModeTest, RunsOffThePageAndBrokenRecordsPrintNothing) {
    const Size page = PrintableSizeOf(host);
    // The edges do not all act alike: a bottom of -1 still prints and -2 does not, while a right
    // edge must reach 0. A left or top equal to the page size prints, and one more does not. Some
    // far corners lie before the near ones, since just the tested edge matters.
    const std::pair<Rect, bool> cases[] = {
        {{0, -9, 9, -1}, true},         {{0, -9, 9, -2}, false},          {{-9, 0, 0, 9}, true},
        {{-9, 0, -1, 9}, false},        {{page.cx, page.cy, 9, 9}, true}, {{page.cx + 1, 0, 9, 9}, false},
        {{0, page.cy + 1, 9, 9}, false}};
    for (const auto& [bounds, drawn] : cases) {
        TextLine line = Line(u"a");
        line.record.rcBounds = bounds;
        EXPECT_EQ(!Print(line).empty(), drawn) << bounds.left << ' ' << bounds.top;
    }
    // The plus sign turns each lambda into a plain function pointer, which gives the list one
    // element type.
    for (void (*breakIt)(TextOutRecord&) : {+[](TextOutRecord& record) { record.pTarget = nullptr; },
                                            +[](TextOutRecord& record) { record.pFont = nullptr; },
                                            +[](TextOutRecord& record) { record.pwText = nullptr; },
                                            +[](TextOutRecord& record) { record.pPositions = nullptr; }}) {
        TextLine line = Line(u"a");
        breakIt(line.record);
        EXPECT_EQ(Print(line), "");
    }
}

TEST_F(TextModeTest, ALoneBlankDoesNotMakeAColourPage) {
    // The blank goes first, so that a page already marked by the coloured letter cannot hide its
    // result.
    for (const std::u16string_view text : {u" ", u"a"}) {
        TextLine line = Line(text);
        line.ink.info.color = 0x0000FF;
        Print(line);
        EXPECT_EQ(module.IsColorPage(), text == u"a");
    }
}

TEST_F(TextModeTest, TheSamplePageTakesEveryPath) {
    // Closes the job that the fixture opened. The output is then cleared, so the stream that is
    // read holds the sample page alone.
    Finish();
    host.output.clear();
    devhost::PrintTextPage(job);
    const PrintedJob printed = ReadJob(host.output);
    ASSERT_EQ(printed.error, "");
    std::set<std::string> paths;
    for (const PrintedCharacter& character : printed.pages.at(0).characters) {
        // Format 4 is a bitmap glyph; the other downloaded glyphs are counted as outlines. The set
        // sorts the names, hence the alphabetical order expected below.
        if (character.font) paths.insert(character.Glyph().format == 4 ? "bitmap" : "outline");
        if (!character.font) paths.insert(character.in_label ? "label" : "printer");
    }
    EXPECT_THAT(paths, ElementsAre("bitmap", "label", "outline", "printer"));
    EXPECT_GT(printed.pages[0].rasters.back().height, 1000);
    EXPECT_THAT(printed.ScrivelCommands(), ::testing::Contains(HasSubstr("for the printer to read")));
}

// Six prints give six background rectangles but four runs of characters, because the fifth goes
// out as a raster and the sixth has no text. Options set by one print stay set for the next: the
// raster case still has the printer font selected, so the order of the calls matters.
TEST_F(TextModeTest, EveryPathFillsTheBackgroundOnceBeforeItsText) {
    devhost::UseInstalledFont(font);
    devhost::Brush yellow(0x00FFFF);
    const auto print = [&](std::u16string_view text, auto change) {
        TextLine line = Line(text);
        line.SetBackground(yellow);
        line.background = {100, 110, 149, 209};
        change(line.record);
        Print(line);
    };
    devhost::Clip cut({{0, 0, 1000, 180}});
    print(u"a", [](auto&) {});
    print(u"a", [&](auto&) { devmode.dmTTOption = kSubstitutePrinterFonts; });
    print(u"a", [](auto& record) { record.pGlyphIndices = nullptr; });
    print(u"a", [&](auto&) { UsePrinterFont(1); });
    print(u"a", [&](auto& record) { priv.wTextClipTest.on = 1, record.pClip = &cut; });
    // An empty text still fills its background, cut by the clip: from 110 down to the clip's end
    // at 180 leaves 70 rows of the 100.
    print(u"", [&](auto& record) { record.pClip = &cut; });

    // A copy, because Finish returns a temporary here and a reference into its pages would be left
    // dangling.
    const PrintedPage page = Finish().pages.at(0);
    ASSERT_EQ(page.rectangles.size(), 6u);
    ASSERT_EQ(page.characters.size(), 4u);
    EXPECT_EQ(page.rasters.size(), 1u);
    for (size_t i = 0; i < 4; ++i) {
        // Rectangle and character share an index because the first four prints each add one of
        // both. The fill must come first in the stream, or it would cover the character.
        EXPECT_LT(page.rectangles[i].state.offset, page.characters[i].state.offset);
        EXPECT_EQ(page.rectangles[i].state.cursor, (Position{100, 110}));
        EXPECT_EQ(page.rectangles[i].height, 100);
        EXPECT_EQ(page.characters[i].state.logical_operation, 184);
    }
    EXPECT_EQ(page.rectangles[5].height, 70);
}

}  // namespace
}  // namespace pcl5c::test
