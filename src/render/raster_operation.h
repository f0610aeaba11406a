// The logical operation under which the printer combines source, pattern and page. A ROP3 is its truth
// table.
#pragma once

#include <cstdint>

namespace pcl5c {

inline constexpr uint8_t kRop3Destination = 0xAA;
inline constexpr uint8_t kRop3Source = 0xCC;

// Of source and pattern transparency: whether white paints too.
inline constexpr uint8_t kTransparent = 0;
inline constexpr uint8_t kOpaque = 1;

// Pixel placement.
inline constexpr uint8_t kGridIntersection = 0;
inline constexpr uint8_t kGridCentered = 1;

constexpr uint8_t Rop3Of(uint32_t rop) { return static_cast<uint8_t>(rop >> 16); }

constexpr bool UsesPattern(uint8_t rop3) { return rop3 >> 4 != (rop3 & 0x0F); }

}  // namespace pcl5c
