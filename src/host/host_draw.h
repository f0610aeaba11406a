// The host's drawing services: clipping, conversion to one bit, rasterising and row compression.
#pragma once

#include <cstdint>

#include "host/abi.h"
#include "host/drawing_records.h"

namespace pcl5c {

// The answers of Is565 and IsRgbx.
enum class PixelLayout : int32_t { k555 = 1, k565 = 2, kBgrx = 3, kRgbx = 4 };

class CHostDraw {
public:
    UNUSED_SLOTS(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10)
    // These three render the path as 0 bits into the record's target.
    virtual bool RasterFillPath(FillPathRecord* record) = 0;
    virtual bool RasterStrokePath(StrokePathRecord* record) = 0;
    virtual bool RasterStrokeFillPath(StrokeAndFillPathRecord* record) = 0;
    UNUSED_SLOTS(14, 15, 16, 17, 18, 19, 20, 21, 22)
    virtual bool NeedsRasterPath(CHostClip* clip, CHostPath* path) = 0;
    virtual void BeginDraw(CHostClip* clip, CHostBitmap* target) = 0;
    UNUSED_SLOTS(25)
    virtual void EndDraw() = 0;
    UNUSED_SLOTS(27)
    // Below 0: nothing is visible. 0: no clipping. Else the number of rectangles, right and bottom
    // exclusive.
    virtual int32_t GetClipRects(CHostClip* clip, const Rect** rects) = 0;
    // Below 0: nothing is visible. 0 and 1: vectors will do. Above: raster.
    virtual int32_t ClassifyPath(CHostClip* clip, const Rect* bounds) = 0;
    // Null for a simple clip.
    virtual ComplexClip* GetComplexClip(int32_t x, int32_t y, int32_t width, int32_t height,
                                        CHostClip* clip) = 0;
    // Mirrors along each axis whose destination size is negative, into rows padded to four bytes.
    virtual void CopyMirrored(int32_t x, int32_t y, int32_t width, int32_t height, int32_t destWidth,
                              int32_t destHeight, CHostBitmap* source, uint8_t* buffer) = 0;
    UNUSED_SLOTS(32)
    virtual PixelLayout Is565(uint32_t format, const RgbQuad* palette) = 0;
    virtual PixelLayout IsRgbx(uint32_t format, const RgbQuad* palette) = 0;
    // Answers 0 on failure.
    virtual int32_t ConvertToMono(const uint8_t* sourceBits, uint8_t* workBits, int32_t xSource,
                                  int32_t ySource, int32_t xDest, int32_t yDest, int32_t sourceWidth,
                                  int32_t sourceHeight, int32_t destWidth, int32_t destHeight,
                                  int32_t sourceStride, int32_t workStride, const RgbQuad* palette,
                                  int32_t bitCount, int32_t xPage, int32_t yPage, int32_t sourceRows,
                                  int32_t workRows, uint32_t format, uint32_t zero, int32_t brightness,
                                  int32_t contrast) = 0;
    // A negative destination height asks for the top row first.
    virtual void ConvertPatternToMono(const uint8_t* sourceBits, uint8_t* destBits, int32_t sourceWidth,
                                      int32_t sourceHeight, int32_t destWidth, int32_t destHeight,
                                      int32_t sourceStride, int32_t destStride, const RgbQuad* palette,
                                      int32_t bitCount, uint32_t format) = 0;
    // Fills the buffer with the 1-bit rows inside the clip's bounds, bottom first. Answers 0 on failure.
    virtual int32_t TransferMonoBoundClip(CHostBitmap* source, int32_t xSource, int32_t ySource,
                                          int32_t sourceWidth, int32_t sourceHeight, int32_t xDest,
                                          int32_t yDest, int32_t destWidth, int32_t destHeight,
                                          ComplexClip* clip, uint8_t* buffer, int32_t rowBytes, uint32_t zero,
                                          int32_t brightness, int32_t contrast) = 0;
    UNUSED_SLOTS(38)
    virtual int32_t CompressRle(const uint8_t* row, int32_t length, uint8_t* out) = 0;
    // PCL method 2. Answers the bytes written; out holds (length + 1) / 2 * 3.
    virtual int32_t CompressTiff(const uint8_t* row, int32_t length, uint8_t* out) = 0;
    // PCL method 3, likewise. 0: the row equals the seed.
    virtual int32_t CompressDeltaRow(const uint8_t* row, const uint8_t* seed, int32_t length,
                                     uint8_t* out) = 0;
    virtual CHostBitmap* CreateMonoBitmap(CHostBitmap* target, int32_t width, int32_t height) = 0;
    // Answers the target to put back.
    virtual CHostBitmap* ReleaseMonoBitmap(CHostBitmap* work) = 0;
    virtual void FillBitmap(CHostBitmap* work, uint8_t value, int32_t width, int32_t height) = 0;
    virtual void OffsetPath(PathRecord* first, int32_t dx, int32_t dy) = 0;
    virtual uint32_t MixToRop(uint32_t mix) = 0;
    UNUSED_SLOTS(47, 48, 49, 50)
    virtual void PrepareDraw() = 0;

protected:
    ~CHostDraw() = default;
};

}  // namespace pcl5c
