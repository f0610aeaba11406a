// Nearest-neighbour scaling between bitmaps of one depth. A depth that is not supported writes nothing.
#pragma once

#include "render/work_bitmap.h"

namespace pcl5c {

// The way through the source along one axis: the place of the first output pixel, the step to the next,
// and the source pixels that it keeps within. Rows count in storage order, from the bottom.
struct ScaleWalk {
    double start;
    double step;
    int64_t lowest;
    int64_t highest;
};

// Fills all of `out`, bottom row first. The walks also keep within the source bitmap.
void ScaleRows(const BitmapView& source, ScaleWalk columns, ScaleWalk rows, const WritableBitmapView& out);

struct Mirroring {
    bool horizontal = false;
    bool vertical = false;
};

// Scales an area of the source to the size of `out`.
void ScaleBitmap(const BitmapView& source, const Area& area, const WritableBitmapView& out,
                 Mirroring mirroring = {});

}  // namespace pcl5c
