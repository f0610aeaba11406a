// The bitmaps, clips, brushes, pens and paths that drawing calls refer to. The host owns them; the module
// releases only a bitmap or pen that it asked CHostPrint to create.
#pragma once

#include <cstdint>

#include "host/abi.h"
#include "host/geometry.h"

namespace pcl5c {

struct RgbQuad {
    uint8_t blue;
    uint8_t green;
    uint8_t red;
    uint8_t reserved;
    bool operator==(const RgbQuad&) const = default;
};
HOST_OFFSET(RgbQuad, blue, 0x0);
HOST_OFFSET(RgbQuad, green, 0x1);
HOST_OFFSET(RgbQuad, red, 0x2);
HOST_OFFSET(RgbQuad, reserved, 0x3);
static_assert(sizeof(RgbQuad) == 4);

// The header of a device-independent bitmap. Rows are stored bottom first.
struct BitmapHeader {
    uint32_t biSize;
    int32_t biWidth;
    int32_t biHeight;
    uint16_t biPlanes;
    uint16_t biBitCount;
    uint32_t biCompression;  // the format word
    uint32_t biSizeImage;
    int32_t biXPelsPerMeter;
    int32_t biYPelsPerMeter;
    uint32_t biClrUsed;  // palette entries; 0: as many as the depth can address
    uint32_t biClrImportant;
};
HOST_OFFSET(BitmapHeader, biSize, 0x0);
HOST_OFFSET(BitmapHeader, biWidth, 0x4);
HOST_OFFSET(BitmapHeader, biHeight, 0x8);
HOST_OFFSET(BitmapHeader, biPlanes, 0xc);
HOST_OFFSET(BitmapHeader, biBitCount, 0xe);
HOST_OFFSET(BitmapHeader, biCompression, 0x10);
HOST_OFFSET(BitmapHeader, biSizeImage, 0x14);
HOST_OFFSET(BitmapHeader, biXPelsPerMeter, 0x18);
HOST_OFFSET(BitmapHeader, biYPelsPerMeter, 0x1c);
HOST_OFFSET(BitmapHeader, biClrUsed, 0x20);
HOST_OFFSET(BitmapHeader, biClrImportant, 0x24);
static_assert(sizeof(BitmapHeader) == 40);

// All slots are provisional.
class CHostBitmap {
public:
    virtual void* Release(uint32_t flags) = 0;
    virtual BitmapHeader* GetHeader() = 0;
    virtual RgbQuad* GetPalette() = 0;
    virtual uint8_t* GetBits() = 0;
    virtual int32_t GetStride() = 0;
    // Makes the pixel memory for the header as it stands, and answers the system's bitmap handle.
    virtual void* GetHandle() = 0;
    virtual void SetTarget(CHostBitmap* target) = 0;

protected:
    ~CHostBitmap() = default;
};

class CHostClip {
public:
    UNUSED_SLOTS(0, 1, 2, 3, 4, 5)
    virtual bool HasRegion() = 0;
    virtual bool IsComplex() = 0;
    // May be null. The module may clamp the rectangle in place.
    virtual Rect* GetRegionBounds() = 0;
    // Provisional slot.
    virtual bool GetBounds(Rect* bounds) = 0;
    virtual int32_t GetRectCount() = 0;

protected:
    ~CHostClip() = default;
};

// The start of a host object whose remainder the module never sees.
struct ComplexClip {
    Rect bounds;  // the module cuts them to the image before it hands the object back
};
HOST_OFFSET(ComplexClip, bounds, 0x0);

enum class BrushStyle : uint32_t { kSolid = 0, kHatch = 2, kBitmap = 6 };

struct BrushInfo {
    BrushStyle style;
    uint32_t color;  // 0x00BBGGRR
    union {
        uint32_t hatchStyle;
        BitmapHeader* pattern;
    };
};
HOST_OFFSET_32(BrushInfo, style, 0x0);
HOST_OFFSET_32(BrushInfo, color, 0x4);
HOST_OFFSET_32(BrushInfo, hatchStyle, 0x8);
HOST_OFFSET_32(BrushInfo, pattern, 0x8);

class CHostBrush {
public:
    UNUSED_SLOTS(0, 1)
    virtual BrushInfo* GetBrushInfo() = 0;
    UNUSED_SLOTS(3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15)
    virtual const RgbQuad* GetColorTable() = 0;
    // Bottom row first, each row padded to four bytes.
    virtual const uint8_t* GetPatternBits() = 0;
    UNUSED_SLOTS(18, 19, 20, 21, 22)
    virtual BitmapHeader* GetHatchBitmap(uint32_t one, uint32_t alsoOne, int32_t width, int32_t height,
                                         uint32_t zero) = 0;
    virtual bool RenderHatch(int32_t width, int32_t height, uint32_t zero, uint32_t one,
                             uint32_t alsoOne) = 0;
    UNUSED_SLOTS(25, 26)
    // Provisional slot.
    virtual bool IsPattern() = 0;
    virtual bool IsFixedScale() = 0;

protected:
    ~CHostBrush() = default;
};

enum class PenBrush : int32_t { kOwn = 0, kToRealize = 1 };

// The fields of a pen's style word, each after its mask.
namespace pen_style {
inline constexpr uint32_t kDashMask = 0xF;
inline constexpr uint32_t kSolid = 0;
inline constexpr uint32_t kDash = 1;
inline constexpr uint32_t kDot = 2;
inline constexpr uint32_t kDashDot = 3;
inline constexpr uint32_t kDashDotDot = 4;
inline constexpr uint32_t kInvisible = 5;
inline constexpr uint32_t kUserDashes = 7;
inline constexpr uint32_t kAlternate = 8;
inline constexpr uint32_t kEndMask = 0xF00;
inline constexpr uint32_t kRoundEnds = 0;
inline constexpr uint32_t kSquareEnds = 0x100;
inline constexpr uint32_t kButtEnds = 0x200;
inline constexpr uint32_t kJoinMask = 0xF000;
inline constexpr uint32_t kRoundJoins = 0;
inline constexpr uint32_t kBevelJoins = 0x1000;
inline constexpr uint32_t kMiterJoins = 0x2000;
inline constexpr uint32_t kGeometric = 0x10000;
}  // namespace pen_style

class CHostPen {
public:
    virtual void* Release(uint32_t flags) = 0;
    UNUSED_SLOTS(1, 2, 3, 4)
    virtual uint32_t GetWidth() = 0;
    virtual uint32_t GetStyle() = 0;
    UNUSED_SLOTS(7)
    virtual uint16_t GetStyleCount() = 0;
    virtual const uint32_t* GetStyleEntries() = 0;
    UNUSED_SLOTS(10)
    virtual void SetWidth(uint32_t width) = 0;
    UNUSED_SLOTS(12, 13)
    virtual void SetDashAdjustA(float factor) = 0;
    virtual void SetDashAdjustB(float factor) = 0;
    UNUSED_SLOTS(16, 17)
    virtual void SetColor(uint32_t color, CHostBitmap* target) = 0;
    virtual uint32_t GetColor() = 0;
    virtual bool IsSolidColor() = 0;
    UNUSED_SLOTS(21, 22, 23, 24, 25)
    virtual CHostBrush* GetBrush(PenBrush which) = 0;
    virtual bool KeepsUserStyle() = 0;

protected:
    ~CHostPen() = default;
};

struct PathFlags {
    uint32_t host0 : 2;
    uint32_t bezier : 1;       // bit 2
    uint32_t ellipse : 1;      // bit 3
    uint32_t figureStart : 1;  // bit 4
    uint32_t host5 : 2;
    uint32_t closeFigure : 1;  // bit 7
    uint32_t last : 1;         // bit 8
    uint32_t host9 : 4;
    uint32_t arc : 1;        // bit 13
    uint32_t closedArc : 1;  // bit 14
    uint32_t wedge : 1;      // bit 15
    uint32_t host16 : 16;
};
static_assert(sizeof(PathFlags) == 4);

// The points follow the record, and the next record follows them.
struct PathRecord {
    PathFlags flags;
    uint32_t count;

    Point* Points() { return reinterpret_cast<Point*>(this + 1); }
    const Point* Points() const { return reinterpret_cast<const Point*>(this + 1); }
    PathRecord* Next() { return flags.last ? nullptr : reinterpret_cast<PathRecord*>(Points() + count); }
    const PathRecord* Next() const { return const_cast<PathRecord*>(this)->Next(); }
};
HOST_OFFSET(PathRecord, flags, 0x0);
HOST_OFFSET(PathRecord, count, 0x4);
static_assert(sizeof(PathRecord) == 8);

class CHostPath {
public:
    UNUSED_SLOTS(0)
    virtual PathRecord* GetRecords() = 0;
    UNUSED_SLOTS(2)
    virtual void Prepare() = 0;

protected:
    ~CHostPath() = default;
};

}  // namespace pcl5c
