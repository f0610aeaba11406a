// How light a colour prints in a monochrome job.
#pragma once

#include <cstdint>

namespace pcl5c {

constexpr uint8_t Luma(uint8_t red, uint8_t green, uint8_t blue) {
    return static_cast<uint8_t>((5 * red + 9 * green + 2 * blue) >> 4);
}

}  // namespace pcl5c
