/*
 * Checks the fallback that prints paths as pixels: the path is rendered into a one-bit work
 * bitmap, and its black runs are then painted on the page as rectangles one row high. RasterHost
 * stands in for the host's drawing helper, watches what it is given and can fail in several ways.
 * RasterPaths installs it and turns the printed rectangles back into a small picture in letters.
 * The last test runs each kind of path through each fault and compares the host's objects before
 * and after.
 */
#include <new>

#include "render/shapes_fixture.h"

namespace pcl5c::test {
namespace {

constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kMixXor = 7;

enum class Fault { kNone, kNoBitmap, kRefuses, kThrows, kForgetsTarget };

// Sends every path to the fallback, and checks what it is handed for rendering.
struct RasterHost : devhost::Drawing {
    RasterHost() { refusesVectors = true; }

    Fault fault = Fault::kNone;
    int workBitmaps = 0;
    std::vector<Size> workSizes;

    // The counter holds the bitmaps created and not yet released. A refused creation is not
    // counted, so a release for it would drive the count below zero.
    CHostBitmap* CreateMonoBitmap(CHostBitmap* target, int32_t width, int32_t height) override {
        if (fault == Fault::kNoBitmap) return nullptr;
        ++workBitmaps;
        workSizes.push_back({width, height});
        return Drawing::CreateMonoBitmap(target, width, height);
    }
    // Under kForgetsTarget the bitmap is properly released but the answer is null, so the caller
    // needs its own copy of the target to restore the record.
    CHostBitmap* ReleaseMonoBitmap(CHostBitmap* work) override {
        --workBitmaps;
        CHostBitmap* target = Drawing::ReleaseMonoBitmap(work);
        return fault == Fault::kForgetsTarget ? nullptr : target;
    }
    bool RasterFillPath(FillPathRecord* record) override {
        EXPECT_EQ(record->dwMix, kMixCopyPen);
        return Accepts(record->pBrush, record->pClip) && Drawing::RasterFillPath(record);
    }
    bool RasterStrokePath(StrokePathRecord* record) override {
        return Accepts(record->pPen->GetBrush(PenBrush::kOwn), record->pClip) &&
               Drawing::RasterStrokePath(record);
    }
    bool RasterStrokeFillPath(StrokeAndFillPathRecord* record) override {
        EXPECT_EQ(std::pair(record->dwMix, record->dwBackMix), std::pair(kMixCopyPen, kMixCopyPen));
        return Accepts(record->pBrush, record->pClip) && Drawing::RasterStrokeFillPath(record);
    }

    // The work bitmap is only a mask, so it must be drawn in solid black and without a clip;
    // colour, hatch, clip and mix belong to the runs painted from it later. A null brush passes
    // because a pen may come alone.
    bool Accepts(CHostBrush* brush, CHostClip* clip) const {
        EXPECT_EQ(clip, nullptr);
        EXPECT_TRUE(!brush || (!brush->IsPattern() && brush->GetBrushInfo()->color == 0));
        if (fault == Fault::kThrows) throw std::bad_alloc();
        return fault != Fault::kRefuses;
    }
};

class RasterPaths : public ShapesTest {
protected:
    RasterPaths() {
        // The host takes ownership of the object that the drawing member refers to, so the test
        // must not delete it. The module has to be refreshed afterwards to work with the new
        // helper.
        host.drawing.reset(&drawing);
        module.RefreshDrawingHelper();
    }

    // The page from (100, 200) on: 'r' is red and 'b' blue.
    std::vector<std::string> Picture(Size size) {
        // A run outside the requested size makes at() throw, which fails the test instead of
        // hiding the stray pixels. The parsed state has red in its high byte, while kRed has it in
        // the low one.
        std::vector<std::string> rows(size.cy, std::string(size.cx, '.'));
        const PrintedPage& page = Finish();
        const std::vector<Rect> rects = RectsOf(page);
        for (size_t i = 0; i < rects.size(); ++i) {
            EXPECT_EQ(rects[i].top, rects[i].bottom);
            for (int x = rects[i].left; x <= rects[i].right; ++x) {
                rows.at(rects[i].top - 200).at(x - 100) =
                    page.rectangles[i].state.foreground == 0xFF0000 ? 'r' : 'b';
            }
        }
        return rows;
    }

    RasterHost& drawing = *new RasterHost;
    Path box = Path::Rectangle({102, 202, 110, 208});
};

TEST_F(RasterPaths, AFillIsPaintedInRunsThroughTheClip) {
    // Vectors are allowed here, yet the fill still goes through a work bitmap, as workSizes shows.
    drawing.refusesVectors = false;
    // Right and bottom edges lie outside a clip rectangle, so the first one lets through columns
    // 100 to 102 and ends before row 203. The second starts at column 105, too far right for the
    // narrow tip of the triangle, which leaves the fourth row empty.
    Clip clip({{0, 0, 103, 203}, {105, 201, 900, 900}});
    StartColor();
    Fill(Path().MoveTo({100, 200}).LineTo({{116, 200}, {100, 204}}).Close(), Brush(kRed), &clip);
    EXPECT_THAT(Picture({11, 4}), ElementsAre("rrr........",  //
                                              "rrr..rrrrr.",  //
                                              "rrr..r.....",  //
                                              "..........."));
    EXPECT_THAT(drawing.workSizes, ElementsAre(Size{17, 5}));
    EXPECT_EQ(Commands("*lR *lO"), "*l0R *l240O");
}

TEST_F(RasterPaths, ThePensPaintFallsOnTheOutlineAlone) {
    Brush brush(kRed);
    Pen pen(kBlue, 2);
    StrokeAndFillPathRecord record = StrokeAndFillRecord(host, box, &brush, &pen);
    StartColor();
    module.EmitStrokeAndFillPath(0, &record);
    // A pen 2 wide on the edge at 102 covers columns 101 and 102, and on the edge at 110 it covers
    // 109 and 110. Red remains from 103 to 108.
    EXPECT_THAT(Picture({12, 10}), ElementsAre("............",  //
                                               ".bbbbbbbbbb.",  //
                                               ".bbbbbbbbbb.",  //
                                               ".bbrrrrrrbb.",  //
                                               ".bbrrrrrrbb.",  //
                                               ".bbrrrrrrbb.",  //
                                               ".bbrrrrrrbb.",  //
                                               ".bbbbbbbbbb.",  //
                                               ".bbbbbbbbbb.",  //
                                               "............"));
    // The box measures 9 by 7 with both edges counted, and the pen makes the bitmap 5 larger each
    // way.
    EXPECT_THAT(drawing.workSizes, ElementsAre(Size{14, 12}));
}

TEST_F(RasterPaths, WithoutAPenOrABrushTheOtherStillPrints) {
    Brush brush(kRed);
    Pen pen(kBlue, 2);
    const struct {
        CHostBrush* brush;
        CHostPen* pen;
        std::string row;
    } cases[] = {{&brush, nullptr, "..rrrrrrrr.."},
                 {nullptr, &pen, ".bb......bb."},
                 {nullptr, nullptr, "............"}};
    for (const auto& given : cases) {
        // Finish reads all the output there is, so the job of the previous case has to go first.
        host.output.clear();
        StartColor();
        StrokeAndFillPathRecord record = StrokeAndFillRecord(host, box, given.brush, given.pen);
        module.EmitStrokeAndFillPath(0, &record);
        EXPECT_EQ(Picture({12, 10}).at(5), given.row);
    }
}

TEST_F(RasterPaths, TheHostsObjectsAreAsTheyCameOnEveryExit) {
    const Path original = box;
    Brush brush(Hatch::kCross, kRed);
    Pen pen(Brush(Hatch::kRising, kBlue), 2);
    Clip clip({{0, 0, 900, 900}});
    // The record comes by value, so each call starts from a fresh one. The requires tests let the
    // same lambda serve records that have no pen or no back mix.
    const auto check = [&](auto record, auto slot) {
        SCOPED_TRACE(static_cast<int>(drawing.fault));
        record.dwMix = kMixXor;
        if constexpr (requires { record.dwBackMix; }) record.dwBackMix = kMixNoOperation;
        const auto before = record;
        host.output.clear();
        StartColor();
        (module.*slot)(0, &record);
        const auto& runs = Finish().rectangles;
        // A forgotten target does not stop the printing. The other three faults leave no runs on
        // the page, and even the bad_alloc must not escape from the call.
        EXPECT_EQ(!runs.empty(), drawing.fault == Fault::kNone || drawing.fault == Fault::kForgetsTarget);
        // 90 is the operation for kMixXor. The renderer was given the copy mix instead, so the
        // real one has to arrive with the runs.
        for (const PrintedRectangle& run : runs) EXPECT_EQ(run.state.logical_operation, 90);

        EXPECT_EQ(std::tie(record.pTarget, record.pClip, record.dwMix),
                  std::tie(before.pTarget, before.pClip, before.dwMix));
        if constexpr (requires { record.pPen; }) {
            EXPECT_EQ(record.pPen, &pen);
        }
        if constexpr (requires { record.dwBackMix; }) {
            EXPECT_EQ(record.dwBackMix, kMixNoOperation);
        }
        EXPECT_TRUE(box == original);
        // Rendering demands solid black paint, so whatever was changed for it must be back at the
        // hatch and colour given here.
        EXPECT_EQ(std::pair(brush.info.style, brush.info.color), std::pair(BrushStyle::kHatch, kRed));
        EXPECT_EQ(std::pair(pen.brush.info.style, pen.GetColor()), std::pair(BrushStyle::kHatch, kBlue));
        // Each bitmap that was created must have been released, also when rendering refused or
        // threw.
        EXPECT_EQ(drawing.workBitmaps, 0);
    };
    for (const Fault fault :
         {Fault::kNone, Fault::kNoBitmap, Fault::kRefuses, Fault::kThrows, Fault::kForgetsTarget}) {
        drawing.fault = fault;
        check(FillRecord(host, box, &brush, &clip), &CApiPDL::EmitFillPath);
        check(StrokeRecord(host, box, &pen, &clip), &CApiPDL::EmitStrokePath);
        check(StrokeAndFillRecord(host, box, &brush, &pen, &clip), &CApiPDL::EmitStrokeAndFillPath);
    }
}

}  // namespace
}  // namespace pcl5c::test
