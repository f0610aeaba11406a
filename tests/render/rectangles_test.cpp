/*
 * Checks the solid rectangles that block fills, rectangle lists, scan lines and mask rows turn
 * into. Each test starts a page, sends records to the module and compares either the rectangles
 * parsed from the page or a chosen set of commands. Rectangles handed in and parsed back include
 * their right and bottom edges, whereas clip rectangles leave theirs out.
 */
#include "render/shapes_fixture.h"

namespace pcl5c::test {
namespace {

using Rectangles = ShapesTest;

constexpr char kFillCommands[] = "*lR *vO *lO *pX *pY *cA *cB *cG *cP";

TEST_F(Rectangles, APatternFillSetsItsOperationAndFillsOneRectangle) {
    Brush black(0);
    StartMono();
    Paint(&black, {10, 20, 109, 69});
    Paint(&black, {10, 30, 109, 30}, nullptr, kMixNoOperation);
    Finish();
    // The size is 109 - 10 + 1 = 100 by 69 - 20 + 1 = 50. The second fill repeats neither the
    // column nor the width, as both are unchanged, but it sends *c100G again before the fill
    // command.
    EXPECT_EQ(Commands(kFillCommands),
              "*l0R *v1O *l240O *p10X *p20Y *c100A *c50B *c100G *c2P *l170O *p30Y *c1B *c100G *c2P");
}

TEST_F(Rectangles, APatternFillWithAClipFillsTheClip) {
    Brush black(0);
    Clip two({{0, 0, 10, 10}, {20, 5, 30, 40}});
    Clip hidden({});
    StartMono();
    // The rectangle in the record has no effect once a clip is given: the clip's own rectangles
    // are filled. An empty clip therefore prints nothing.
    Paint(&black, {1, 1, 2, 2}, &two);
    Paint(&black, {1, 1, 2, 2}, &hidden);
    PatBltRecord noTarget = {nullptr, nullptr, &black, {1, 1, 2, 2}, kMixCopyPen};
    module.EmitPatBlt(0, &noTarget);
    EXPECT_THAT(RectsOf(Finish()), ElementsAre(Rect{0, 0, 9, 9}, Rect{20, 5, 29, 39}));
}

TEST_F(Rectangles, AListIsCutToEachClipRectangleItTouches) {
    Brush black(0);
    Clip clip({{0, 0, 10, 100}, {10, 0, 11, 100}, {50, 25, 90, 30}, {51, 0, 60, 100}});
    // The first rectangle meets the second clip only in column 10 and the third only in column 50,
    // rows 25 to 29. The others miss it by one pixel, and the second rectangle starts at row 100,
    // just where the clips end.
    const Rect rects[] = {{10, 20, 50, 40}, {0, 100, 99, 120}};
    FillRectRecord record = {&host.surface, &black, &clip, {}, rects, 2};
    StartMono();
    module.EmitFillRect(0, &record);
    record.pRects = nullptr;
    module.EmitFillRect(0, &record);
    const PrintedPage& page = Finish();
    EXPECT_THAT(RectsOf(page), ElementsAre(Rect{10, 20, 10, 40}, Rect{50, 25, 50, 29}));
    EXPECT_EQ(Commands("*lR *vO *lO"), "*l0R *v1O *l252O");
    EXPECT_EQ(page.rectangles.at(0).state.source_transparency, 1);
}

TEST_F(Rectangles, WhatLiesBeforeThePageIsDropped) {
    Brush black(0);
    StartMono();
    Paint(&black, {-5, -7, 4, 2});
    // A rectangle that ends before it starts becomes an empty one, with right and bottom one less
    // than left and top. The next one would be 2^31 wide after the cut at 0, so its width is held
    // at INT32_MAX.
    Paint(&black, {9, 9, 3, INT32_MIN});
    Paint(&black, {INT32_MIN, 1, INT32_MAX, 1});
    EXPECT_THAT(RectsOf(Finish()),
                ElementsAre(Rect{0, 0, 4, 2}, Rect{9, 9, 8, 8}, Rect{0, 1, INT32_MAX - 1, 1}));
}

TEST_F(Rectangles, ScanLinesAreTheRecordsOfFourCorners) {
    Brush black(0);
    Path path = Path::Rectangle({5, 6, 50, 6});
    path.MoveTo({1, 1}).LineTo({{2, 2}, {3, 3}}).LineTo({{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    // Left and top come from the first corner, the right edge from the second and the bottom from
    // the third. The figure before, with three points and then four more, prints nothing.
    path.MoveTo({7, 8}).LineTo({{40, 0}, {0, 9}, {0, 0}});
    ScanLinesRecord record = {&host.surface, &black, nullptr, &path, {}, 7};
    StartMono();
    module.EmitScanLines(0, &record);
    record.pPath = nullptr;
    module.EmitScanLines(0, &record);
    EXPECT_THAT(RectsOf(Finish()), ElementsAre(Rect{5, 6, 50, 6}, Rect{7, 8, 40, 9}));
    EXPECT_EQ(Commands("*lR *lO"), "*l1R *l90O");
}

TEST_F(Rectangles, AMaskRowGivesOneRectangleForEachRun) {
    // The third byte lies beyond the 16 pixels. If it were read, the last run of clear bits would
    // not stop at 115.
    const uint8_t row[] = {0x0F, 0xF0, 0x00};
    StartMono();
    module.FillMaskRuns({100, 1}, 16, row, true);
    module.FillMaskRuns({100, 2}, 16, row, false);
    EXPECT_THAT(RectsOf(Finish()),
                ElementsAre(Rect{104, 1, 111, 1}, Rect{100, 2, 103, 2}, Rect{112, 2, 115, 2}));
}

}  // namespace
}  // namespace pcl5c::test
