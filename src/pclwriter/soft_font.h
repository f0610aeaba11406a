// One font known to the writer: what identifies it, and which of its characters the printer holds.
//
// A downloaded character has a number in its font, from which its two bytes in the stream are made. Numbers
// are given out in order of download (sub-font x 256 + a code from 1 to 255), except that a font addressed by
// glyph index derives them from the index.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "host/fonts.h"

namespace pcl5c {

class CSoftFont {
public:
    // The second byte of a character runs from 32 to 255 and the first from 128 to 255. The very last pair,
    // FF FF, is kept for the components of composite glyphs.
    static constexpr int kCodesPerLeadByte = 224;
    static constexpr int kCharNumbers = 128 * kCodesPerLeadByte - 1;

    void Assign(const FontInfo& info);

    // Gives the character a number and counts its bytes. False when the font has no number left.
    bool AllocCharCode(char16_t code, uint32_t size);
    // Likewise, with the number given out last: for the further blocks of a long character.
    bool SetCharCode(char16_t code, uint32_t size);
    // The number of a downloaded character.
    std::optional<uint16_t> GetCharCode(char16_t code) const;
    // The number that prints the character, downloaded or not.
    uint16_t CharNumber(char16_t code) const;
    bool HasGlyph(char16_t code) const { return flags.deviceFont || GetCharCode(code); }
    // Whether its characters print by these numbers instead of a code page.
    bool HasOwnCodes() const { return flags.glyphIndices || !flags.deviceFont; }

    // soft_font_uncalled.cpp: a plain record of presence, apart from the numbers above.
    using PresencePage = std::bitset<256>;
    void MarkGlyph(char16_t code, uint32_t size);
    const PresencePage* NextPage(int& highByte) const;
    std::u16string EnumCodes() const;

    FontFlags flags = {};
    uint32_t deviceFontNumber = 0;
    std::u16string name;
    std::u16string styleName;
    uint8_t charset = 0;
    float pointSize = 0;
    std::array<float, 6> transform = {};
    int32_t escapement = 0;
    uint32_t hostKey = 0;
    uint32_t hash = 0;
    bool complete = false;  // the printer has the header; a device font needs none
    uint64_t bytesSent = 0;
    uint64_t useStamp = 0;
    uint32_t serial = 0;

private:
    using CodePage = std::array<std::optional<uint16_t>, 256>;

    std::optional<uint16_t> NextCountedNumber() const;
    std::optional<uint16_t> ClaimGlyphNumber(char16_t glyph);
    std::optional<uint16_t>& EntryOf(char16_t code);

    std::array<std::unique_ptr<CodePage>, 256> m_pages;  // by the high byte of the code
    uint16_t m_lastNumber = 0;
    std::bitset<kCharNumbers> m_takenNumbers;  // of a font addressed by glyph index
    int m_spareNumber = kCharNumbers - 1;      // none above this is free
    std::map<int, PresencePage> m_presencePages;
};

}  // namespace pcl5c
