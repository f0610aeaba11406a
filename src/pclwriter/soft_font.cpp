#include "pclwriter/soft_font.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

namespace pcl5c {
namespace {

constexpr int kLeadBytes = 128;

// Indices beyond the last lead byte start again at lead byte 144, where they meet lower ones.
std::optional<uint16_t> NaturalNumberOf(char16_t glyph) {
    constexpr int kFold = (kLeadBytes - 16) * CSoftFont::kCodesPerLeadByte;
    const int number = glyph / CSoftFont::kCodesPerLeadByte < kLeadBytes ? glyph : glyph - kFold;
    if (number >= CSoftFont::kCharNumbers) return std::nullopt;
    return static_cast<uint16_t>(number);
}

}  // namespace

void CSoftFont::Assign(const FontInfo& info) {
    if (!info.dwFontFlags.deviceFont) {
        name = TextOrEmpty(info.pwszAltName);
        styleName = TextOrEmpty(info.pwszStyleName);
    }
    flags = info.dwFontFlags;
    deviceFontNumber = info.dwDeviceFont;
    hostKey = info.dwFontKey;
    charset = info.chCharset;
    pointSize = info.fPointSize;
    std::ranges::copy(info.fTransform, transform.begin());
    escapement = info.nEscapement;
}

std::optional<uint16_t>& CSoftFont::EntryOf(char16_t code) {
    std::unique_ptr<CodePage>& page = m_pages[HighByte(code)];
    if (!page) page = std::make_unique<CodePage>();
    return (*page)[LowByte(code)];
}

std::optional<uint16_t> CSoftFont::NextCountedNumber() const {
    int number = m_lastNumber + 1;
    if (LowByte(number) == 0) ++number;
    if (number >= kCharNumbers) return std::nullopt;
    return static_cast<uint16_t>(number);
}

// Two glyphs under one number would print as the same one, so the second takes a spare number.
std::optional<uint16_t> CSoftFont::ClaimGlyphNumber(char16_t glyph) {
    if (const std::optional<uint16_t> own = GetCharCode(glyph)) return own;
    std::optional<uint16_t> number = NaturalNumberOf(glyph);
    if (!number || m_takenNumbers[*number]) {
        while (m_spareNumber > 0 && m_takenNumbers[m_spareNumber]) --m_spareNumber;
        if (m_spareNumber == 0) return std::nullopt;
        number = static_cast<uint16_t>(m_spareNumber);
    }
    m_takenNumbers[*number] = true;
    return number;
}

bool CSoftFont::AllocCharCode(char16_t code, uint32_t size) {
    if (flags.deviceFont) return true;
    EntryOf(code);  // the one step that can throw comes before any change
    const std::optional<uint16_t> number = flags.glyphIndices ? ClaimGlyphNumber(code) : NextCountedNumber();
    if (!number) return false;
    m_lastNumber = *number;
    return SetCharCode(code, size);
}

bool CSoftFont::SetCharCode(char16_t code, uint32_t size) {
    if (flags.deviceFont) return true;
    EntryOf(code) = m_lastNumber;
    bytesSent += size;
    return true;
}

std::optional<uint16_t> CSoftFont::GetCharCode(char16_t code) const {
    const std::unique_ptr<CodePage>& page = m_pages[HighByte(code)];
    return page ? (*page)[LowByte(code)] : std::nullopt;
}

uint16_t CSoftFont::CharNumber(char16_t code) const {
    if (const std::optional<uint16_t> own = GetCharCode(code)) return *own;
    const std::optional<uint16_t> natural = flags.glyphIndices ? NaturalNumberOf(code) : std::nullopt;
    return natural && !m_takenNumbers[*natural] ? *natural : 0;
}

}  // namespace pcl5c
