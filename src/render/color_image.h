// What the routines for the images of colour jobs pass to one another.
#pragma once

#include "render/image_filter.h"
#include "render/image_geometry.h"
#include "render/row_compression.h"

namespace pcl5c {

// An upright image whose source lies inside its pixels.
struct ColorImage {
    PixelFormat format;
    BitmapView pixels;
    Placement place;
};

enum class Scaling : uint8_t { kNone, kByPrinter };

// One raster of an image on its way out.
struct ColorRowState {
    const ColorImage& image;
    Columns strip;
    RasterRows rows;
    RowFilter filter;
};

}  // namespace pcl5c
