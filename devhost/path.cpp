/*
 * Builds a path as one run of bytes, in which each record is a header followed by its points. The
 * shapes and MoveTo go through Add, which starts a record and moves the last flag to it; lines and
 * curves go through Extend, which may join the record before. The newest record is remembered as
 * an offset, because the buffer can move when it grows.
 */
#include "devhost/path.h"

#include <algorithm>
#include <span>

namespace pcl5c::devhost {
namespace {

// The fifth point of the record is the host's own.
Path PartOfEllipse(PathFlags flags, const Rect& box, Point from, Point to) {
    // Two opposite corners of the box, the start and the end; the rasteriser's FlattenShape reads
    // only these four.
    return Path().Add(flags, {{box.left, box.top}, {box.right, box.bottom}, from, to, to});
}

}  // namespace

// Makes a single record of four points, since LineTo joins the record of MoveTo. Close supplies
// the left side.
Path Path::Rectangle(const Rect& box) {
    return Path()
        .MoveTo({box.left, box.top})
        .LineTo({{box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}})
        .Close();
}

Path Path::Ellipse(const Rect& box) {
    PathFlags flags = {};
    flags.ellipse = 1;
    return Path().Add(flags, {{box.left, box.top}, {box.right, box.bottom}});
}

Path Path::Wedge(const Rect& box, Point from, Point to) {
    PathFlags flags = {};
    flags.wedge = 1;
    return PartOfEllipse(flags, box, from, to);
}

Path Path::Arc(const Rect& box, Point from, Point to) {
    PathFlags flags = {};
    flags.arc = 1;
    return PartOfEllipse(flags, box, from, to);
}

Path Path::Chord(const Rect& box, Point from, Point to) {
    PathFlags flags = {};
    flags.closedArc = 1;
    return PartOfEllipse(flags, box, from, to);
}

Path& Path::MoveTo(Point start) {
    PathFlags flags = {};
    flags.figureStart = 1;
    return Add(flags, {start});
}

Path& Path::Close() {
    // Marks the newest record, so it belongs after the figure's last lines. An empty path stays
    // empty.
    if (!m_records.empty()) RecordAt(m_lastRecord)->flags.closeFigure = 1;
    return *this;
}

Path& Path::Add(PathFlags flags, const std::vector<Point>& points) {
    // The old record loses its flag before m_lastRecord moves on and can no longer find it.
    if (!m_records.empty()) RecordAt(m_lastRecord)->flags.last = 0;
    flags.last = 1;
    m_lastRecord = m_records.size();
    m_records.resize(m_lastRecord + sizeof(PathRecord));
    *RecordAt(m_lastRecord) = {flags, 0};
    AppendPoints(points);
    return *this;
}

// The first lines or curves of a figure share the record of its start.
Path& Path::Extend(bool bezier, const std::vector<Point>& points) {
    PathRecord* last = m_records.empty() ? nullptr : RecordAt(m_lastRecord);
    // A count of 1 means that only the start is there. MoveTo, LineTo with two points and CurveTo
    // with three thus give two records of three points each.
    if (last && last->flags.figureStart && last->count == 1) {
        // Set before the points are added, since that can move the buffer and leave this pointer
        // dangling.
        last->flags.bezier = bezier;
        AppendPoints(points);
        return *this;
    }
    PathFlags flags = {};
    flags.bezier = bezier;
    return Add(flags, points);
}

void Path::AppendPoints(const std::vector<Point>& points) {
    const auto bytes = std::as_bytes(std::span(points));
    m_records.insert(m_records.end(), bytes.begin(), bytes.end());
    RecordAt(m_lastRecord)->count += static_cast<uint32_t>(points.size());
}

Rect Path::Bounds() const {
    // Starts inside out, so that the first point sets all four sides. Without points it stays so,
    // and the result is an empty rectangle at 0.
    Rect bounds = {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    const auto* first = m_records.empty() ? nullptr : reinterpret_cast<const PathRecord*>(m_records.data());
    for (const PathRecord* record = first; record; record = record->Next()) {
        for (const Point& point : std::span(record->Points(), record->count)) {
            bounds = {std::min(bounds.left, point.x), std::min(bounds.top, point.y),
                      std::max(bounds.right, point.x), std::max(bounds.bottom, point.y)};
        }
    }
    return bounds.left <= bounds.right ? bounds : Rect{};
}

}  // namespace pcl5c::devhost
