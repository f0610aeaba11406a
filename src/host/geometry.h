// Points, sizes and rectangles in device pixels. Whether a rectangle includes its right and bottom edges
// is said wherever one is passed.
#pragma once

#include <cstdint>

namespace pcl5c {

struct Point {
    int32_t x;
    int32_t y;
    bool operator==(const Point&) const = default;
};

struct Size {
    int32_t cx;
    int32_t cy;
    bool operator==(const Size&) const = default;
};

struct Rect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
    bool operator==(const Rect&) const = default;
};

}  // namespace pcl5c
