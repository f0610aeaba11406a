// One colour page of filled and stroked paths, each with a fill colour and a pen colour of its own.
#include "bench/measure.h"
#include "devhost/path_records.h"

namespace pcl5c::bench {
namespace {

using devhost::Path;

// Fewer shapes than paths: a job of 10000 paths prints each shape ten times, each time with newly
// drawn colours.
constexpr int kShapes = 1000;
constexpr int32_t kColors = 1 << 24;
// A job of 10000 paths must write at least 400000 bytes, or MeasureJobs reports an error in place
// of a time.
constexpr size_t kLeastBytesPerPath = 40;

// Polygons, curves and rectangles in turn, all over the page.
Path MakeShape(int number, Dice& dice) {
    const Point corner = {dice.Below(4300), dice.Below(6300)};
    // Each call draws a new point, 20 to 419 units right of and below the corner. So a rectangle
    // made from the two is never empty or inverted. The braces fix the order of the draws, which
    // keeps the shapes the same in every run.
    const auto near = [&] { return Point{corner.x + 20 + dice.Below(400), corner.y + 20 + dice.Below(400)}; };
    if (number % 3 == 0)
        return Path().MoveTo(corner).LineTo({near(), near(), near(), near(), near()}).Close();
    if (number % 3 == 1) return Path().MoveTo(corner).CurveTo({near(), near(), near()}).Close();
    const Point opposite = near();
    return Path::Rectangle({corner.x, corner.y, opposite.x, opposite.y});
}

void Paths(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    SinkHost host(devhost::Model::kColor);
    Dice dice;
    std::vector<Path> shapes;
    for (int number = 0; number < kShapes; ++number) shapes.push_back(MakeShape(number, dice));

    MeasureJobs(state, host, count * kLeastBytesPerPath, [&](const devhost::PrintJob& job) {
        // Starts afresh for each job, so every iteration prints the same sequence of colours.
        Dice colors;
        devhost::Brush brush(0);
        devhost::Pen pen(0, 8);
        job.StartPage();
        for (size_t i = 0; i < count; ++i) {
            // Below stays under 1 << 24, which leaves the top byte of the colour 0.
            brush.info.color = static_cast<uint32_t>(colors.Below(kColors));
            pen.brush.info.color = static_cast<uint32_t>(colors.Below(kColors));
            StrokeAndFillPathRecord record = StrokeAndFillRecord(host, shapes[i % kShapes], &brush, &pen);
            job.module->EmitStrokeAndFillPath(0, &record);
        }
        job.EndPage();
    });
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(Paths)->Arg(10000)->Arg(100000);

}  // namespace
}  // namespace pcl5c::bench
