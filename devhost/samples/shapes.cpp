// A page of fills and vectors: a row for each kind of drawing call.
#include "devhost/path_records.h"
#include "devhost/samples/samples.h"

namespace pcl5c::devhost {
namespace {

// Colours are 0xBBGGRR: kRed has its 0xD0 in the low byte, kBlue its 0xC0 in the high one.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0x2020D0;
constexpr uint32_t kGreen = 0x40A020;
constexpr uint32_t kBlue = 0xC05010;
constexpr uint32_t kYellow = 0x30D0F8;
constexpr uint32_t kColors[] = {kBlack, kRed, kGreen, kBlue, kYellow, 0xC0C0C0};
constexpr int kColumns = 6;

// One square of the page's grid. Its coordinates are points, and run from 0 to 72.
class Cell {
public:
    // Columns are 88 points apart and rows 96, so a 72-point square leaves gaps of 16 and 24.
    // Column 5 starts at 470 and row 6 at 616.
    Cell(PrintJob& job, int column, int row) : m_job(job), m_corner{30 + column * 88, 40 + row * 96} {}

    // The corner is added while both are still points, so there is one conversion to pixels for
    // each coordinate.
    Point At(int x, int y) const { return {m_job.Pixels(m_corner.x + x), m_job.Pixels(m_corner.y + y)}; }
    Rect Box(int left = 0, int top = 0, int right = 72, int bottom = 72) const {
        return {At(left, top).x, At(left, top).y, At(right, bottom).x, At(right, bottom).y};
    }
    Path Star() const {
        // The path visits every second tip, so its edges cross and go round the centre twice. An
        // alternate fill leaves that centre open; a winding fill covers it.
        return Path().MoveTo(At(36, 0)).LineTo({At(58, 70), At(0, 26), At(72, 26), At(14, 70)}).Close();
    }
    Path Drop() const {
        // Nine points make three Bézier curves, ending at (64, 50), at (8, 50) and back at the
        // tip.
        return Path()
            .MoveTo(At(36, 0))
            .CurveTo({At(44, 24), At(64, 32), At(64, 50), At(64, 78), At(8, 78), At(8, 50), At(8, 32),
                      At(28, 24), At(36, 0)})
            .Close();
    }
    // Five bars, which no single window can clip to.
    Clip Bars() const {
        std::vector<Rect> bars;
        // Tops of 0, 16, 32, 48 and 64 give bars 11 points high with gaps of 5. They reach 4
        // points past both sides, so that inside the cell only the gaps cut.
        for (int top = 0; top < 72; top += 16) bars.push_back(Box(-4, top, 76, top + 11));
        return Clip(bars);
    }
    Pen MakePen(uint32_t color, int points, uint32_t style = 0) const {
        return {color, static_cast<uint32_t>(m_job.Pixels(points)), style};
    }

    void Paint(Brush brush) const {
        PatBltRecord record = {&m_job.host.surface, nullptr, &brush, Box(), kMixCopyPen};
        m_job.module->EmitPatBlt(0, &record);
    }
    // Path and brush are taken by value and the record points at these copies, which live until
    // the call returns.
    void Fill(Path path, Brush brush, uint32_t backMix = kMixCopyPen, bool winding = false,
              Clip* clip = nullptr) const {
        FillPathRecord record = FillRecord(m_job.host, path, &brush, clip);
        record.dwBackMix = backMix;
        record.dwFillFlags.winding = winding;
        m_job.module->EmitFillPath(0, &record);
    }
    void Stroke(Path path, Pen pen, Clip* clip = nullptr) const {
        StrokePathRecord record = StrokeRecord(m_job.host, path, &pen, clip);
        m_job.module->EmitStrokePath(0, &record);
    }
    void Outline(Path path, Brush brush, Clip* clip = nullptr) const {
        Pen pen = MakePen(kBlack, 2);
        StrokeAndFillPathRecord record = StrokeAndFillRecord(m_job.host, path, &brush, &pen, clip);
        m_job.module->EmitStrokeAndFillPath(0, &record);
    }
    void Line(Point from, Point to, Clip* clip) const {
        Brush brush(kBlack);
        const Point points[] = {from, to};
        LineToRecord record = {&m_job.host.surface, clip, &brush, {}, 2, points, kMixCopyPen};
        m_job.module->EmitLineTo(0, &record);
    }

private:
    PrintJob& m_job;
    Point m_corner;
};

Brush Checks() {
    Bitmap tile(16, 16, 24);
    for (int y = 0; y < 16; ++y) {
        // The two tests agree in the upper left and lower right quarters, which get the colour;
        // the other two are white.
        for (int x = 0; x < 16; ++x) tile.SetPixel(x, y, (x < 8) == (y < 8) ? 0x1050C0 : 0xFFFFFF);
    }
    return Brush(tile);
}

void DrawBrushesAndPens(PrintJob& job) {
    using namespace pen_style;
    constexpr uint32_t kDashes[] = {kSolid, kDash, kDot, kDashDot, kDashDotDot, kUserDashes};
    constexpr uint32_t kCorners[] = {kRoundEnds | kRoundJoins, kSquareEnds | kBevelJoins,
                                     kButtEnds | kMiterJoins};
    // kColors and kDashes are indexed by column and hold six entries each, so a larger kColumns
    // needs more entries in both.
    for (int column = 0; column < kColumns; ++column) {
        const auto hatch = static_cast<Hatch>(column);
        Cell(job, column, 0).Paint(Brush(kColors[column]));
        Cell(job, column, 1).Paint(Brush(hatch, kBlue));

        const Cell layered(job, column, 2);
        layered.Fill(Path::Rectangle(layered.Box(0, 24, 72, 48)), Brush(kYellow));
        // The back mix leaves the page alone between the hatch lines, so the yellow band drawn
        // just before shows through. Swapping the two fills would hide part of the hatch.
        layered.Fill(Path::Ellipse(layered.Box()), Brush(hatch, kBlack), kMixNoOperation);

        const Cell dashed(job, column, 3);
        Pen pen = dashed.MakePen(kBlack, 1, kDashes[column] | kButtEnds);
        // In pixels, as the pen's width is: at 600 dpi the lengths are 150 and 50.
        pen.dashes = {static_cast<uint32_t>(job.Pixels(18)), static_cast<uint32_t>(job.Pixels(6))};
        dashed.Stroke(dashed.Drop(), pen);

        const Cell thick(job, column, 4);
        // The integer division gives columns 0 to 2 a width of 6 points and columns 3 to 5 one of
        // 12, while the remainder picks the corners. Each pair of ends and joins is thus seen at
        // both widths.
        thick.Stroke(Path().MoveTo(thick.At(8, 62)).LineTo({thick.At(36, 16), thick.At(64, 62)}),
                     thick.MakePen(kColors[column], 6 + column / 3 * 6, kCorners[column % 3]));
    }
}

void DrawOvals(PrintJob& job) {
    const Cell cell[] = {{job, 0, 5}, {job, 1, 5}, {job, 2, 5}, {job, 3, 5}, {job, 4, 5}, {job, 5, 5}};
    cell[0].Outline(Path::Ellipse(cell[0].Box()), Checks());
    cell[1].Outline(Path::Ellipse(cell[1].Box(0, 16, 72, 56)), Brush(kGreen));
    cell[2].Outline(Path::Wedge(cell[2].Box(), cell[2].At(72, 12), cell[2].At(72, 60)), Brush(kYellow));
    cell[3].Outline(Path::Wedge(cell[3].Box(12, 0, 60, 72), cell[3].At(36, 0), cell[3].At(72, 36)),
                    Brush(kRed));
    cell[4].Outline(Path::Chord(cell[4].Box(0, 12, 72, 60), cell[4].At(72, 12), cell[4].At(12, 72)),
                    Brush(kBlue));
    cell[5].Stroke(Path::Arc(cell[5].Box(0, 12, 72, 60), cell[5].At(72, 36), cell[5].At(36, 72)),
                   cell[5].MakePen(kRed, 3));
}

void DrawPolygonsAndClips(PrintJob& job) {
    const Cell cell[] = {{job, 0, 6}, {job, 1, 6}, {job, 2, 6}, {job, 3, 6}, {job, 4, 6}, {job, 5, 6}};
    cell[0].Fill(cell[0].Star(), Brush(kRed));
    cell[1].Fill(cell[1].Star(), Brush(kGreen), kMixCopyPen, true);
    Clip bars = cell[2].Bars();
    // Nineteen lines fan out from one point below the cell to its top edge, all under the same
    // clip.
    for (int x = 0; x <= 72; x += 4) cell[2].Line(cell[2].At(36, 76), cell[2].At(x, 0), &bars);

    // The host sends these three to the raster fallback.
    bars = cell[3].Bars();
    cell[3].Fill(cell[3].Drop(), Brush(kBlue), kMixCopyPen, false, &bars);
    // Bars are in page pixels and belong to one cell. Those of the cell before end 12 points short
    // of this one and would cut away the whole shape.
    bars = cell[4].Bars();
    cell[4].Stroke(cell[4].Star(), cell[4].MakePen(kRed, 3), &bars);
    bars = cell[5].Bars();
    cell[5].Outline(Path::Ellipse(cell[5].Box()), Brush(kYellow), &bars);
}

}  // namespace

void PrintShapes(PrintJob& job) {
    PrintOnePage(job, [](PrintJob& page) {
        DrawBrushesAndPens(page);
        DrawOvals(page);
        DrawPolygonsAndClips(page);
    });
}

}  // namespace pcl5c::devhost
