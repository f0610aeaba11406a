/*
 * Keeps a bitmap's pixels either in its own vector or in a system section, and reads and writes
 * them one at a time. The sized constructor fills the vector at once, while a bitmap built empty
 * needs its header filled in before GetHandle can make the pixels. Rows lie bottom up in memory,
 * so the row for y = 0 is the last one.
 */
#include "devhost/bitmap.h"

#include <cstring>

namespace pcl5c::devhost {
namespace {

constexpr int64_t kLargestBitmap = int64_t{1} << 29;

}  // namespace

Bitmap::Bitmap() : palette(256) {
    header.biSize = sizeof header;
    header.biPlanes = 1;
}

Bitmap::Bitmap(int32_t width, int32_t height, uint16_t bitCount) : Bitmap() {
    header.biWidth = width;
    header.biHeight = height;
    header.biBitCount = bitCount;
    palette.resize(bitCount <= 8 ? size_t{1} << bitCount : 0);
    for (size_t i = 0; i < palette.size(); ++i) {
        // Spreads the grays evenly: 0 and 255 at 1 bit, steps of 17 at 4 bits.
        const auto gray = static_cast<uint8_t>(i * 255 / (palette.size() - 1));
        palette[i] = {gray, gray, gray, 0};
    }
    // A refused size, such as 0 by 0, leaves the bitmap without pixels.
    if (SetImageSize()) bits.resize(header.biSizeImage);
}

bool Bitmap::SetImageSize() {
    const int64_t size = int64_t{Stride()} * header.biHeight;
    if (header.biWidth <= 0 || size <= 0 || size > kLargestBitmap) return false;
    header.biSizeImage = static_cast<uint32_t>(size);
    return true;
}

void* Bitmap::GetHandle() {
    if (!SetImageSize()) return nullptr;
    // Pixels that exist already are kept, so asking again does not clear them.
    if (!GetBits()) m_section = CreateSection(header, palette);
    if (m_section.handle) return m_section.handle.get();
    // Without a section the vector holds the pixels, and the object's own address serves as the
    // handle.
    bits.resize(header.biSizeImage);
    return this;
}

uint32_t Bitmap::Pixel(int32_t x, int32_t y) const {
    return ReadPixel((bits.empty() ? m_section.bits : bits.data()) + RowOffset(y), x, header.biBitCount);
}

void Bitmap::SetPixel(int32_t x, int32_t y, uint32_t value) {
    WritePixel(GetBits() + RowOffset(y), x, header.biBitCount, value);
}

uint32_t ReadPixel(const uint8_t* row, size_t x, int depth) {
    const uint8_t* place = row + x * depth / 8;
    // The leftmost pixel has the highest bits. At 4 bits, x = 0 shifts by 4 and x = 1 by 0.
    if (depth < 8) return (*place >> (8 - depth - x * depth % 8)) & ((1U << depth) - 1);
    uint32_t value = 0;
    // The lowest byte comes first, so blue, green, red in memory gives 0xRRGGBB.
    for (int byte = 0; byte < depth / 8; ++byte) value |= uint32_t{place[byte]} << 8 * byte;
    return value;
}

void WritePixel(uint8_t* row, size_t x, int depth, uint32_t value) {
    uint8_t* place = row + x * depth / 8;
    if (depth >= 8) {
        std::memcpy(place, &value, depth / 8);
        return;
    }
    const size_t shift = 8 - depth - x * depth % 8;
    const uint32_t mask = ((1U << depth) - 1) << shift;
    *place = static_cast<uint8_t>((*place & ~mask) | ((value << shift) & mask));
}

}  // namespace pcl5c::devhost
