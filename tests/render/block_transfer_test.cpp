/*
 * Checks EmitBitBlt and EmitStretchBlt from the host's record to the printed page, once for colour
 * and once for monochrome. A test varies a ready-made copy or stretch record through With, prints
 * it and looks at the return value and at what was drawn: 0 covers success and transfers with
 * nothing to draw, 1 means failure. Where the state of the stream matters, the test drives
 * document and page itself and calls Emit in between.
 */
#include <random>

#include "devhost/brush.h"
#include "render/image_test.h"

namespace pcl5c::test {
namespace {

using devhost::Bitmap;
using devhost::Clip;
using ::testing::HasSubstr;

// In a colour job and in a monochrome one.
class BlockTransferTest : public ImageTest, public ::testing::WithParamInterface<bool> {
protected:
    BlockTransferTest() { priv.wColorMode.mode = GetParam() ? kColorModeMono : 0; }

    template <class Drawing>
    void UseDrawing() {
        host.drawing = std::make_unique<Drawing>();
    }

    // Must stay ahead of the two records: members are initialised in order of declaration, and
    // both records are built from it.
    Bitmap picture = Noise(8, 8, 24);
    const BitBltRecord copy = Copy(picture, {0, 0, 8, 8}, {10, 10});
    const StretchBltRecord stretch = Stretch(picture, {0, 0, 8, 8}, {10, 10, 16, 16});
};
INSTANTIATE_TEST_SUITE_P(, BlockTransferTest, ::testing::Bool());

// The record is taken by value, so the caller's stays unchanged. The type identity keeps the value
// out of deduction, so that nullptr or a braced list converts to the type of the field.
template <class Record, class Field>
Record With(Record record, Field Record::*field, std::type_identity_t<Field> value) {
    record.*field = value;
    return record;
}

TEST_P(BlockTransferTest, SomeTransfersDrawNothing) {
    SwitchDebugOn();
    Bitmap withoutPixels;
    const auto drawsNothing = [&](const auto& record) { return Print(record) == 0 && page.rasters.empty(); };
    // The plain copy has to fail the check, or the results below would prove nothing.
    EXPECT_FALSE(drawsNothing(copy));
    EXPECT_TRUE(drawsNothing(With(copy, &BitBltRecord::dwRop, 0xAA0029)));
    EXPECT_TRUE(drawsNothing(With(copy, &BitBltRecord::dwRop, 0xC000CA)));  // needs a brush
    EXPECT_TRUE(drawsNothing(With(copy, &BitBltRecord::xSrc, -1)));
    EXPECT_TRUE(drawsNothing(With(copy, &BitBltRecord::pSource, &withoutPixels)));
    EXPECT_TRUE(drawsNothing(With(stretch, &StretchBltRecord::cyDest, 0)));
    EXPECT_TRUE(drawsNothing(With(stretch, &StretchBltRecord::cxSrc, -8)));
    // The bitmap is 8 wide, so column 8 is the first one outside it.
    EXPECT_TRUE(drawsNothing(With(stretch, &StretchBltRecord::xSrc, 8)));
    EXPECT_TRUE(drawsNothing(With(stretch, &StretchBltRecord::pSource, nullptr)));
    EXPECT_TRUE(drawsNothing(With(stretch, &StretchBltRecord::pSource, &withoutPixels)));
    EXPECT_THAT(system.debuggerText, HasSubstr(" *** CreateDIBSection() failed!\n"));
    EXPECT_EQ(module.EmitBitBlt(0, nullptr), 0);
    EXPECT_EQ(module.EmitStretchBlt(0, nullptr, 0), 0);
}

TEST_P(BlockTransferTest, WithoutASourceTheBrushFillsTheDestination) {
    devhost::Brush brush(0);
    Clip clip({{0, 0, 14, 100}});
    BitBltRecord record = Copy(picture, {0, 0, 8, 6}, {10, 20}, &clip);
    record.pSource = nullptr;
    record.pBrush = &brush;
    record.dwRop = 0xF00021;
    Print(record);
    const PrintedRectangle& fill = page.rectangles.at(0);
    EXPECT_EQ(fill.state.cursor, (Position{10, 20}));
    // The clip ends at x 14, so 4 of the 8 columns remain. The logical operation is the third byte
    // of the code: 0xF00021 gives 0xF0.
    EXPECT_EQ(std::tuple(fill.width, fill.height, fill.state.logical_operation), std::tuple(4, 6, 0xF0));
}

TEST_P(BlockTransferTest, AMaskIsDrawnOnlyInAMonochromeJob) {
    Bitmap mask(8, 8, 1);
    Clip clip({{0, 0, 14, 14}});
    BitBltRecord record = With(copy, &BitBltRecord::pMask, &mask);
    Print(record);
    EXPECT_EQ(PrintedColor(10, 10), GetParam() ? 0 : ColorOf(picture, 0, 0));

    // With this bit changed the colour job draws nothing at the point, yet still returns 0; the
    // monochrome job prints as before.
    record.dwRopBack ^= 0x100;
    for (CHostClip* used : {static_cast<Clip*>(nullptr), &clip}) {
        EXPECT_EQ(Print(With(record, &BitBltRecord::pClip, used)), 0);
        EXPECT_EQ(PrintedColor(10, 10), GetParam() ? 0 : kUntouched);
    }
}

TEST_P(BlockTransferTest, AComplexClipThatMissesTheImageFails) {
    // The clip ends at x 9 and the image starts at 10. Because the clip is marked complex, this
    // counts as a failure and not as an empty transfer.
    Clip clip({{0, 0, 9, 100}});
    clip.complexForImages = true;
    EXPECT_EQ(Print(With(copy, &BitBltRecord::pClip, &clip)), 1);
    EXPECT_EQ(Print(With(stretch, &StretchBltRecord::pClip, &clip)), 1);
    EXPECT_TRUE(page.rasters.empty());
}

TEST_P(BlockTransferTest, AWorkBitmapThatCannotBeHadFails) {
    Clip clip({{12, 12, INT32_MAX, INT32_MAX}});
    // The first is more than the host gives, the second more than the module asks for.
    for (const int32_t side : {GetParam() ? 70000 : 15000, 1 << 30}) {
        EXPECT_EQ(Print(Stretch(picture, {0, 0, 8, 8}, {10, 10, side, side}, &clip)), 1);
        EXPECT_TRUE(page.rasters.empty());
    }
}

TEST_P(BlockTransferTest, ARasterIsEndedWhenAServiceFailsInItsMiddle) {
    struct Failing : devhost::Drawing {
        int32_t CompressDeltaRow(const uint8_t*, const uint8_t*, int32_t, uint8_t*) override {
            // The exception comes after the raster has been started. It must not leave the module,
            // which has to return 1.
            throw std::bad_alloc();
        }
    };
    UseDrawing<Failing>();
    job.StartDoc();
    job.StartPage();
    EXPECT_EQ(Emit(With(copy, &BitBltRecord::dwBltFlags, {1, 0})), 1);
    job.EndPage();
    // The raster of 8 by 8 is started by "1a" and ended directly by "C", with no row between.
    // Without that end the printer would take what follows as part of the raster.
    EXPECT_THAT(host.output, HasSubstr("\033*r8s8t1aC\033*v1N"));
    EXPECT_EQ(host.drawing->openCalls, 0);
}

TEST_P(BlockTransferTest, ExtremeCoordinatesLeaveAWellFormedStream) {
    // 0 and 8 are listed twice so that ordinary values come up more often among the extremes.
    constexpr int32_t kValues[] = {INT32_MIN, INT32_MIN + 1, -9,       -1, 0, 0, 1, 3, 8, 8,
                                   21,        INT32_MAX - 4, INT32_MAX};
    // The fixed seed makes a failing round come back in the next run.
    std::mt19937 random(5);
    const auto any = [&] { return kValues[random() % std::size(kValues)]; };
    Bitmap bitmaps[] = {Noise(9, 9, 1), Noise(9, 9, 4), Noise(9, 9, 24)};
    job.StartDoc();
    job.StartPage();
    for (int round = 0; round < 20000; ++round) {
        priv.wFeedEdge.on = random() % 2;
        std::vector<Rect> rects(random() % 4);
        for (Rect& rect : rects) rect = {any(), any(), any(), any()};
        Clip clip(rects);
        clip.complexForImages = random() % 3 == 0;
        // Every second round takes a source that fits the 9 by 9 bitmaps, so that extreme
        // destinations are also tried with a valid image.
        const Area source = round % 2 == 0 ? Area{1, 1, 8, 8} : Area{any(), any(), any(), any()};
        StretchBltRecord record = Stretch(bitmaps[round % 3], source, {any(), any(), any(), any()},
                                          rects.empty() ? nullptr : &clip);
        if (round % 7 == 0)
            std::tie(record.pMask, record.xMask, record.yMask) = std::tuple(&bitmaps[0], any(), any());
        Emit(record);
        Emit(Copy(bitmaps[round % 3], source, {any(), any()}, record.pClip));
    }
    job.EndPage();
    job.EndDoc();
    // No pixels are compared; the reader only has to get through the stream without an error.
    EXPECT_EQ(ReadJob(host.output).error, "");
}

}  // namespace
}  // namespace pcl5c::test
