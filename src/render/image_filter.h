// Smoothing (levels -3 to -1) and sharpening (1 to 3) of direct-colour images.
#pragma once

#include <vector>

#include "host/lent.h"
#include "render/pixel_format.h"
#include "render/raster.h"

namespace pcl5c {

// Filters rows of `width` pixels, of three samples or of one, into `out`, which has their size. The
// outermost rows and pixels are copied. False, and nothing written, for any other level.
bool FilterRows(Bytes source, WritableBytes out, size_t width, int level, bool rgb);

// The level that the job's settings choose; 0 for none.
int FilterLevelOf(const JobRecords& records);

// Filters the rows of one strip of an image. It looks across the strip's edges, so that no seam shows.
class RowFilter {
public:
    // The strip's columns count from the image's left edge.
    RowFilter(int level, const PixelFormat& format, const BitmapView& pixels, const Area& image,
              Columns strip);

    // Row y of the image as red, green and blue. Empty for a row that is not filtered.
    Bytes FilterRowsBySetting(int32_t y);

private:
    void ConvertThreeRows(int32_t y);

    const int m_nLevel;
    const PixelFormat m_format;
    const BitmapView m_pixels;
    const Area m_image;
    const Columns m_strip;
    const Columns m_window;  // the strip and its neighbouring columns
    std::vector<uint8_t> m_rows;
    std::vector<uint8_t> m_filtered;
};

}  // namespace pcl5c
