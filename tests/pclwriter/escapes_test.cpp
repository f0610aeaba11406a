/*
 * Calls the PCL writer directly and compares the text that reaches the host, with the escape
 * character shown as a tilde. Flushed returns what has been handed over so far, while Sent also
 * closes the command still open; both consume what they return. The cases cover how escapes
 * combine, which settings are remembered, and which events make the writer forget them.
 */
#include <cmath>

#include "pclwriter/writer_test.h"

namespace pcl5c::test {
namespace {

using Escapes = WriterTest;

TEST_F(Escapes, OneFamilyCombinesAndTheLastTerminatorWaits) {
    // The letter after a value is lower case if the chain goes on and upper case if it ends, so
    // the writer holds back the last one until the next command decides.
    w.MoveCursor(100, 200);
    EXPECT_EQ(Flushed(), "");
    w.SetRectWidthDots(5);
    EXPECT_EQ(Flushed(), "~*p100x200Y");
    w.SendHPGL_SP(1);
    w.SetRectWidthDots(6);
    EXPECT_EQ(Sent(), "~*c5A~%1BSP1;~%1A~*c6A");
}

TEST_F(Escapes, ALongChainIsHandedOverOnceHalfTheBufferIsFull) {
    std::string expected = "~*p";
    for (int x = 1000; x < 1013; ++x) {
        w.MoveCursor(x, kUnset);
        // The prefix has 3 bytes, the 13 numbers 4 each, and 12 letters stand between them. The
        // letter after the last number is still open and therefore absent.
        expected += (x > 1000 ? "x" : "") + std::to_string(x);
    }
    EXPECT_EQ(Flushed(), "");  // 67 bytes
    w.MoveCursor(7, kUnset);
    EXPECT_EQ(Flushed(), expected);
    // The chain outlives the hand-over: the first x belongs to 1012, which went out with the
    // previous piece.
    EXPECT_EQ(Sent(), "x7X");
}

TEST_F(Escapes, ASettingIsSentOnceUntilAReset) {
// Pairs a lambda that makes the call later with the bytes expected of it. Commas inside the call's
// own parentheses do not split the macro's arguments.
#define CASE(call, bytes)      \
    {                          \
        [&] { w.call; }, bytes \
    }
    // Strings with a zero byte need the s suffix, or they would end there. Of the driver
    // configurations, 4 and 5 are written and 2 and 6 are dropped; 0x101 is cut to its low byte,
    // 1.
    const std::pair<std::function<void()>, std::string> cases[] = {
        CASE(SetCopies(65535), "~&l65535X"),
        CASE(SetDuplex(1), "~&l1S"),
        CASE(SetLeftOffset(-9), "~&l-9U"),
        CASE(SetTopOffset(1), "~&l1Z"),
        CASE(SetDuplexSide(1), "~&a1G"),
        CASE(SetOutputBin(1), "~&l1G"),
        CASE(SetUnitOfMeasure(600), "~&u600D"),
        CASE(SetMediaType(1), "~&l1M"),
        CASE(SetPaperSource(1), "~&l1H"),
        CASE(SetPageSize(1), "~&l1A"),
        CASE(SetOrientation(1), "~&l1O"),
        CASE(SetPrintDirection(1), "~&a1P"),
        CASE(SetTopMargin(1), "~&l1E"),
        CASE(SetTextLength(1), "~&l1F"),
        CASE(SetLeftMargin(1), "~&a1L"),
        CASE(SetRightMargin(1), "~&a1M"),
        CASE(SetHMI(1), "~&k1H"),
        CASE(SetVMI(1), "~&l1C"),
        CASE(SetFontSpacing(1), "~(s1P"),
        CASE(SetFontHeight(9.5F), "~(s9.500000V"),
        CASE(SetFontPitch(9), "~(s9H"),
        CASE(SetTypeface(1), "~(s1T"),
        CASE(SetTextPath(-1), "~&c-1T"),
        CASE(SetRasterResolution(1), "~*t1R"),
        CASE(SetRasterPresentation(1), "~*r1F"),
        CASE(SetCompressionMethod(1), "~*b1M"),
        CASE(SetRasterHeight(1), "~*r1T"),
        CASE(SetRasterWidth(1), "~*r1S"),
        CASE(SetDestRasterHeight(1), "~*t1V"),
        CASE(SetDestRasterWidth(1), "~*t1H"),
        CASE(SetScaleAlgorithm(1), "~*t1K"),
        CASE(SetSourceTransparency(1), "~*v1N"),
        CASE(SetPatternTransparency(1), "~*v1O"),
        CASE(SetLogicalOperation(1), "~*l1O"),
        CASE(SetRectWidthDots(1), "~*c1A"),
        CASE(SetRectHeightDots(1), "~*c1B"),
        CASE(SetPatternRefPoint(1), "~*p1R"),
        CASE(SetPlotWidth(1), "~*c1K"),
        CASE(SetPlotHeight(1), "~*c1L"),
        CASE(SetPictureFrameWidth(1), "~*c1X"),
        CASE(SetPictureFrameHeight(1), "~*c1Y"),
        CASE(SetPixelPlacement(1), "~*l1R"),
        CASE(SetRenderAlgorithm(1), "~*t1J"),
        CASE(SetMonochromeMode(1), "~&b1M"),
        CASE(SetForegroundColor(1), "~*v1S"),
        CASE(AssignColorIndex(2, 255, 0.5F, 0), "~*v255a0.500000b0c2I"),
        CASE(ConfigureImageData6({0, 3, 8, {8, 8, 8}}), "~*v6W\0\3\b\b\b\b"s),
        CASE(SendDriverConfig(4, 0, 9), "~*o3W\6\4\0"s),
        CASE(SendDriverConfig(5, 0x101, 2), "~*o4W\6\5\1\2"),
        CASE(SendDriverConfig(2, 1, 1), ""),
        CASE(SendDriverConfig(6, 1, 1), "")};
#undef CASE
    // No reset in between, so that two setters sharing a cache entry would show.
    for (int job = 0; job < 2; ++job) {
        for (const auto& [set, bytes] : cases) {
            set();
            set();
            // The setter ran twice, and its bytes may appear once.
            EXPECT_EQ(Sent(), bytes);
        }
        // The reset makes the writer forget its settings, so the second round has to send them
        // again.
        w.SendReset();
        EXPECT_EQ(Flushed(), "~E");
    }
}

TEST_F(Escapes, TheCursorIsSentAgainAfterWhateverMovesIt) {
    const std::function<void()> movers[] = {[&] { w.EndRaster(); },
                                            [&] { w.SetUnitOfMeasure(600); },
                                            [&] { w.SetOrientation(1); },
                                            [&] { w.EndPage(); },
                                            [&] { w.EjectPage(false, false, 1, ""); },
                                            [&] { w.ConvertText(u"a"); },
                                            [&] { w.SetPageSize(2); },
                                            [&] {
                                                // The offset concerns the vertical position, so x is
                                                // changed by hand to have both coordinates sent
                                                // again below.
                                                w.SetRasterYOffset(3);
                                                w.MoveCursor(9, kUnset);
                                            }};
    w.MoveCursor(1, -2);
    Sent();
    for (const auto& move : movers) {
        w.MoveCursor(1, -2);
        // Shows that the position is remembered, so the repeat below is the mover's doing.
        EXPECT_EQ(Sent(), "");
        move();
        // Discards the mover's own bytes.
        Sent();
        w.MoveCursor(1, -2);
        EXPECT_EQ(Sent(), "~*p1x-2Y");
    }
}

TEST_F(Escapes, OnlyNumbersThatAPrinterReadsAreWritten) {
    // Whole values lose their decimals, values that are not finite become 0, and 3e38 is cut to
    // the largest 32-bit integer. From 8388608 on a float has no fraction, so the last case is the
    // largest one that still needs decimals.
    const std::pair<float, std::string> cases[] = {
        {2, "2"},   {2.125F, "2.125000"}, {-0.125F, "-0.125000"}, {-0.0F, "0"},
        {NAN, "0"}, {-INFINITY, "0"},     {3e38F, "2147483647"},  {-8388607.5F, "-8388607.500000"}};
    for (const auto& [value, text] : cases) {
        w.PutNumber(value);
        EXPECT_EQ(Sent(), text);
    }
}

TEST_F(Escapes, ARasterKeepsItsOrderAndEndsUnencoded) {
    w.SetDestRasterWidth(12);
    // Replaces the remembered 12, so the same whole width has to be sent once more afterwards.
    w.SetDestRasterWidthF(12.125F);
    w.SetDestRasterWidth(12);
    w.StartRaster(3);
    w.SetCompressionMethod(2);
    w.TransferRasterData(Bytes{'a', 'b'});
    w.TransferRasterData({});
    w.EndRaster();
    // Adds no bytes, because after EndRaster the writer takes the method to be 0 again.
    w.SetCompressionMethod(0);
    EXPECT_EQ(Sent(), "~*t12h12.125000h12H~*r3A~*b2m2Wab~*b0W~*rC");
}

TEST_F(Escapes, AResetFinishesTheOpenCommandAndLeavesHpgl) {
    w.SendHPGL_SP(1);
    w.SendReset();
    // Records the value without sending it, which silences the setter below. The unit of 300 is
    // silent too, being the PCL default after a reset.
    w.PrimeDuplex(1);
    w.SetDuplex(1);
    w.SetUnitOfMeasure(300);
    w.SetCopies(2);
    EXPECT_EQ(Sent(), "~%1BSP1;~E~&l2X");
}

TEST_F(Escapes, InitialisingHpglKeepsTheJobSettingsAndDoubtsTheUnit) {
    w.SetCopies(2);
    w.SetUnitOfMeasure(600);
    w.LastPageFormat().m_nFmtPaper = 9;
    StartInHpgl();
    w.SetCopies(2);
    // Silent after a reset, but written here: after this start the writer relies on neither 600
    // nor the default.
    w.SetUnitOfMeasure(300);
    EXPECT_EQ(Sent(), "~%1A~&u300D");
    EXPECT_FALSE(w.LastPageFormat().m_nFmtPaper);
}

TEST_F(Escapes, PagesAreEjectedWithTheCommentsAskedFor) {
    w.SendHPGL_EP();
    w.EjectPage(false, true, 1, "A4");
    EXPECT_EQ(Flushed(), "~%1BEP;~%1A\f");
    w.SetRasterWidth(8);
    w.EjectPageBlankRaster(true, true, 3, "A4");
    EXPECT_EQ(Flushed(),
              "~*r8S~*r1s1T~*r0A~*b1W\0~*rC!R! CMNT PaperSize=A4; EXIT;!R! CMNT Page=1,3; EXIT;\f"s);
    model.dwModelCaps6.pageComments = 1;
    // Sent again although it was 8 before, because the blank raster set a width of 1. With
    // pageComments on, the paper size is announced even though both flags are false.
    w.SetRasterWidth(8);
    w.EjectPage(false, false, 1, "B5");
    EXPECT_EQ(Flushed(), "~*r8S!R! CMNT PaperSize=B5; EXIT;\f");
}

TEST_F(Escapes, WithoutAHostNothingIsWritten) {
    w.SetHost(nullptr);
    w.SendReset();
    Define(101, 1);
    FontInfo font = {};
    font.dwFontFlags.deviceFont = font.dwDeviceFont = 1;
    font.chCharset = kCharsetShiftJis;
    w.SelectFont(font, 10, 629, 0, 0);
    w.SendRotatedText(u"a", {});
    w.EjectPage(false, false, 1, "");
    // Calls made without a host must not be kept for later, so nothing may appear once it is back.
    w.SetHost(&host);
    EXPECT_EQ(Sent(), "");
}

TEST_F(Escapes, APaletteChangeHasTheColourSentAgain) {
    const std::pair<std::function<void()>, std::string> changes[] = {
        {[&] { w.SetPaletteControl(6, 1); }, "~&p1i6C"},
        {[&] { w.SetPaletteControl(2, 1); }, "~&p2C"},
        {[&] { w.SelectPalette(1); }, "~&p1S"},
        {[&] { w.SetSimpleColor(-3); }, "~*r-3U"},
        {[&] { w.PushPopPalette(1); }, "~*p1P"},
        {[&] {
             w.ConfigureImageData6({1, 2, 3, {4, 5, 6}});
         },
         "~*v6W\1\2\3\4\5\6"},
        {[&] { w.SendHPGL_PC(1, 0, 0.5F, 255); }, "~%1BPC1,0,0.500000,255;~%1A"},
        {[&] { w.SendHPGL_NP(8); }, "~%1BNP8;~%1A"},
        {[&] {
             w.SendHPGL_CR({0, 1, 2, 3, 4, 5});
         },
         "~%1BCR0,1,2,3,4,5;~%1A"}};
    for (const auto& [change, bytes] : changes) {
        change();
        // The same colour in each round: without the change before it, the writer would skip both
        // calls.
        w.AssignColorIndex(1, 9, 8, 7);
        w.SetForegroundColor(1);
        EXPECT_EQ(Sent(), bytes + "~*v9a8b7c1i1S");
    }
    w.SavePaletteState();
    w.AssignColorIndex(2, 9, 8, 7);
    // Index 1 was not touched after the save, so its colour is still known and not repeated. The
    // foreground is selected again, which gives the final 1S.
    w.RestorePaletteState();
    w.AssignColorIndex(1, 9, 8, 7);
    w.SetForegroundColor(1);
    EXPECT_EQ(Sent(), "~*v9a8b7c2i1S");
}

TEST_F(Escapes, ARestoredColorIsSentAgainWhenItsIndexWasOverwritten) {
    w.AssignColorIndex(1, 255, 0, 0);
    Sent();
    w.SavePaletteState();
    w.AssignColorIndex(1, 0, 0, 0);
    w.SetForegroundColor(1);
    // Restoring sends nothing, so the printer still has 0,0,0 at index 1 while the saved state
    // says 255,0,0. Going by the saved state would skip the next assignment and leave the colour
    // black.
    w.RestorePaletteState();
    EXPECT_EQ(Sent(), "~*v0a0b0c1i1S");
    w.AssignColorIndex(1, 255, 0, 0);
    w.SetForegroundColor(1);
    EXPECT_EQ(Sent(), "~*v255a0b0c1i1S");
}

TEST_F(Escapes, ALongImageConfigurationIsComparedWithItsReferences) {
    const CidHeader header = {1, 2, 3, {4, 5, 6}};
    w.ConfigureImageDataLong(header, {0x4142, 0x4344, 0x4546, 0x4748, 0x494A, 0x4B4C});
    // An identical repeat is silent. The length is 6 header bytes plus six references of 2 bytes,
    // 18 in all, with the high byte first: 0x4142 becomes AB.
    w.ConfigureImageDataLong(header, {0x4142, 0x4344, 0x4546, 0x4748, 0x494A, 0x4B4C});
    EXPECT_EQ(Sent(), "~*v18W\1\2\3\4\5\6ABCDEFGHIJKL");
    // 120 bytes of references are refused and nothing is written; 4 bytes give a length of 10.
    EXPECT_FALSE(w.ConfigureImageDataRef(header, Bytes(120)));
    EXPECT_TRUE(w.ConfigureImageDataRef(header, Bytes(4, 'z')));
    // The header is the same, but the last configuration carried references, so the short form has
    // to be sent.
    w.ConfigureImageData6(header);
    EXPECT_EQ(Sent(), "~*v10W\1\2\3\4\5\6zzzz~*v6W\1\2\3\4\5\6");
}

}  // namespace
}  // namespace pcl5c::test
