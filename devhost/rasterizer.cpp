/*
 * Turns path records into polygons and sets the pixels whose centres lie inside them. Flatten
 * makes the figures; FillFigures finds where their edges cross each row of pixel centres and fills
 * between the crossings. StrokeFigures builds a line from discs and rectangles and passes each of
 * them to FillFigures. Coordinates are in pixels with y growing downwards, and the centre of pixel
 * 0 is at 0.5.
 */
#include "devhost/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "base/numbers.h"

namespace pcl5c::devhost {
namespace {

constexpr int kCurveSteps = 24;
// 120 steps of 3 degrees make a full turn, so this count and the two constants below must change
// together.
constexpr int kCircleSteps = 120;
constexpr double kStepCosine = 0.9986295347545738;  // of 3 degrees
constexpr double kStepSine = 0.052335956242943835;

Vertex ToVertex(Point point) { return {static_cast<double>(point.x), static_cast<double>(point.y)}; }

Vertex Between(Vertex a, Vertex b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Two equal points have no direction; the fixed answer avoids a division by zero.
Vertex Direction(double dx, double dy) {
    const double length = std::sqrt(dx * dx + dy * dy);
    return length > 0 ? Vertex{dx / length, dy / length} : Vertex{1, 0};
}

// With y growing downwards.
bool IsAnticlockwise(Vertex from, Vertex to) { return from.y * to.x > from.x * to.y; }

// Directions are unit vectors on a circle, which the radii then stretch into the oval.
struct Oval {
    Vertex centre;
    Vertex radius;

    Vertex Toward(Point point) const {
        // Undoes the stretching by multiplying with the other radius, which needs no division when
        // the box is flat. With radii 100 and 50, the offset (100, 50) becomes (5000, 5000), which
        // is 45 degrees on the circle.
        return Direction((point.x - centre.x) * radius.y, (point.y - centre.y) * radius.x);
    }

    // Anticlockwise between two directions; all the way round when they are equal.
    std::vector<Vertex> Walk(Vertex from = {1, 0}, Vertex to = {1, 0}) const {
        std::vector<Vertex> vertices;
        const auto add = [&](Vertex at) {
            vertices.push_back({centre.x + at.x * radius.x, centre.y + at.y * radius.y});
        };
        Vertex at = from;
        for (int step = 0; step < kCircleSteps; ++step) {
            add(at);
            const Vertex next = {at.x * kStepCosine + at.y * kStepSine,
                                 at.y * kStepCosine - at.x * kStepSine};
            // Stops once the end lies within this step. Equal directions fail the first test at
            // the start, so the walk goes all the way round.
            if (IsAnticlockwise(at, to) && !IsAnticlockwise(next, to)) break;
            at = next;
        }
        // Ends exactly on the given direction: an arc of 10 degrees gets vertices at 0, 3, 6, 9
        // and 10.
        add(to);
        return vertices;
    }
};

Figure FlattenShape(PathFlags flags, std::span<const Point> points) {
    if (points.size() < (flags.ellipse ? 2U : 4U)) return {};
    const Vertex corner = ToVertex(points[0]);
    const Vertex centre = Between(corner, ToVertex(points[1]), 0.5);
    const Oval oval = {centre, {std::abs(centre.x - corner.x), std::abs(centre.y - corner.y)}};
    if (flags.ellipse) return {oval.Walk(), true};
    Figure figure = {oval.Walk(oval.Toward(points[2]), oval.Toward(points[3])),
                     flags.wedge || flags.closedArc};
    // The centre follows the end of the arc, so closing the figure gives both straight sides.
    if (flags.wedge) figure.vertices.push_back(centre);
    return figure;
}

void AddCurves(std::vector<Vertex>& vertices, std::span<const Point> points) {
    for (; points.size() >= 3; points = points.subspan(3)) {
        // Needs a vertex to start from, which Flatten has always added by then. It is copied,
        // since push_back can move the list.
        const Vertex p[] = {vertices.back(), ToVertex(points[0]), ToVertex(points[1]), ToVertex(points[2])};
        for (int step = 1; step <= kCurveSteps; ++step) {
            const double t = static_cast<double>(step) / kCurveSteps;
            const Vertex middle = Between(p[1], p[2], t);
            vertices.push_back(Between(Between(Between(p[0], p[1], t), middle, t),
                                       Between(middle, Between(p[2], p[3], t), t), t));
        }
    }
}

// The first pixel whose centre is not before the coordinate, within 0..limit.
int32_t FirstPixelFrom(double coordinate, int32_t limit) {
    // 2.5 gives pixel 2, whose centre is exactly there, and 2.6 gives pixel 3.
    return std::max(0, std::min(TruncateToInt32(std::ceil(coordinate - 0.5)), limit));
}

struct Crossing {
    int32_t y;
    int32_t x;
    int direction;
};

std::vector<Crossing> CrossingsOf(const std::vector<Figure>& figures, const BitmapHeader& size) {
    std::vector<Crossing> crossings;
    for (const Figure& figure : figures) {
        for (size_t i = 0; i < figure.vertices.size(); ++i) {
            const Vertex a = figure.vertices[i];
            // The last vertex joins the first even in an open figure, because filling needs a
            // complete outline.
            const Vertex b = figure.vertices[(i + 1) % figure.vertices.size()];
            const int32_t end = FirstPixelFrom(std::max(a.y, b.y), size.biHeight);
            // The end row is left out, so a vertex shared by two edges is not counted twice. A
            // level edge gets no rows, which also keeps the division below from meeting zero.
            for (int32_t y = FirstPixelFrom(std::min(a.y, b.y), size.biHeight); y < end; ++y) {
                const double x = Between(a, b, (y + 0.5 - a.y) / (b.y - a.y)).x;
                // Crossings beside the bitmap are moved to its border rather than dropped;
                // otherwise the turns of the row would not come back to 0.
                crossings.push_back({y, FirstPixelFrom(x, size.biWidth), a.y < b.y ? 1 : -1});
            }
        }
    }
    std::ranges::sort(crossings, {}, [](const Crossing& at) { return std::pair(at.y, at.x); });
    return crossings;
}

}  // namespace

std::vector<Figure> Flatten(const PathRecord* first) {
    std::vector<Figure> figures;
    for (const PathRecord* record = first; record; record = record->Next()) {
        const PathFlags flags = record->flags;
        std::span<const Point> points(record->Points(), record->count);
        // A shape record stands for the whole path: figures gathered before it are dropped, and
        // later records are not read.
        if (flags.ellipse || flags.wedge || flags.arc || flags.closedArc)
            return {FlattenShape(flags, points)};
        if (points.empty()) continue;
        if (flags.figureStart || figures.empty()) {
            figures.push_back({{ToVertex(points[0])}});
            points = points.subspan(1);
        }
        std::vector<Vertex>& vertices = figures.back().vertices;
        if (flags.bezier) {
            AddCurves(vertices, points);
        } else {
            for (const Point& point : points) vertices.push_back(ToVertex(point));
        }
        // Each record overwrites this, so the last record of a figure decides, which is the one
        // Path::Close marks.
        figures.back().closed = flags.closeFigure;
    }
    return figures;
}

void FillFigures(Bitmap& bitmap, const std::vector<Figure>& figures, bool winding, uint32_t value) {
    int turns = 0;  // back at 0 after the last crossing of each row
    int32_t x = 0;
    for (const Crossing& crossing : CrossingsOf(figures, bitmap.header)) {
        // Crossings at 2 and 5 fill pixels 2 to 4. The remainder can be -1 for an upward edge,
        // hence the comparison with 0.
        if (winding ? turns != 0 : turns % 2 != 0) {
            for (; x < crossing.x; ++x) bitmap.SetPixel(x, crossing.y, value);
        }
        x = crossing.x;
        turns += crossing.direction;
    }
}

void StrokeFigures(Bitmap& bitmap, const std::vector<Figure>& figures, uint32_t width, uint32_t value) {
    // A width of 0 draws like a width of 1.
    const double half = std::max(width, 1U) / 2.0;
    const auto fill = [&](std::vector<Vertex> outline) {
        FillFigures(bitmap, {{std::move(outline)}}, true, value);
    };
    for (const Figure& figure : figures) {
        const size_t count = figure.vertices.size();
        for (size_t i = 0; i < count; ++i) {
            const Vertex a = figure.vertices[i];
            // A disc on every vertex rounds ends and joins, and turns a lone point into a dot.
            // Pieces may overlap, as they all set the same value.
            fill(Oval{a, {half, half}}.Walk());
            if (i + 1 == count && !figure.closed) break;
            const Vertex b = figure.vertices[(i + 1) % count];
            // The edge turned by a quarter. From (0, 0) to (10, 0) with width 4 it is (0, 1), and
            // the rectangle spans y from -2 to 2.
            const Vertex across = Direction(a.y - b.y, b.x - a.x);
            const double dx = across.x * half;
            const double dy = across.y * half;
            fill({{a.x + dx, a.y + dy}, {b.x + dx, b.y + dy}, {b.x - dx, b.y - dy}, {a.x - dx, a.y - dy}});
        }
    }
}

}  // namespace pcl5c::devhost
