// A device-independent bitmap of the stand-in host.
#pragma once

#include <vector>

#include "devhost/section.h"
#include "host/drawing_objects.h"

namespace pcl5c::devhost {

// The format word of a 16-bit or 32-bit bitmap whose palette holds the masks of red, green and blue.
inline constexpr uint32_t kFormatBitFields = 3;

// The stored value of one pixel of a row.
uint32_t ReadPixel(const uint8_t* row, size_t x, int depth);
void WritePixel(uint8_t* row, size_t x, int depth, uint32_t value);

class Bitmap final : public CHostBitmap {
public:
    // Without pixels until GetHandle is asked.
    Bitmap();
    // All pixels 0. Up to 8 bits deep it has a palette of grays from black to white.
    Bitmap(int32_t width, int32_t height, uint16_t bitCount);

    // The stored value of a pixel, y counted from the top: a palette index, or 0xRRGGBB at 24 bits.
    uint32_t Pixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, uint32_t value);

    BitmapHeader header = {};
    std::vector<RgbQuad> palette;
    std::vector<uint8_t> bits;  // empty while the system holds the pixels
    CHostBitmap* target = nullptr;

    void* Release(uint32_t flags) override { return DestroyObject(this, flags); }
    BitmapHeader* GetHeader() override { return &header; }
    RgbQuad* GetPalette() override { return palette.empty() ? nullptr : palette.data(); }
    uint8_t* GetBits() override { return bits.empty() ? m_section.bits : bits.data(); }
    int32_t GetStride() override { return Stride(); }
    void* GetHandle() override;
    void SetTarget(CHostBitmap* surface) override { target = surface; }

private:
    bool SetImageSize();
    int32_t Stride() const {
        return static_cast<int32_t>((int64_t{header.biWidth} * header.biBitCount + 31) / 32 * 4);
    }
    size_t RowOffset(int32_t y) const {
        return static_cast<size_t>(header.biHeight - 1 - y) * static_cast<size_t>(Stride());
    }

    Section m_section;
};

}  // namespace pcl5c::devhost
