// Just enough of a rasteriser for the paths that the stand-in host refuses as vectors. Strokes are solid,
// with round ends and joins. It uses no trigonometry, so both builds set the same pixels.
#pragma once

#include <vector>

#include "devhost/bitmap.h"

namespace pcl5c::devhost {

struct Vertex {
    double x;
    double y;
};

struct Figure {
    std::vector<Vertex> vertices;
    bool closed = false;
};

// The figures of a path, with curves replaced by short lines.
std::vector<Figure> Flatten(const PathRecord* first);

// Both set the pixels whose centres are covered to the value.
void FillFigures(Bitmap& bitmap, const std::vector<Figure>& figures, bool winding, uint32_t value);
void StrokeFigures(Bitmap& bitmap, const std::vector<Figure>& figures, uint32_t width, uint32_t value);

}  // namespace pcl5c::devhost
