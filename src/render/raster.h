// A raster graphic that is open in the printer, and the sizes that rasters must keep to.
#pragma once

#include "host/bitmap_view.h"

namespace pcl5c {

class CPcl5cPrinter;

// The most data that one ESC*b#W may carry.
inline constexpr int32_t kLargestTransfer = 32767;
// What a row adds to an adaptive block at most, besides its data: a duplicate entry and its own header.
inline constexpr int32_t kRowOverhead = 6;
inline constexpr int32_t kLongestRow = kLargestTransfer - kRowOverhead;

// Rounded to the nearest.
int32_t Decipoints(int64_t pixels, int dpi);
float ExactDecipoints(int64_t pixels, int dpi);

// Starts a raster of the area's size at its corner, and ends it on every way out of the scope.
class [[nodiscard]] Raster {
public:
    Raster(CPcl5cPrinter& printer, const Area& area);
    // The printer scales these two to the given size.
    Raster(CPcl5cPrinter& printer, const Area& area, Size decipoints);
    Raster(CPcl5cPrinter& printer, const Area& area, float decipointsWide, float decipointsHigh);
    ~Raster();
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;

private:
    void Place(const Area& area);

    CPcl5cPrinter& m_printer;
};

// Pixels of a row.
struct Columns {
    int32_t first;
    int32_t count;
};

// An image whose rows are too long for one block is sent as several rasters side by side. Calls
// send(columns) for each; nearly always that is once, for the whole width.
template <class Send>
void ForEachStrip(int32_t width, int rowBits, Send send) {
    const int32_t widest = kLongestRow * 8 / rowBits;
    for (int32_t first = 0; first < width;) {
        const int32_t count = std::min(widest, width - first);
        send(Columns{first, count});
        first += count;
    }
}

}  // namespace pcl5c
