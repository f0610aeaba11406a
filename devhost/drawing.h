// The stand-in host's drawing services. Tests derive from it to make one service fail.
#pragma once

#include "host/host_draw.h"

namespace pcl5c::devhost {

class Clip;

// Between calls an object keeps the count of open draws, the switch for vectors and a single
// complex clip.
class Drawing : public CHostDraw {
public:
    // Lets a derived object, such as one with idle compressors, be deleted through a Drawing
    // pointer.
    virtual ~Drawing() = default;

    // Back at 0 when the calls are paired. Above 0 a draw is still open, below 0 there was one
    // EndDraw too many.
    int openCalls = 0;  // BeginDraw less EndDraw

    // drawing.cpp
    void BeginDraw(CHostClip*, CHostBitmap*) override { ++openCalls; }
    void EndDraw() override { --openCalls; }
    void PrepareDraw() override {}
    // Returns the number of rectangles, 0 for no clip and -1 for a clip that hides everything.
    // `rects` then points into the clip's own list, so it is valid only while that list is
    // unchanged; without a clip it is not set.
    int32_t GetClipRects(CHostClip* clip, const Rect** rects) override;
    // Null unless the clip has complexForImages set; the position and size are not looked at. The
    // result is a member of this object, which the next such call overwrites.
    ComplexClip* GetComplexClip(int32_t x, int32_t y, int32_t width, int32_t height,
                                CHostClip* clip) override;
    // The caller holds the new bitmap, all bits 0, until it passes it to ReleaseMonoBitmap.
    CHostBitmap* CreateMonoBitmap(CHostBitmap* target, int32_t width, int32_t height) override;
    // Ends the life of `work`, so the caller goes on with the returned target. Null gives null.
    CHostBitmap* ReleaseMonoBitmap(CHostBitmap* work) override;
    // Sets every byte, row padding included, whatever the width and height: 100 by 50 pixels at 1
    // bit are 50 rows of 16 bytes, so 800 bytes.
    void FillBitmap(CHostBitmap* work, uint8_t value, int32_t width, int32_t height) override;

    // images.cpp
    PixelLayout Is565(uint32_t format, const RgbQuad* palette) override;
    PixelLayout IsRgbx(uint32_t format, const RgbQuad* palette) override;
    void CopyMirrored(int32_t x, int32_t y, int32_t width, int32_t height, int32_t destWidth,
                      int32_t destHeight, CHostBitmap* source, uint8_t* buffer) override;
    int32_t ConvertToMono(const uint8_t* sourceBits, uint8_t* workBits, int32_t xSource, int32_t ySource,
                          int32_t xDest, int32_t yDest, int32_t sourceWidth, int32_t sourceHeight,
                          int32_t destWidth, int32_t destHeight, int32_t sourceStride, int32_t workStride,
                          const RgbQuad* palette, int32_t bitCount, int32_t xPage, int32_t yPage,
                          int32_t sourceRows, int32_t workRows, uint32_t format, uint32_t zero,
                          int32_t brightness, int32_t contrast) override;
    void ConvertPatternToMono(const uint8_t* sourceBits, uint8_t* destBits, int32_t sourceWidth,
                              int32_t sourceHeight, int32_t destWidth, int32_t destHeight,
                              int32_t sourceStride, int32_t destStride, const RgbQuad* palette,
                              int32_t bitCount, uint32_t format) override;
    int32_t TransferMonoBoundClip(CHostBitmap* bitmap, int32_t xSource, int32_t ySource, int32_t sourceWidth,
                                  int32_t sourceHeight, int32_t xDest, int32_t yDest, int32_t destWidth,
                                  int32_t destHeight, ComplexClip* clip, uint8_t* buffer, int32_t rowBytes,
                                  uint32_t zero, int32_t brightness, int32_t contrast) override;

    // compressors.cpp
    int32_t CompressTiff(const uint8_t* row, int32_t length, uint8_t* out) override;
    // The seed must have `length` bytes as well. It is only read, so the caller has to keep it up
    // to date from row to row.
    int32_t CompressDeltaRow(const uint8_t* row, const uint8_t* seed, int32_t length, uint8_t* out) override;
    int32_t CompressRle(const uint8_t*, int32_t, uint8_t*) override { return 0; }  // the module never asks

    // drawing_paths.cpp
    bool refusesVectors = false;  // every path goes to the raster fallback
    bool RasterFillPath(FillPathRecord* record) override;
    bool RasterStrokePath(StrokePathRecord* record) override;
    bool RasterStrokeFillPath(StrokeAndFillPathRecord* record) override;
    bool NeedsRasterPath(CHostClip*, CHostPath*) override { return refusesVectors; }
    int32_t ClassifyPath(CHostClip* clip, const Rect* bounds) override;
    void OffsetPath(PathRecord* first, int32_t dx, int32_t dy) override;
    uint32_t MixToRop(uint32_t mix) override;

private:
    ComplexClip m_complexClip = {};
    // Not owned: the clip last given out as complex, which must live as long as it is in use.
    const Clip* m_complexRegion = nullptr;
};

}  // namespace pcl5c::devhost
