// Inside the printer model: the rows of one raster, in compression methods 0, 2, 3 and 5.
#pragma once

#include "support/printed_job.h"

namespace pcl5c::test::reader {

class RasterDecoder {
public:
    // Rows are added to `raster` and their bytes taken from `budget`; both outlive the decoder.
    RasterDecoder(PrintedRaster& raster, std::size_t& budget) : raster_(raster), budget_(budget) {}

    void Transfer(int method, std::string_view data);
    void SkipRows(std::int64_t count);

private:
    void DecodeBlock(std::string_view block);
    void DecodeRow(int method, std::string_view data);
    void Repeat(std::int64_t count);

    PrintedRaster& raster_;
    std::size_t& budget_;
    std::string seed_;  // zeros beyond its end
    bool seed_is_kept_ = false;
};

}  // namespace pcl5c::test::reader
