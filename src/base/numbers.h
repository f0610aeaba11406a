// Conversions that are defined for every value a host can pass, and give the same result in both builds.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace pcl5c {

// Of a 16-bit value.
constexpr uint8_t HighByte(int value) { return static_cast<uint8_t>(value >> 8); }
constexpr uint8_t LowByte(int value) { return static_cast<uint8_t>(value); }

// For sums and products of 32-bit values that were computed in 64 bits.
constexpr int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Cuts toward zero. Values beyond the range stop at its ends, and "not a number" gives 0.
inline int32_t TruncateToInt32(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int32_t>(
        std::clamp<double>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace pcl5c
