// A path of the stand-in host, in device pixels:
//     Path triangle = Path().MoveTo({0, 0}).LineTo({{90, 0}, {0, 90}}).Close();
#pragma once

#include <cstddef>
#include <vector>

#include "host/drawing_objects.h"

namespace pcl5c::devhost {

class Path final : public CHostPath {
public:
    static Path Rectangle(const Rect& box);
    static Path Ellipse(const Rect& box);
    // These run anticlockwise along the ellipse, from the ray through `from` to the ray through `to`.
    static Path Wedge(const Rect& box, Point from, Point to);
    static Path Arc(const Rect& box, Point from, Point to);
    static Path Chord(const Rect& box, Point from, Point to);

    Path& MoveTo(Point start);
    Path& LineTo(const std::vector<Point>& points) { return Extend(false, points); }
    // Two control points and an end for each curve.
    Path& CurveTo(const std::vector<Point>& points) { return Extend(true, points); }
    Path& Close();
    // A record just as given, but for the flag of the last record, which the path keeps in its place.
    Path& Add(PathFlags flags, const std::vector<Point>& points);

    // Around every point, right and bottom inclusive.
    Rect Bounds() const;
    bool operator==(const Path& other) const { return m_records == other.m_records; }

    PathRecord* GetRecords() override { return m_records.empty() ? nullptr : RecordAt(0); }
    void Prepare() override {}

private:
    Path& Extend(bool bezier, const std::vector<Point>& points);
    void AppendPoints(const std::vector<Point>& points);
    PathRecord* RecordAt(size_t offset) { return reinterpret_cast<PathRecord*>(&m_records[offset]); }

    std::vector<std::byte> m_records;
    size_t m_lastRecord = 0;
};

}  // namespace pcl5c::devhost
