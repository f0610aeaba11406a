// A host whose drawing services fail when the fuzzer says so, and refuse work that would make a run slow.
#pragma once

#include <bit>
#include <cstdlib>

#include "base/scoped.h"
#include "devhost/host.h"

namespace pcl5c::fuzz {

// While this is set, the target's operator new refuses large blocks. The host lifts it for its own needs,
// since it must throw nothing into the module.
inline bool memoryIsScarce = false;

// Each service that can fail takes the next bit of a ring.
struct Faults {
    // The ring turns right by one before its lowest bit is read, so calls answer bits 1 to 7, then
    // bit 0, then repeat. With ring = 0x02, calls 1, 9 and 17 fail and those between succeed; 0
    // fails none.
    bool Next() {
        ring = std::rotr(ring, 1);
        return (ring & 1) != 0;
    }

    uint8_t ring = 0;
};

// The 64-bit parameters keep the product of two 32-bit sizes from overflowing. 64 by 64 just
// passes at 4096, while 16 by 256 has the same area but too many rows. A zero or negative product
// passes, so odd sizes still reach the base.
inline bool IsSmallWork(int64_t width, int64_t height) { return width * height <= 4096 && height <= 128; }

class FailingDrawing final : public devhost::Drawing {
public:
    explicit FailingDrawing(Faults& faults) : m_faults(faults) {}

    int32_t GetClipRects(CHostClip* clip, const Rect** rects) override {
        const int32_t count = Drawing::GetClipRects(clip, rects);
        // The count is kept when the pointer is dropped, so the caller may see a positive count
        // with no rectangles behind it.
        if (m_faults.Next()) *rects = nullptr;
        return count;
    }
    CHostBitmap* CreateMonoBitmap(CHostBitmap* target, int32_t width, int32_t height) override {
        // Next() stands first, so a call uses up its bit of the ring even when the size is
        // refused.
        if (m_faults.Next() || !IsSmallWork(width, height)) return nullptr;
        return Drawing::CreateMonoBitmap(target, width, height);
    }
    CHostBitmap* ReleaseMonoBitmap(CHostBitmap* work) override {
        // The base gets the work bitmap back before the fault is drawn, so a failure loses only
        // the returned target.
        CHostBitmap* target = Drawing::ReleaseMonoBitmap(work);
        return m_faults.Next() ? nullptr : target;
    }
    PixelLayout Is565(uint32_t format, const RgbQuad* palette) override {
        return m_faults.Next() ? PixelLayout{} : Drawing::Is565(format, palette);
    }
    PixelLayout IsRgbx(uint32_t format, const RgbQuad* palette) override {
        return m_faults.Next() ? PixelLayout{} : Drawing::IsRgbx(format, palette);
    }
    int32_t ConvertToMono(const uint8_t* sourceBits, uint8_t* workBits, int32_t xSource, int32_t ySource,
                          int32_t xDest, int32_t yDest, int32_t sourceWidth, int32_t sourceHeight,
                          int32_t destWidth, int32_t destHeight, int32_t sourceStride, int32_t workStride,
                          const RgbQuad* palette, int32_t bitCount, int32_t xPage, int32_t yPage,
                          int32_t sourceRows, int32_t workRows, uint32_t format, uint32_t zero,
                          int32_t brightness, int32_t contrast) override {
        // A fault returns before the base is called, so workBits keeps what it held.
        if (m_faults.Next()) return 0;
        return Drawing::ConvertToMono(sourceBits, workBits, xSource, ySource, xDest, yDest, sourceWidth,
                                      sourceHeight, destWidth, destHeight, sourceStride, workStride, palette,
                                      bitCount, xPage, yPage, sourceRows, workRows, format, zero, brightness,
                                      contrast);
    }
    void ConvertPatternToMono(const uint8_t* sourceBits, uint8_t* destBits, int32_t sourceWidth,
                              int32_t sourceHeight, int32_t destWidth, int32_t destHeight,
                              int32_t sourceStride, int32_t destStride, const RgbQuad* palette,
                              int32_t bitCount, uint32_t format) override {
        // With no result to report a failure, this takes no bit of the ring, and a large pattern
        // leaves destBits unwritten. The height may be negative and its magnitude counts: 8 by
        // -200 is refused for its 200 rows.
        if (!IsSmallWork(destWidth, std::abs(destHeight))) return;
        Drawing::ConvertPatternToMono(sourceBits, destBits, sourceWidth, sourceHeight, destWidth, destHeight,
                                      sourceStride, destStride, palette, bitCount, format);
    }
    int32_t TransferMonoBoundClip(CHostBitmap* bitmap, int32_t xSource, int32_t ySource, int32_t sourceWidth,
                                  int32_t sourceHeight, int32_t xDest, int32_t yDest, int32_t destWidth,
                                  int32_t destHeight, ComplexClip* clip, uint8_t* buffer, int32_t rowBytes,
                                  uint32_t zero, int32_t brightness, int32_t contrast) override {
        const int64_t rows = int64_t{clip->bounds.bottom} - clip->bounds.top;
        // A byte of a row holds eight one-bit pixels: rowBytes of 64 makes 512 pixels, so at most
        // 8 rows pass.
        if (m_faults.Next() || !IsSmallWork(int64_t{rowBytes} * 8, rows)) return 0;
        return Drawing::TransferMonoBoundClip(bitmap, xSource, ySource, sourceWidth, sourceHeight, xDest,
                                              yDest, destWidth, destHeight, clip, buffer, rowBytes, zero,
                                              brightness, contrast);
    }
    int32_t CompressTiff(const uint8_t* row, int32_t length, uint8_t* out) override {
        return m_faults.Next() ? 0 : Drawing::CompressTiff(row, length, out);
    }
    int32_t CompressDeltaRow(const uint8_t* row, const uint8_t* seed, int32_t length, uint8_t* out) override {
        // Failure is -1, not 0, since a delta row that equals its seed can need no bytes at all.
        return m_faults.Next() ? -1 : Drawing::CompressDeltaRow(row, seed, length, out);
    }
    bool RasterFillPath(FillPathRecord* record) override {
        // The named local keeps the flag lifted until the function returns; an unnamed temporary
        // would end on this line.
        const Override plenty(memoryIsScarce, false);
        return !m_faults.Next() && Drawing::RasterFillPath(record);
    }
    bool RasterStrokePath(StrokePathRecord* record) override {
        const Override plenty(memoryIsScarce, false);
        return !m_faults.Next() && Drawing::RasterStrokePath(record);
    }
    bool RasterStrokeFillPath(StrokeAndFillPathRecord* record) override {
        const Override plenty(memoryIsScarce, false);
        return !m_faults.Next() && Drawing::RasterStrokeFillPath(record);
    }

private:
    Faults& m_faults;
};

// Wraps a plain bitmap and can withhold its header or handle. Each call takes a fresh bit, so a
// getter that succeeded once may fail the next time.
class FailingBitmap final : public CHostBitmap {
public:
    explicit FailingBitmap(Faults& faults) : m_faults(faults) {}

    void* Release(uint32_t flags) override { return DestroyObject(this, flags); }
    BitmapHeader* GetHeader() override { return m_faults.Next() ? nullptr : m_bitmap.GetHeader(); }
    RgbQuad* GetPalette() override { return m_bitmap.GetPalette(); }
    uint8_t* GetBits() override { return m_bitmap.GetBits(); }
    int32_t GetStride() override { return m_bitmap.GetStride(); }
    void* GetHandle() override {
        // Nothing is rendered into it, so it may be wide enough to be sent in strips.
        if (m_faults.Next() || !IsSmallWork(m_bitmap.header.biWidth / 4, m_bitmap.header.biHeight))
            return nullptr;
        return m_bitmap.GetHandle();
    }
    void SetTarget(CHostBitmap* target) override { m_bitmap.SetTarget(target); }

private:
    Faults& m_faults;
    devhost::Bitmap m_bitmap;
};

class FailingHost final : public devhost::Host {
public:
    explicit FailingHost(devhost::Model profile) : Host(profile) {
        // Done in the body because faults is constructed only after the base, and the drawing
        // service keeps a reference to it.
        drawing = std::make_unique<FailingDrawing>(faults);
    }

    // One ring serves the host, its drawing service and its bitmaps, so the order of calls across
    // them decides which bit each call gets. Bitmaps refer to it and must not be used once the
    // host is gone.
    Faults faults;

    void Write(const void* bytes, uint32_t length) override {
        const Override plenty(memoryIsScarce, false);
        Host::Write(bytes, length);
    }
    CHostBitmap* CreateBitmap(uint32_t) override {
        return faults.Next() ? nullptr : new FailingBitmap(faults);
    }
    CHostPen* CreatePen(uint32_t kind) override { return faults.Next() ? nullptr : Host::CreatePen(kind); }
};

}  // namespace pcl5c::fuzz
