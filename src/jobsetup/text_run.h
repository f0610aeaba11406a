// A run of text as every text path sees it, and the rules that the paths share with the clip test.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "host/drawing_records.h"
#include "host/fonts.h"
#include "host/host_print.h"

namespace pcl5c {

// A checked view of the host's record, valid for one call.
struct TextRun {
    // Nothing when the record lacks its font, its text or its positions.
    static std::optional<TextRun> Of(TextOutRecord& record);

    // A character 0 ends the text. As a glyph index it is the font's sign for a missing character.
    std::u16string_view TextBeforeEnd() const {
        return info.dwFontFlags.glyphIndices ? text : text.substr(0, text.find(u'\0'));
    }
    bool IsEmpty() const { return text.empty() || (text.front() == 0 && !info.dwFontFlags.glyphIndices); }
    // Japanese systems leave the ideographic space out of raster text.
    bool IsLeftOut(char16_t code) const;
    bool IsShiftJis() const { return info.chCharset == kCharsetShiftJis; }
    bool IsVerticalFace() const { return info.pwszFaceName && info.pwszFaceName[0] == u'@'; }
    // The host cannot render such a font.
    bool IsNamelessPrinterFont() const { return info.dwDeviceFont != 0 && !info.pwszFaceName; }

    TextOutRecord& record;
    CHostFont& font;
    FontInfo& info;
    std::u16string_view text;
    std::span<const Point> positions;  // one for each code of the text
};

// The factor by which a reduced or enlarged layout changes the host's glyph images.
float GlyphScaleOf(CHostPrint& host);
bool IsRotatedLayout(CHostPrint& host);

// A glyph image as it is printed, seen from the character's reference point.
struct GlyphBox {
    static GlyphBox Scaled(const GlyphImageInfo& image, float scale);

    Point origin;
    Size size;
};

// The name of a TrueType table as the host takes it: its four characters in memory order.
consteval uint32_t TableTag(const char (&name)[5]) {
    return static_cast<uint32_t>(name[0] | name[1] << 8 | name[2] << 16 | name[3] << 24);
}

// Empty when the font has no such table, or none of at least that size.
std::vector<uint8_t> ReadFontTable(CHostFontFile* file, uint32_t tag, size_t leastSize);

// The caller sees to it that both bytes are there.
inline uint16_t FontWordAt(std::span<const uint8_t> data, size_t at) {
    return static_cast<uint16_t>(data[at] << 8 | data[at + 1]);
}

}  // namespace pcl5c
