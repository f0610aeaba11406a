// Resizing and turning glyph images of one bit a pixel, leftmost pixel in the top bit. An alignment is the
// number of bytes that a row is padded to a multiple of.
//
// A byte count of 0 means that there is no such bitmap: a negative size, an alignment below 1, more bytes
// than 31 bits count, or a buffer that is too short. With an empty target only the count is worked out.
#pragma once

#include <cstdint>
#include <span>

#include "host/geometry.h"

namespace pcl5c {

inline bool GetMonoPixel(std::span<const uint8_t> row, int32_t x) {
    return (row[x / 8] & 0x80 >> x % 8) != 0;
}

inline void SetMonoPixel(std::span<uint8_t> row, int32_t x, bool set) {
    const int bit = 0x80 >> x % 8;
    row[x / 8] = static_cast<uint8_t>(set ? row[x / 8] | bit : row[x / 8] & ~bit);
}

// Cuts toward zero, but never to 0. A factor of 1 changes nothing.
Size ScaleSize(Size size, double factor);

int32_t GetAlignedStride(int32_t width, int32_t bitsPerPixel, int32_t alignment);
int32_t GetScaledBitmapSize(int32_t width, int32_t height, int32_t bitsPerPixel, int32_t alignment);

// Nearest neighbour. A source without pixels gives a white target. Answers the target's bytes.
int32_t ScaleMonoBitmap(std::span<const uint8_t> source, int32_t sourceAlignment, Size sourceSize,
                        std::span<uint8_t> target, int32_t targetAlignment, Size targetSize);

// A quarter turn between rows of whole bytes: counter-clockwise for a positive direction, clockwise for a
// negative one. Direction 0 writes nothing. Answers the target's bytes.
int32_t RotateMonoBitmap90(std::span<const uint8_t> source, Size size, std::span<uint8_t> target,
                           int32_t direction);

}  // namespace pcl5c
