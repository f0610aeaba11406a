// The argument records of the drawing operations, in device pixels. A raster-operation word carries its ROP3
// in bits 16-23; a mix is a ROP2 code.
#pragma once

#include <cstdint>

#include "host/abi.h"
#include "host/drawing_objects.h"
#include "host/geometry.h"

namespace pcl5c {

class CHostFont;

inline constexpr uint32_t kRopCopySource = 0xCC0020;
inline constexpr uint32_t kMixNoOperation = 11;
inline constexpr uint32_t kMixCopyPen = 13;

struct BltFlags {
    uint32_t transparentSource : 1;  // bit 0
    uint32_t host1 : 31;
};
static_assert(sizeof(BltFlags) == 4);

struct BitBltRecord {
    CHostBitmap* pTarget;
    CHostBitmap* pSource;
    CHostBitmap* pMask;
    CHostBrush* pBrush;
    CHostClip* pClip;
    int32_t xDest;
    int32_t yDest;
    int32_t cxBlt;
    int32_t cyBlt;
    int32_t xSrc;
    int32_t ySrc;
    int32_t xMask;
    int32_t yMask;
    uint32_t dwRop;
    uint32_t dwRopBack;
    BltFlags dwBltFlags;
};
HOST_OFFSET_32(BitBltRecord, pTarget, 0x0);
HOST_OFFSET_32(BitBltRecord, pSource, 0x4);
HOST_OFFSET_32(BitBltRecord, pMask, 0x8);
HOST_OFFSET_32(BitBltRecord, pBrush, 0xc);
HOST_OFFSET_32(BitBltRecord, pClip, 0x10);
HOST_OFFSET_32(BitBltRecord, xDest, 0x14);
HOST_OFFSET_32(BitBltRecord, yDest, 0x18);
HOST_OFFSET_32(BitBltRecord, cxBlt, 0x1c);
HOST_OFFSET_32(BitBltRecord, cyBlt, 0x20);
HOST_OFFSET_32(BitBltRecord, xSrc, 0x24);
HOST_OFFSET_32(BitBltRecord, ySrc, 0x28);
HOST_OFFSET_32(BitBltRecord, xMask, 0x2c);
HOST_OFFSET_32(BitBltRecord, yMask, 0x30);
HOST_OFFSET_32(BitBltRecord, dwRop, 0x34);
HOST_OFFSET_32(BitBltRecord, dwRopBack, 0x38);
HOST_OFFSET_32(BitBltRecord, dwBltFlags, 0x3c);
static_assert(!kHostPointers || sizeof(BitBltRecord) == 64);

struct StretchBltRecord {
    CHostBitmap* pSource;
    CHostBitmap* pTarget;
    CHostBitmap* pMask;
    CHostBrush* pBrush;
    CHostClip* pClip;
    int32_t xSrc;
    int32_t ySrc;
    int32_t cxSrc;
    int32_t cySrc;
    int32_t xDest;
    int32_t yDest;
    int32_t cxDest;  // negative: mirrored
    int32_t cyDest;
    int32_t xMask;
    int32_t yMask;
    uint8_t host3C[0xc];
    uint32_t dwRop;
    uint32_t dwRopBack;
    uint8_t host50[0x4];
    BltFlags dwBltFlags;
};
HOST_OFFSET_32(StretchBltRecord, pSource, 0x0);
HOST_OFFSET_32(StretchBltRecord, pTarget, 0x4);
HOST_OFFSET_32(StretchBltRecord, pMask, 0x8);
HOST_OFFSET_32(StretchBltRecord, pBrush, 0xc);
HOST_OFFSET_32(StretchBltRecord, pClip, 0x10);
HOST_OFFSET_32(StretchBltRecord, xSrc, 0x14);
HOST_OFFSET_32(StretchBltRecord, ySrc, 0x18);
HOST_OFFSET_32(StretchBltRecord, cxSrc, 0x1c);
HOST_OFFSET_32(StretchBltRecord, cySrc, 0x20);
HOST_OFFSET_32(StretchBltRecord, xDest, 0x24);
HOST_OFFSET_32(StretchBltRecord, yDest, 0x28);
HOST_OFFSET_32(StretchBltRecord, cxDest, 0x2c);
HOST_OFFSET_32(StretchBltRecord, cyDest, 0x30);
HOST_OFFSET_32(StretchBltRecord, xMask, 0x34);
HOST_OFFSET_32(StretchBltRecord, yMask, 0x38);
HOST_OFFSET_32(StretchBltRecord, dwRop, 0x48);
HOST_OFFSET_32(StretchBltRecord, dwRopBack, 0x4c);
HOST_OFFSET_32(StretchBltRecord, dwBltFlags, 0x54);

struct PatBltRecord {
    CHostBitmap* pTarget;
    CHostClip* pClip;
    CHostBrush* pBrush;
    Rect rcFill;  // used when there is no clip
    uint32_t dwMix;
};
HOST_OFFSET_32(PatBltRecord, pTarget, 0x0);
HOST_OFFSET_32(PatBltRecord, pClip, 0x4);
HOST_OFFSET_32(PatBltRecord, pBrush, 0x8);
HOST_OFFSET_32(PatBltRecord, rcFill, 0xc);
HOST_OFFSET_32(PatBltRecord, dwMix, 0x1c);

struct FillRectRecord {
    CHostBitmap* pTarget;
    CHostBrush* pBrush;
    CHostClip* pClip;
    uint8_t hostC[0x10];
    const Rect* pRects;
    uint32_t nRects;
};
HOST_OFFSET_32(FillRectRecord, pTarget, 0x0);
HOST_OFFSET_32(FillRectRecord, pBrush, 0x4);
HOST_OFFSET_32(FillRectRecord, pClip, 0x8);
HOST_OFFSET_32(FillRectRecord, pRects, 0x1c);
HOST_OFFSET_32(FillRectRecord, nRects, 0x20);

struct ScanLinesRecord {
    CHostBitmap* pTarget;
    CHostBrush* pBrush;
    CHostClip* pClip;
    CHostPath* pPath;
    uint8_t host10[0x10];
    uint32_t dwMix;
};
HOST_OFFSET_32(ScanLinesRecord, pTarget, 0x0);
HOST_OFFSET_32(ScanLinesRecord, pBrush, 0x4);
HOST_OFFSET_32(ScanLinesRecord, pClip, 0x8);
HOST_OFFSET_32(ScanLinesRecord, pPath, 0xc);
HOST_OFFSET_32(ScanLinesRecord, dwMix, 0x20);

struct LineToRecord {
    CHostBitmap* pTarget;
    CHostClip* pClip;
    CHostBrush* pBrush;
    uint8_t hostC[0x10];
    uint32_t nPoints;
    const Point* pPoints;
    uint32_t dwMix;
};
HOST_OFFSET_32(LineToRecord, pTarget, 0x0);
HOST_OFFSET_32(LineToRecord, pClip, 0x4);
HOST_OFFSET_32(LineToRecord, pBrush, 0x8);
HOST_OFFSET_32(LineToRecord, nPoints, 0x1c);
HOST_OFFSET_32(LineToRecord, pPoints, 0x20);
HOST_OFFSET_32(LineToRecord, dwMix, 0x24);

struct FillFlags {
    uint32_t winding : 1;  // bit 0
    uint32_t host1 : 10;
    uint32_t opaqueHatch : 1;  // bit 11
    uint32_t host12 : 20;
};
static_assert(sizeof(FillFlags) == 4);

struct FillPathRecord {
    CHostBitmap* pTarget;
    CHostBrush* pBrush;
    CHostClip* pClip;
    CHostPath* pPath;
    Rect rcBounds;
    uint32_t dwMix;
    uint32_t dwBackMix;
    FillFlags dwFillFlags;
};
HOST_OFFSET_32(FillPathRecord, pTarget, 0x0);
HOST_OFFSET_32(FillPathRecord, pBrush, 0x4);
HOST_OFFSET_32(FillPathRecord, pClip, 0x8);
HOST_OFFSET_32(FillPathRecord, pPath, 0xc);
HOST_OFFSET_32(FillPathRecord, rcBounds, 0x10);
HOST_OFFSET_32(FillPathRecord, dwMix, 0x20);
HOST_OFFSET_32(FillPathRecord, dwBackMix, 0x24);
HOST_OFFSET_32(FillPathRecord, dwFillFlags, 0x28);

struct StrokePathRecord {
    CHostBitmap* pTarget;
    CHostClip* pClip;
    CHostPath* pPath;
    CHostPen* pPen;
    Rect rcBounds;
    float fMiterLimit;
    uint32_t dwMix;
};
HOST_OFFSET_32(StrokePathRecord, pTarget, 0x0);
HOST_OFFSET_32(StrokePathRecord, pClip, 0x4);
HOST_OFFSET_32(StrokePathRecord, pPath, 0x8);
HOST_OFFSET_32(StrokePathRecord, pPen, 0xc);
HOST_OFFSET_32(StrokePathRecord, rcBounds, 0x10);
HOST_OFFSET_32(StrokePathRecord, fMiterLimit, 0x20);
HOST_OFFSET_32(StrokePathRecord, dwMix, 0x24);

struct StrokeAndFillPathRecord {
    CHostBitmap* pTarget;
    CHostBrush* pBrush;
    CHostClip* pClip;
    CHostPath* pPath;
    CHostPen* pPen;
    Rect rcBounds;
    float fMiterLimit;
    uint32_t dwMix;
    uint32_t dwBackMix;
    FillFlags dwFillFlags;
};
HOST_OFFSET_32(StrokeAndFillPathRecord, pTarget, 0x0);
HOST_OFFSET_32(StrokeAndFillPathRecord, pBrush, 0x4);
HOST_OFFSET_32(StrokeAndFillPathRecord, pClip, 0x8);
HOST_OFFSET_32(StrokeAndFillPathRecord, pPath, 0xc);
HOST_OFFSET_32(StrokeAndFillPathRecord, pPen, 0x10);
HOST_OFFSET_32(StrokeAndFillPathRecord, rcBounds, 0x14);
HOST_OFFSET_32(StrokeAndFillPathRecord, fMiterLimit, 0x24);
HOST_OFFSET_32(StrokeAndFillPathRecord, dwMix, 0x28);
HOST_OFFSET_32(StrokeAndFillPathRecord, dwBackMix, 0x2c);
HOST_OFFSET_32(StrokeAndFillPathRecord, dwFillFlags, 0x30);

struct TextOutRecord {
    CHostBitmap* pTarget;
    CHostFont* pFont;
    CHostClip* pClip;
    CHostBrush* pForeBrush;
    CHostBrush* pOpaqueBrush;
    Rect rcBounds;           // right and bottom exclusive; the module clamps it in place
    const char16_t* pwText;  // nCount codes, not terminated
    uint32_t nCount;
    const Point* pPositions;
    uint8_t host30[0xc];
    const Rect* pOpaqueRect;  // right and bottom inclusive
    uint8_t host40[0x4];
    uint32_t dwRop;
    uint32_t dwOpaqueMix;
    const uint16_t* pGlyphIndices;  // may be null
};
HOST_OFFSET_32(TextOutRecord, pTarget, 0x0);
HOST_OFFSET_32(TextOutRecord, pFont, 0x4);
HOST_OFFSET_32(TextOutRecord, pClip, 0x8);
HOST_OFFSET_32(TextOutRecord, pForeBrush, 0xc);
HOST_OFFSET_32(TextOutRecord, pOpaqueBrush, 0x10);
HOST_OFFSET_32(TextOutRecord, rcBounds, 0x14);
HOST_OFFSET_32(TextOutRecord, pwText, 0x24);
HOST_OFFSET_32(TextOutRecord, nCount, 0x28);
HOST_OFFSET_32(TextOutRecord, pPositions, 0x2c);
HOST_OFFSET_32(TextOutRecord, pOpaqueRect, 0x3c);
HOST_OFFSET_32(TextOutRecord, dwRop, 0x44);
HOST_OFFSET_32(TextOutRecord, dwOpaqueMix, 0x48);
HOST_OFFSET_32(TextOutRecord, pGlyphIndices, 0x4c);

struct PassFlags {
    uint32_t host0 : 5;
    uint32_t prefixed : 1;  // bit 5: the first two bytes are not printer data
    uint32_t host6 : 26;
};
static_assert(sizeof(PassFlags) == 4);

struct PassthroughRecord {
    PassFlags dwPassFlags;
    uint8_t host4[0xc];
    int32_t nPassLength;
    uint8_t host14[0x4];
    char abPassData[1];  // the first of nPassLength bytes
};
HOST_OFFSET(PassthroughRecord, dwPassFlags, 0x0);
HOST_OFFSET(PassthroughRecord, nPassLength, 0x10);
HOST_OFFSET(PassthroughRecord, abPassData, 0x18);

}  // namespace pcl5c
