// Gray levels of a monochrome job as dithered patterns. Level 0 is black.
#include <algorithm>

#include "base/numbers.h"
#include "render/brush_pattern.h"
#include "render/row_bits.h"

namespace pcl5c {
namespace {

constexpr int kScreenSize = 16;
constexpr int kScreenRowBytes = kScreenSize / 8;

// A clustered-dot screen at 45 degrees, indexed by column and then by row.
constexpr uint8_t kThresholds[kScreenSize][kScreenSize] = {
    {145, 185, 177, 137, 107, 67, 75, 115, 147, 187, 179, 139, 105, 65, 73, 113},
    {193, 241, 233, 161, 59, 11, 19, 91, 195, 243, 235, 163, 57, 9, 17, 89},
    {201, 249, 225, 169, 51, 3, 27, 83, 203, 251, 227, 171, 49, 1, 25, 81},
    {153, 217, 209, 129, 99, 35, 43, 123, 155, 219, 211, 131, 97, 33, 41, 121},
    {108, 68, 76, 116, 148, 188, 180, 140, 110, 70, 78, 118, 150, 190, 182, 142},
    {60, 12, 20, 92, 196, 244, 236, 164, 62, 14, 22, 94, 198, 246, 238, 166},
    {52, 4, 28, 84, 204, 252, 228, 172, 54, 6, 30, 86, 206, 254, 230, 174},
    {100, 36, 44, 124, 156, 220, 212, 132, 102, 38, 46, 126, 158, 222, 214, 134},
    {146, 186, 178, 138, 104, 64, 72, 112, 144, 184, 176, 136, 106, 66, 74, 114},
    {194, 242, 234, 162, 56, 8, 16, 88, 192, 240, 232, 160, 58, 10, 18, 90},
    {202, 250, 226, 170, 48, 0, 24, 80, 200, 248, 224, 168, 50, 2, 26, 82},
    {154, 218, 210, 130, 96, 32, 40, 120, 152, 216, 208, 128, 98, 34, 42, 122},
    {111, 71, 79, 119, 151, 191, 183, 143, 109, 69, 77, 117, 149, 189, 181, 141},
    {63, 15, 23, 95, 199, 247, 239, 167, 61, 13, 21, 93, 197, 245, 237, 165},
    {55, 7, 31, 87, 207, 254, 231, 175, 53, 5, 29, 85, 205, 253, 229, 173},
    {103, 39, 47, 127, 159, 223, 215, 135, 101, 37, 45, 125, 157, 221, 213, 133},
};

// The fraction is dropped, not rounded, so 191.5 becomes 191.
int ToLevel(float value) { return std::clamp(TruncateToInt32(value), 0, 255); }

}  // namespace

// Which steps are single and which double precision decides the level at the edges.
int CPdlPcl5C::AdjustGrayLevel(int level) const {
    // Contrast stretches the levels about 128, which itself never moves. A contrast of -100 gives
    // a gain of 0.25 - 0.75 + 1 = 0.5, so level 255 becomes 191.
    if (m_nContrast != 0) {
        const auto contrast = static_cast<float>(m_nContrast);
        const auto gain = static_cast<float>(contrast * 0.000025F * contrast + (m_nContrast * 0.0075 + 1.0));
        level = ToLevel(static_cast<float>(level - 128) * gain + 128);
    }
    // Brightness acts on the level that contrast has already clamped, so swapping the steps would
    // change the results. A brightness of 100 adds 127.5, which takes level 0 to 127.
    if (m_nBrightness != 0) {
        level = ToLevel(static_cast<float>(level) + static_cast<float>(m_nBrightness) * 0.005F * 255);
    }
    return level;
}

// A bit is set where the threshold does not exceed the level, so set bits stand for light. Level 0
// still sets one bit of the 256, and 254 or more sets them all.
CPdlPcl5C::DitherBits CPdlPcl5C::MakeDitherPattern(Point phase, int level) {
    // The remainder of a negative shift is negative or zero, and adding the screen size keeps the
    // sum positive for either sign. Position 2 reads cell 15 with a shift of 3, and cell 5 with a
    // shift of -3.
    const auto cell = [](int position, int shift) {
        return (position - shift % kScreenSize + kScreenSize) % kScreenSize;
    };
    std::array<uint8_t, size_t{kScreenSize}* kScreenRowBytes> bits = {};
    for (int y = 0; y < kScreenSize; ++y) {
        for (int x = 0; x < kScreenSize; ++x) {
            if (kThresholds[cell(x, phase.x)][cell(y, phase.y)] > level) continue;
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in the row's second byte.
            bits[y * kScreenRowBytes + x / 8] |= 0x80 >> x % 8;
        }
    }
    return bits;
}

void CPdlPcl5C::SendGrayPattern(uint32_t id, uint8_t gray) {
    constexpr uint8_t kBlankRows[8] = {};
    const int level = AdjustGrayLevel(gray);
    // Only a gray that is white both before and after the adjustment gets the small blank pattern.
    // A darker one that is adjusted up to 255 still takes the dithered path.
    if (gray == 255 && level == 255) return DefinePatternMono(id, {8, 8}, kBlankRows);
    DitherBits bits = MakeGrayPattern(level);
    // The pattern marks light pixels, while a set bit in the printer's pattern is ink.
    ComplementRow(bits, bits);
    DefinePatternMono(id, {kScreenSize, kScreenSize}, bits);
}

}  // namespace pcl5c
