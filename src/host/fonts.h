// The host's fonts: a text run's font, its glyph images and TrueType data, and the printer's own fonts.
#pragma once

#include <cstdint>

#include "host/abi.h"
#include "host/geometry.h"

namespace pcl5c {

struct FontFlags {
    uint32_t deviceFont : 1;  // bit 0
    uint32_t host1 : 2;
    uint32_t trueTypeOutline : 1;  // bit 3
    uint32_t glyphIndices : 1;     // bit 4: the text holds glyph indices, not characters
    uint32_t host5 : 1;
    uint32_t italicFace : 1;  // bit 6
    uint32_t host7 : 1;
    uint32_t underline : 1;  // bit 8
    uint32_t bold : 1;       // bit 9
    uint32_t italic : 1;     // bit 10
    uint32_t host11 : 6;
    uint32_t sentAsBitmap : 1;   // bit 17
    uint32_t sentAsOutline : 1;  // bit 18
    uint32_t hostStyleA : 1;     // bit 19
    uint32_t hostStyleB : 1;     // bit 20
    uint32_t host21 : 11;
};
static_assert(sizeof(FontFlags) == 4);

inline constexpr uint8_t kCharsetShiftJis = 128;
inline constexpr uint8_t kFixedPitchFamily = 0x31;

struct FontInfo {
    uint32_t dwFontId;      // for CHostPrint::GetGlyph
    uint32_t dwDeviceFont;  // position in the device-font list, from 1; 0: none
    float fTransform[6];    // a 2 x 2 matrix and an offset
    int32_t nUnitsPerEm;
    uint8_t host24[0x4];
    int32_t nCellHeight;
    int32_t nCellWidth;
    uint8_t host30[0x4];
    float fPointSize;
    int32_t nEscapement;  // tenths of a degree
    int32_t nOrientation;
    int32_t nWeight;
    uint8_t chCharset;
    uint8_t bPitchFamily;
    uint8_t host46[0x2];
    uint32_t dwFontKey;
    const char16_t* pwszFaceName;  // any of the three names may be null
    const char16_t* pwszAltName;
    const char16_t* pwszStyleName;
    uint8_t host58[0x4];
    FontFlags dwFontFlags;
};
HOST_OFFSET_32(FontInfo, dwFontId, 0x0);
HOST_OFFSET_32(FontInfo, dwDeviceFont, 0x4);
HOST_OFFSET_32(FontInfo, fTransform, 0x8);
HOST_OFFSET_32(FontInfo, nUnitsPerEm, 0x20);
HOST_OFFSET_32(FontInfo, nCellHeight, 0x28);
HOST_OFFSET_32(FontInfo, nCellWidth, 0x2c);
HOST_OFFSET_32(FontInfo, fPointSize, 0x34);
HOST_OFFSET_32(FontInfo, nEscapement, 0x38);
HOST_OFFSET_32(FontInfo, nOrientation, 0x3c);
HOST_OFFSET_32(FontInfo, nWeight, 0x40);
HOST_OFFSET_32(FontInfo, chCharset, 0x44);
HOST_OFFSET_32(FontInfo, bPitchFamily, 0x45);
HOST_OFFSET_32(FontInfo, dwFontKey, 0x48);
HOST_OFFSET_32(FontInfo, pwszFaceName, 0x4c);
HOST_OFFSET_32(FontInfo, pwszAltName, 0x50);
HOST_OFFSET_32(FontInfo, pwszStyleName, 0x54);
HOST_OFFSET_32(FontInfo, dwFontFlags, 0x5c);

struct GlyphImageInfo {
    uint8_t host0[0x8];
    Point origin;  // from the character's reference point, y downward
    Size size;
};
HOST_OFFSET(GlyphImageInfo, origin, 0x8);
HOST_OFFSET(GlyphImageInfo, size, 0x10);

class CHostGlyph {
public:
    UNUSED_SLOTS(0)
    virtual const GlyphImageInfo* GetImageInfo(int32_t rotation) = 0;
    // Top row first, rows of whole bytes, 1 is black.
    virtual const uint8_t* GetBits(int32_t rotation, uint32_t size) = 0;

protected:
    ~CHostGlyph() = default;
};

// Tags, checksums and the version are words whose bytes lie in memory as they do in the font.
class CHostTrueTypeTables {
public:
    UNUSED_SLOTS(0)
    virtual const uint8_t* GetTable(uint32_t tag, uint32_t* size) = 0;
    virtual bool EnumTable(uint32_t index, uint32_t* tag, uint32_t* length, uint32_t* checksum) = 0;
    virtual const uint8_t* GetGlyph(uint16_t glyphIndex, uint32_t* size) = 0;
    virtual uint32_t GetVersion() = 0;
    virtual uint32_t GetMaxGlyphSize(const uint16_t* glyphIndices, uint32_t count) = 0;

protected:
    ~CHostTrueTypeTables() = default;
};

struct GlyphMetrics {
    // Provisional: the host has not fixed the offsets of the fields below.
    Size size;
    Point origin;
};

struct FontMetrics {
    uint8_t host0[0x18];
    int32_t nMaxWidth;
};
HOST_OFFSET(FontMetrics, nMaxWidth, 0x18);

// Slots 1 to 4 are provisional.
class CHostFontFile {
public:
    UNUSED_SLOTS(0)
    // Rows padded to four bytes. Answers -1 on failure.
    virtual int32_t GetGlyphBitmap(uint16_t code, uint8_t* buffer, uint32_t size, GlyphMetrics* metrics,
                                   uint32_t one) = 0;
    virtual bool GetCharWidths(uint16_t first, uint16_t last, int32_t* widths) = 0;
    virtual const FontMetrics* GetFontMetrics(int32_t pointSize, bool vertical) = 0;
    virtual uint32_t GetMaxGlyphBitmapSize(const char16_t* text, uint32_t length, uint32_t one) = 0;
    UNUSED_SLOTS(5, 6, 7, 8, 9, 10, 11)
    // A null buffer asks for the size.
    virtual uint32_t GetGlyphData(uint16_t glyphIndex, uint8_t* buffer) = 0;
    UNUSED_SLOTS(13, 14)
    // Likewise; 0 when the font has no such table.
    virtual uint32_t GetFontData(uint32_t tag, uint32_t offset, uint8_t* buffer, uint32_t size) = 0;
    UNUSED_SLOTS(16)
    virtual const FontMetrics* GetDefaultMetrics() = 0;
    UNUSED_SLOTS(18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31)
    virtual bool HasWideGlyphs() = 0;
    virtual bool HasVeryWideGlyphs() = 0;

protected:
    ~CHostFontFile() = default;
};

class CHostFont {
public:
    UNUSED_SLOTS(0, 1)
    virtual FontInfo* GetFontInfo() = 0;
    UNUSED_SLOTS(3, 4, 5)
    virtual CHostFontFile* GetFontFile() = 0;
    virtual CHostTrueTypeTables* GetTrueTypeTables() = 0;

protected:
    ~CHostFont() = default;
};

struct CHostDeviceFontRecord {
    uint8_t host0[0x2d];
    uint8_t bPitchFamily;
    uint8_t host2E[0x6];
    uint16_t wFlags;
};
HOST_OFFSET(CHostDeviceFontRecord, bPitchFamily, 0x2d);
HOST_OFFSET(CHostDeviceFontRecord, wFlags, 0x34);

// An index is a device-font number less 1.
class CHostDeviceFontList {
public:
    UNUSED_SLOTS(0)
    virtual uint16_t GetCount() = 0;
    UNUSED_SLOTS(2)
    virtual const CHostDeviceFontRecord* GetFontRecord(uint32_t index) = 0;
    UNUSED_SLOTS(4)
    virtual const char16_t* GetStyleName(uint32_t index) = 0;
    virtual const char16_t* GetFamilyName(uint32_t index) = 0;
    UNUSED_SLOTS(7, 8)
    virtual uint16_t GetTypeface(uint32_t index) = 0;
    UNUSED_SLOTS(10, 11, 12)
    // Its first entry is the PCL symbol set.
    virtual const uint16_t* GetCodeTable(uint32_t index) = 0;

protected:
    ~CHostDeviceFontList() = default;
};

}  // namespace pcl5c
