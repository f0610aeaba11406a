// Reading the records of a host path.
#pragma once

#include <span>

#include "host/drawing_objects.h"

namespace pcl5c {

// Null for a missing or empty path.
inline PathRecord* FirstRecordOf(CHostPath* path) {
    if (!path) return nullptr;
    path->Prepare();
    return path->GetRecords();
}

inline std::span<const Point> PointsOf(const PathRecord& record) { return {record.Points(), record.count}; }

enum class PathShape { kFigures, kEllipse, kWedge, kClosedArc, kOpenArc };

// Anything but figures is a path of one record.
inline PathShape ShapeOf(const PathRecord& first) {
    if (first.flags.ellipse) return PathShape::kEllipse;
    if (first.flags.wedge) return PathShape::kWedge;
    if (first.flags.closedArc) return PathShape::kClosedArc;
    return first.flags.arc ? PathShape::kOpenArc : PathShape::kFigures;
}

}  // namespace pcl5c
