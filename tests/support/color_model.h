// Inside the printer model: the image configuration, the palettes and the foreground colour.
#pragma once

#include "support/printed_job.h"

namespace pcl5c::test::reader {

class ColorModel {
public:
    // Follows an escape or HP-GL/2 command about colour and ignores all others.
    void Run(const Token& token);

    const PixelCoding& Coding() const { return active_; }
    std::uint32_t Foreground() const { return foreground_; }
    std::uint32_t PenColor() const { return Entry(pen_); }

private:
    void Configure(std::string_view data);
    void Assign(double index, double red, double green, double blue);
    void SelectPalette(int id);
    std::uint32_t Entry(double index) const;

    PixelCoding active_;
    std::map<int, PixelCoding> stored_;
    int active_id_ = 0;
    int control_id_ = 0;
    double red_ = 0;
    double green_ = 0;
    double blue_ = 0;
    double pen_ = 1;
    std::uint32_t foreground_ = 0x000000;
};

}  // namespace pcl5c::test::reader
