// The stand-in host's drawing services. Tests derive from it to make one service fail.
#pragma once

#include "host/host_draw.h"

namespace pcl5c::devhost {

class Drawing : public CHostDraw {
public:
    virtual ~Drawing() = default;

    int openCalls = 0;  // BeginDraw less EndDraw

    // drawing.cpp
    void BeginDraw(CHostClip*, CHostBitmap*) override { ++openCalls; }
    void EndDraw() override { --openCalls; }
    void PrepareDraw() override {}
    int32_t GetClipRects(CHostClip* clip, const Rect** rects) override;
    ComplexClip* GetComplexClip(int32_t x, int32_t y, int32_t width, int32_t height,
                                CHostClip* clip) override;
    CHostBitmap* CreateMonoBitmap(CHostBitmap* target, int32_t width, int32_t height) override;
    CHostBitmap* ReleaseMonoBitmap(CHostBitmap* work) override;
    void FillBitmap(CHostBitmap* work, uint8_t value, int32_t width, int32_t height) override;

    // ---- Images

    void CopyMirrored(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, CHostBitmap*, uint8_t*) override {
    }
    PixelLayout Is565(uint32_t, const RgbQuad*) override { return PixelLayout::k555; }
    PixelLayout IsRgbx(uint32_t, const RgbQuad*) override { return PixelLayout::kBgrx; }
    int32_t ConvertToMono(const uint8_t*, uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                          int32_t, int32_t, int32_t, int32_t, const RgbQuad*, int32_t, int32_t, int32_t,
                          int32_t, int32_t, uint32_t, uint32_t, int32_t, int32_t) override {
        return 0;
    }
    void ConvertPatternToMono(const uint8_t*, uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                              const RgbQuad*, int32_t, uint32_t) override {}
    int32_t TransferMonoBoundClip(CHostBitmap*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                  int32_t, ComplexClip*, uint8_t*, int32_t, uint32_t, int32_t,
                                  int32_t) override {
        return 0;
    }
    int32_t CompressRle(const uint8_t*, int32_t, uint8_t*) override { return 0; }
    int32_t CompressTiff(const uint8_t*, int32_t, uint8_t*) override { return 0; }
    int32_t CompressDeltaRow(const uint8_t*, const uint8_t*, int32_t, uint8_t*) override { return 0; }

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
};

}  // namespace pcl5c::devhost
