/*
 * Draws paths, lines and rectangles through the module and checks the HP-GL/2 commands as well as
 * the figures a reader makes of them. Most tests start a page, emit records, call Finish and then
 * compare a chosen set of commands, since their order and absence count as much as their values.
 * Several turn on state that outlives a call: the polygon left in the printer's buffer, the pen
 * attributes, the line types and the scaling. Others feed in damaged paths and extreme
 * coordinates, which must neither repaint an old polygon nor break the stream.
 */
#include <limits>

#include "devhost/samples/samples.h"
#include "devhost/text_line.h"
#include "render/shapes_fixture.h"

namespace pcl5c::test {
namespace {

using Vectors = ShapesTest;
using Points = std::vector<Position>;
using namespace pen_style;

constexpr char kShapeCommands[] = "SC PM CI WG EW AA FP EP";
// Its circle has the centre 200, 200 and the radius 100. The two points below give directions from
// that centre, so they need not lie on the circle.
constexpr Rect kSquare = {100, 100, 300, 300};
constexpr Point kEast = {400, 200};
constexpr Point kNorth = {200, 0};

Path Line() { return Path().MoveTo({1, 2}).LineTo({{30, 40}}); }

Path TwoFigures() {
    Path path = Path::Rectangle({10, 20, 110, 220});
    return path.MoveTo({50, 60})
        .CurveTo({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}})
        .LineTo({{-13, 14}});
}

// Joins the figures of all paths into one list, so a test sees the points in drawing order
// whichever path they came from.
std::vector<Points> FiguresOf(const std::vector<PrintedPath>& paths) {
    std::vector<Points> figures;
    for (const PrintedPath& path : paths) {
        for (const PenFigure& figure : *path.figures) figures.push_back(figure.points);
    }
    return figures;
}

const Points kCurveFigure = {{50, 60}, {1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {-13, 14}};

TEST_F(Vectors, AFilledPathIsAPolygonOfItsFigures) {
    Path path = TwoFigures();
    Brush black(0);
    Clip clip({{5, 5, 90, 95}});
    FillPathRecord record = FillRecord(host, path, &black, &clip);
    // Asks for the winding rule, which shows as FP1 at the end; the other fills here end in FP0.
    record.dwFillFlags.winding = 1;
    StartMono();
    module.EmitFillPath(0, &record);
    // A polygon closes itself, so the rectangle does not come back to its first point as it does
    // when stroked. PM1 separates the two figures, and each BZ takes one curve of three points.
    EXPECT_THAT(FiguresOf(Finish().paths),
                ElementsAre(Points{{10, 20}, {110, 20}, {110, 220}, {10, 220}}, kCurveFigure));
    EXPECT_EQ(Commands("*lR TR MC IW PE PD BZ PM FT FP"),
              "*l1R TR0 MC1,240 IW5,5,90,95 PE PM PD PE PM1 PE PD BZ1,2,3,4,5,6 BZ7,8,9,10,11,12 PE PM2 "
              "FT10,100 FP1");
}

TEST_F(Vectors, AStrokedPathDrawsItsFiguresAndClosesThoseThatAsk) {
    StartMono();
    Stroke(TwoFigures());
    // The rectangle asks to be closed and returns to 10, 20. The second figure does not and stays
    // open.
    EXPECT_THAT(FiguresOf(Finish().paths),
                ElementsAre(Points{{10, 20}, {110, 20}, {110, 220}, {10, 220}, {10, 20}}, kCurveFigure));
    // Widths are in millimetres: one pixel at 600 dpi is 25.4 / 600 = 0.042333.
    EXPECT_EQ(Commands("*lR TR MC SV LA PW IW LT PM"),
              "*l1R TR0 MC1,240 SV1,100 LA1,4,2,4,3,10 PW0.042333,1 IW");
}

TEST_F(Vectors, FillAndOutlineEachHaveTheirOwnColour) {
    Path path = Path::Ellipse(kSquare);
    Brush brush(0x0000FF);
    Pen pen(0xFF0000, 3);
    StrokeAndFillPathRecord record = StrokeAndFillRecord(host, path, &brush, &pen);
    StartColor();
    module.EmitStrokeAndFillPath(0, &record);
    record.pPen = nullptr;
    // The same ellipse without a pen: the polygon is still in the buffer, so this call adds no
    // more than the last FP0.
    module.EmitStrokeAndFillPath(0, &record);
    const auto& paths = Finish().paths;
    EXPECT_EQ(Commands("PM CI FT SV FP EP"), "PM CI100 PM1 PM2 FT22,1 FP0 SV22,1 EP FP0");
    EXPECT_EQ(paths.at(0).pen_color, 0xFF0000U);
    EXPECT_EQ(paths.at(1).pen_color, 0x0000FFU);
}

TEST_F(Vectors, AHatchOverATransparentBackgroundIsThePrintersOwn) {
    Path path = Path::Rectangle(kSquare);
    StartColor();
    for (uint32_t style = 0; style < 7; ++style) {
        // The seventh pass uses the first hatch again, but with an opaque background, and gets a
        // downloaded pattern, FT22, in place of the printer's own FT21.
        Brush brush(static_cast<Hatch>(style % 6), 0x00FF00);
        FillPathRecord record = FillRecord(host, path, &brush);
        record.dwBackMix = style < 6 ? kMixNoOperation : kMixCopyPen;
        record.dwFillFlags.opaqueHatch = style > 0;
        module.EmitFillPath(0, &record);
    }
    EXPECT_EQ(Finish().paths.at(0).pen_color, 0x00FF00U);
    // The third and fourth hatches are numbered the other way round by the printer, hence 4 before
    // 3. TR1 belongs to the first pass, which did not ask for an opaque hatch.
    EXPECT_EQ(Commands("TR FT"), "TR0 TR1 FT21,1 TR0 FT21,2 FT21,4 FT21,3 FT21,5 FT21,6 FT22,1");
}

TEST_F(Vectors, PensSetTheirWidthEndsAndJoins) {
    StartMono();
    Stroke(Line(), Pen(0, 60, kSquareEnds | kBevelJoins));
    Stroke(Line(), Pen(0x808080, 65531, kButtEnds | kMiterJoins));
    // A limit that is not a number goes out as 0, and the next pen has to bring back the 10. Just
    // the attributes that changed are sent, which is why the second pen has no 3,10.
    module.SetLineAttributes(kButtEnds | kMiterJoins, std::numeric_limits<float>::quiet_NaN());
    Stroke(Line(), Pen(Brush(Hatch::kCross, 0), 0, kButtEnds | kMiterJoins));
    const auto& paths = Finish().paths;
    EXPECT_EQ(Commands("LA PW"), "LA1,2,2,5,3,10 PW2.540000,1 LA1,1,2,1 PW0,1 LA3,0 LA3,10 PW0,1");
    EXPECT_EQ(paths.at(1).state.pattern->width, 16);
    EXPECT_EQ(paths.at(2).state.pattern->width, 32);
}

TEST_F(Vectors, DashesTakeTheSevenLineTypesInTurn) {
    const auto user = [](uint32_t width, std::vector<uint32_t> dashes) {
        Pen pen(0, width, kUserDashes);
        pen.dashes = std::move(dashes);
        return pen;
    };
    StartMono();
    // 6 is none of the known styles and draws solid, which is the bare LT.
    for (const uint32_t style : {kDash, kDot, kDashDot, kDashDotDot, kAlternate, 6U})
        Stroke(Line(), Pen(0, 1, style));
    for (const Pen& pen : {user(8, {0, 56}), user(9, {0, 60}), user(9, {0, 0}), user(9, {}),
                           user(9, std::vector<uint32_t>(300, 3))}) {
        Stroke(Line(), pen);
    }
    Finish();
    // The length behind LT is the sum of the pattern: 60 + 30 pixels are 3.81 mm. It is left out
    // when it equals the last one sent, as for LT7 and the final LT1, both 60 pixels like LT6.
    // After type 7 the numbering starts over at 1, and the pattern of 300 dashes is cut to 20.
    EXPECT_EQ(Commands("UL LT"),
              "UL1,60,30 LT1,3.810000,1 UL2,15,30 LT2,1.905000 UL3,60,30,15,30 LT3,5.715000 "
              "UL4,60,30,15,30,15,30 LT4,7.620000 UL5,15,30 LT5,1.905000 LT "
              "UL6,4,56 LT6,2.540000 UL7,0,60 LT7 LT UL1,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3 LT1");
}

TEST_F(Vectors, TheHostIsToldAboutDashedPensBelowItsWidthLimit) {
    const struct {
        uint32_t width, style, dash;
        bool keeps;
        float a, b;
    } cases[] = {{1, 0, 9, false, 2.4F, 4},
                 {2, 0, 9, false, 0, 0},
                 {1, 0, 9, true, 0, 0},
                 {1, kGeometric, 5, false, 0, 2.4F},
                 {1, kGeometric, 6, false, 0, 0}};
    settings.lineInfo.wWidthLimit = 598;
    StartMono();
    for (const auto& given : cases) {
        // SetLineType writes its answer into the pen, so each row needs a new one.
        Pen pen(0, given.width, kUserDashes | given.style);
        pen.dashes = {0, given.dash};
        pen.keepsUserStyle = given.keeps;
        module.SetLineType(pen);
        // The pointer difference is the index of the failing row.
        EXPECT_EQ(std::pair(pen.dashAdjustA, pen.dashAdjustB), std::pair(given.a, given.b)) << &given - cases;
    }
}

// The printer knows circles, so the radius is half the width and the vertical scale makes up the
// difference. For 200 x 100 it is halved from 1.693333 to 0.846667. The page scaling has to come
// back afterwards, or whatever follows would be squashed too.
TEST_F(Vectors, OvalsAreCirclesUnderAScalingOfTheirOwn) {
    const std::string page = " SC0,1.693333,0,-1.693333,2";
    const struct {
        Path path;
        std::string commands;
        Position start;
    } cases[] = {
        {Path::Ellipse({0, 0, 200, 100}),
         "SC0,1.693333,0,-0.846667,2 PM CI100 PM1 PM2" + page + " EP",
         {100, 50}},
        {Path::Ellipse({0, 9, 200, 9}),
         "SC0,1.693333,0,-0.008467,2 PM CI100 PM1 PM2" + page + " EP",
         {100, 9}},
        {Path::Wedge(kSquare, kEast, kNorth), "EW100,-90,90", {200, 200}},
        {Path::Wedge({0, 0, 100, 200}, {50, 0}, {100, 100}),
         "SC0,1.693333,0,-3.386667,2 EW50,0,270" + page,
         {50, 100}},
        {Path::Arc(kSquare, kEast, kEast), "AA200,200,-360", {300, 200}},
        {Path::Arc({0, 0, 400, 200}, {400, 200}, {400, 0}),
         "SC0,3.386667,0,-1.693333,2 AA100,100,-90" + page,
         {171, 171}},
        {Path::Chord(kSquare, kNorth, kEast), "PM AA200,200,-270 PM2 EP", {200, 100}},
    };
    for (const auto& given : cases) {
        host.output.clear();
        StartMono();
        Stroke(given.path);
        EXPECT_EQ(FiguresOf(Finish().paths).at(0).at(0), given.start) << given.commands;
        EXPECT_EQ(Commands(kShapeCommands), given.commands);
    }
}

TEST(VectorAngles, RunAnticlockwiseOnAPageWhoseYPointsDown) {
    // Going up the page lowers y, so 0, -1 stands at 90 degrees.
    const Point rays[] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(CPdlPcl5C::GetAngleDegrees(rays[i].x, rays[i].y), i * 45.0F);
    // The centre itself has no direction and counts as 0.
    EXPECT_EQ(CPdlPcl5C::GetAngleDegrees(0, 0), 0);
}

// Follows what the buffer holds after each step. Filling or edging a held shape takes a lone FP or
// EP, while chords, wedges and other polygons replace the contents. An open arc and a stroked
// rectangle do without the buffer: after them the box is filled again with nothing but FP.
TEST_F(Vectors, APathIsSentAgainUnlessThePolygonBufferHoldsIt) {
    const Path ellipse = Path::Ellipse(kSquare);
    const Path wedge = Path::Wedge(kSquare, kEast, kNorth);
    const Path arc = Path::Arc(kSquare, kEast, kNorth);
    const Path chord = Path::Chord(kSquare, kEast, kNorth);
    const Path box = Path::Rectangle(kSquare);
    // Too many points to be remembered, so it is sent in full both times, and it also displaces
    // the ellipse before it.
    const Path many = Path().MoveTo({0, 0}).LineTo(std::vector<Point>(256, {5, 5}));
    struct Step {
        bool fill;
        // A reference, so the paths above need names of their own that outlive the table.
        const Path& path;
    };
    const struct {
        std::vector<Step> steps;
        std::string commands;
    } cases[] = {
        {{{false, ellipse}, {false, ellipse}}, "PM CI PM PM EP EP"},
        {{{true, wedge}, {false, wedge}, {true, wedge}}, "WG FP EP FP"},
        {{{true, box}, {false, box}, {false, arc}, {true, box}}, "PM PM PM FP AA FP"},
        {{{true, box}, {false, chord}, {true, box}}, "PM PM PM FP PM AA PM EP PM PM PM FP"},
        {{{true, box}, {false, wedge}, {true, box}}, "PM PM PM FP EW PM PM PM FP"},
        {{{false, arc}, {false, arc}}, "AA AA"},
        {{{true, arc}, {false, arc}}, "PM AA PM FP AA"},
        {{{true, ellipse}, {true, many}, {true, many}, {false, ellipse}},
         "PM CI PM PM FP PM PM FP PM PM FP PM CI PM PM EP"},
        {{{true, ellipse}}, "PM CI PM PM FP"},  // on a new page
    };
    for (const auto& given : cases) {
        host.output.clear();
        StartMono();
        // Fill and Stroke take the path by value, so the module gets a new copy in each step.
        for (const Step& step : given.steps) step.fill ? Fill(step.path) : Stroke(step.path);
        Finish();
        std::string commands = Commands(kShapeCommands);
        // Digits, commas, points and signs sort below A in ASCII. What remains is the letters and
        // the blanks between them.
        std::erase_if(commands, [](char c) { return c != ' ' && c < 'A'; });
        EXPECT_EQ(commands, given.commands);
    }
}

// Commands of the application can define a polygon that the module knows nothing of. After such a
// passage, by record or through the command face, the ellipse must be sent again instead of being
// edged from the buffer.
TEST_F(Vectors, AnApplicationsOwnCommandsMayReplaceThePolygonBuffer) {
    const Path ellipse = Path::Ellipse(kSquare);
    StartMono();
    Stroke(ellipse);

    constexpr std::string_view kCommands = "!R!EXIT;";
    // The data follows the fixed part of the record directly, so the buffer needs room for both
    // and the alignment of the record.
    alignas(PassthroughRecord) char storage[sizeof(PassthroughRecord) + kCommands.size()] = {};
    auto* record = reinterpret_cast<PassthroughRecord*>(storage);
    record->nPassLength = kCommands.size();
    kCommands.copy(storage + offsetof(PassthroughRecord, abPassData), kCommands.size());
    module.Emitpassthrough(0, record);
    Stroke(ellipse);

    devhost::Font commandFace(host, u"SCRIVEL", 12);
    devhost::TextLine(host, commandFace, u"!R!EXIT;", {0, 0}).Print(job);
    Stroke(ellipse);
    Finish();
    EXPECT_EQ(Commands("CI EP"), "CI100 EP CI100 EP CI100 EP");
}

// WG fills the wedge by itself, so an FP after it would paint twice. The second call finds the
// wedge in the buffer and needs FP alone.
TEST_F(Vectors, AWedgeThatThePageShowsThroughIsFilledOnceWithItsOwnPaint) {
    Path wedge = Path::Wedge(kSquare, kEast, kNorth);
    Brush hatch(Hatch::kHorizontal, 0);
    FillPathRecord record = FillRecord(host, wedge, &hatch);
    record.dwBackMix = kMixNoOperation;
    StartMono();
    module.EmitFillPath(0, &record);
    module.EmitFillPath(0, &record);
    Finish();
    EXPECT_EQ(Commands("FT WG FP"), "FT21,1 WG100,-90,90 FP0");
}

TEST_F(Vectors, AMalformedPathNeverPaintsThePolygonBefore) {
    PathFlags wedge = {};
    wedge.wedge = 1;
    PathFlags chord = {};
    chord.closedArc = 1;
    PathFlags start = {};
    start.figureStart = 1;
    StartMono();
    // Leaves a polygon in the buffer. Any FP or EP sent for one of the broken paths below would
    // paint it again and show up as a second path.
    Fill(Path::Rectangle(kSquare));
    for (const Path& path : {Path(), Path::Ellipse({9, 0, 9, 5}), Path::Ellipse(kSquare).MoveTo({1, 1}),
                             Path().Add(wedge, {{1, 1}}), Path().Add(chord, {}), Path().Add(start, {})}) {
        Fill(path);
        Stroke(path);
        // The second stroke catches a broken path that was remembered as held after the first.
        Stroke(path);
    }
    // A curve needs three points and this one has two. The calls after it are well formed but have
    // nothing to show: an invisible pen, a white one, and a clip that lies elsewhere.
    Stroke(Path().MoveTo({1, 1}).CurveTo({{2, 2}, {3, 3}}));
    Stroke(Line(), Pen(0, 1, kInvisible));
    Stroke(Line(), Pen(0xFFFFFF, 0));
    Clip elsewhere({{500, 500, 600, 600}});
    Fill(Line(), Brush(0), &elsewhere);
    FillPathRecord noPath = {};
    module.EmitFillPath(0, &noPath);
    Path line = Line();
    StrokePathRecord noPen = StrokeRecord(host, line, nullptr);
    module.EmitStrokePath(0, &noPen);
    EXPECT_EQ(Finish().paths.size(), 1U) << printed;
}

TEST_F(Vectors, CoordinatesAtTheEndsOfTheRangeGiveASoundStream) {
    // The corners are swapped as well, and the distance between them, 2 to the power 32 minus 1,
    // does not fit a signed 32-bit number.
    constexpr Rect kHuge = {INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN};
    StartColor();
    for (const bool raster : {false, true}) {
        // The second round makes the host refuse vectors, so the same shapes go through the raster
        // fallback. Finish checks that either way gives a readable stream.
        host.drawing->refusesVectors = raster;
        for (const Path& path :
             {Path::Rectangle(kHuge), Path::Ellipse(kHuge), Path::Wedge(kHuge, kEast, kNorth),
              Path::Chord({5, 5, 5, INT32_MAX}, {INT32_MIN, 0}, {5, 5})}) {
            Fill(path);
            Stroke(path, Pen(0, UINT32_MAX));
        }
    }
    EXPECT_THAT(Finish().rectangles, IsEmpty());
}

TEST_F(Vectors, ALineIsDrawnThroughEachClipRectangle) {
    Brush black(0);
    const Point points[] = {{1, 2}, {30, 40}, {5, 60}};
    Clip clip({{0, 0, 10, 10}, {20, 20, 9000, 30}});
    Clip hidden({});
    LineToRecord record = {&host.surface, &clip, &black, {}, 3, points, kMixCopyPen};
    StartMono();
    // Sets a wide dashed pen first. The line below must not inherit it, which the checks for an
    // empty LT and a width of one pixel confirm.
    Stroke(Path(), Pen(0, 9, kDash));
    module.EmitLineTo(0, &record);
    record.pClip = &hidden;
    // An empty clip and, further down, a single point both draw nothing, so the two figures
    // expected come from the first call.
    module.EmitLineTo(0, &record);
    record.pClip = nullptr;
    record.nPoints = 1;
    module.EmitLineTo(0, &record);
    const auto& paths = Finish().paths;

    const Points line = {{1, 2}, {30, 40}, {5, 60}};
    EXPECT_THAT(FiguresOf(paths), ElementsAre(line, line));
    // The line is drawn once per rectangle, each window reaching one pixel further to the left and
    // top: 20 becomes 19. The first window is the bounds of the clip, with 9000 cut down to 4760.
    EXPECT_EQ(Commands("IW PE"), "IW IW0,0,4760,30 IW-1,-1,10,10 PE IW19,19,9000,30 PE IW0,0,32767,32767 IW");
    EXPECT_THAT(paths.at(0).settings.at("LT"), IsEmpty());
    EXPECT_THAT(paths.at(0).settings.at("LA"), ElementsAre(1, 1, 2, 1, 3, 5));
    EXPECT_THAT(paths.at(0).settings.at("PW"), ElementsAre(0.042333, 1));
}

TEST_F(Vectors, ARectangleListReplacesThePolygonBuffer) {
    // Ends are inclusive, so the first is 19 - 10 + 1 = 10 wide and 5 high. The second ends before
    // it starts, and its width becomes 0 instead of negative.
    const Rect rects[] = {{10, 20, 19, 24}, {7, 8, 0, 8}};
    StartMono();
    Stroke(Path::Ellipse(kSquare));
    module.SendRectListGL2(rects);
    Stroke(Path::Ellipse(kSquare));
    Finish();
    EXPECT_EQ(Commands("CI PA RR"), "CI100 PA10,20 RR10,5 PA7,8 RR0,1 CI100");
}

TEST_F(Vectors, TheSamplePageIsASoundStreamInBothColourModes) {
    for (const devhost::Model profile : {devhost::Model::kColor, devhost::Model::kMonochrome}) {
        // A host and job of their own for each model, so that neither run sees state from the
        // other or from the fixture.
        devhost::Host sampleHost(profile);
        sampleHost.settings.SetResolution(300);
        devhost::PrintJob sample(sampleHost, GetClass);
        devhost::PrintShapes(sample);
        printed = ReadJob(sampleHost.output);
        ASSERT_EQ(printed.error, "");
        EXPECT_FALSE(printed.pages.at(0).paths.empty());
        EXPECT_GT(printed.pages.at(0).rectangles.size(), 12U);  // the brushes, and the runs of the fallback
    }
}

}  // namespace
}  // namespace pcl5c::test
