// Telling the host's fonts apart, and the escapes around font headers and characters.
#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "diag/debug.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {
namespace {

constexpr int32_t kDeleteFont = 2;  // of ESC*c#F

// A font must match itself, whatever numbers the host gave it.
bool IsSameNumber(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

uint32_t TwoUnitsAt(std::u16string_view text, size_t index) {
    return text[index] | uint32_t{text[index + 1]} << 16;
}

int32_t DownloadCodeOf(const CharBytes& printed, char16_t code) {
    if (printed.size == 0) return code;
    int32_t value = 0;
    for (const char byte : printed.View()) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

}  // namespace

uint32_t CPcl5cPrinter::HashFont(const FontInfo& font) const {
    const FontFlags flags = font.dwFontFlags;
    if (flags.deviceFont) return font.dwDeviceFont;

    const std::u16string_view name = TextOrEmpty(font.pwszAltName);
    const std::u16string_view style = TextOrEmpty(font.pwszStyleName);
    uint32_t hash = name.size() > 2 ? TwoUnitsAt(name, 0) ^ TwoUnitsAt(name, name.size() - 2) : 0;
    if (style.size() > 2) hash ^= TwoUnitsAt(style, 0) << 8;
    hash += flags.glyphIndices;
    auto seed = static_cast<uint32_t>(name.size());
    if (flags.sentAsBitmap) {
        hash ^= static_cast<uint32_t>(TruncateToInt32(font.fPointSize * 600.0));
        seed += 64 * flags.bold + 128 * flags.italic + 128 * flags.underline;
    }
    return (seed * 1365 + 0x11110421) ^ hash;
}

bool CPcl5cPrinter::CompareFont(const CSoftFont& record, uint32_t hash, const FontInfo& font) const {
    const FontFlags flags = font.dwFontFlags;
    if (record.hash != hash || record.flags.deviceFont != flags.deviceFont) return false;
    if (flags.deviceFont)
        return record.deviceFontNumber == font.dwDeviceFont && record.escapement == font.nEscapement;

    const bool sameFace = record.flags.sentAsBitmap == flags.sentAsBitmap &&
                          record.name == TextOrEmpty(font.pwszAltName) &&
                          record.styleName == TextOrEmpty(font.pwszStyleName) &&
                          record.flags.glyphIndices == flags.glyphIndices && record.hostKey == font.dwFontKey;
    // The printer scales an outline font, so one download serves every size.
    if (!sameFace || flags.sentAsOutline) return sameFace;
    return IsSameNumber(record.pointSize, font.fPointSize) && record.flags.bold == flags.bold &&
           record.flags.italic == flags.italic &&
           std::ranges::equal(record.transform, font.fTransform, IsSameNumber);
}

void CPcl5cPrinter::SetFontOrientationFlags(FontInfo& font, bool asBitmap) {
    font.dwFontFlags.sentAsBitmap = asBitmap;
    font.dwFontFlags.sentAsOutline = !asBitmap;
}

uint32_t CPcl5cPrinter::GetPclFontId(const CSoftFont& font) { return kFirstSoftFontId + font.serial; }

void CPcl5cPrinter::SendFontId(const CSoftFont& font) {
    m_page.fontIdSent.Set(GetPclFontId(font));
    SendEscape("*c", GetPclFontId(font), 'D');
}

void CPcl5cPrinter::SendDeleteFont(const CSoftFont& font) {
    SendFontId(font);
    SendEscape("*c", kDeleteFont, 'F');
}

bool CPcl5cPrinter::BeginFontDownload(const FontInfo& font, uint32_t headerSize) {
    CSoftFont& record = FindOrAddFont(font);
    if (record.complete) return false;
    // The header replaces any earlier one of this id, and the printer's selection of it.
    m_dwBytesUsed -= std::exchange(record.bytesSent, 0);
    if (m_pCurrentFont == &record) m_pCurrentFont = nullptr;
    m_pDownloadFont = &record;
    SendFontId(record);
    SendEscape(")s", ClampToInt32(headerSize), 'W');
    CloseEscape();
    return true;
}

void CPcl5cPrinter::WriteFontData(std::span<const uint8_t> data) {
    AddFontBytes(data.size());
    WriteDirect(data);
}

void CPcl5cPrinter::EndFontDownload() {
    if (m_pDownloadFont) m_pDownloadFont->complete = true;
    m_pDownloadFont = nullptr;
}

void CPcl5cPrinter::SelectSoftFont(const FontInfo& font) {
    m_pDownloadFont = &FindOrAddFont(font);
    SendFontId(*m_pDownloadFont);
    SendEscape("(", GetPclFontId(*m_pDownloadFont), 'X');
    // Should the run fail before its SelectFont, the font selected before must not pass for current.
    if (m_pCurrentFont != m_pDownloadFont) m_pCurrentFont = nullptr;
}

void CPcl5cPrinter::BeginCharDownload(char16_t code, std::span<const uint8_t> data, bool reuseCode) {
    CSoftFont* font = m_pDownloadFont;
    const bool isComponent = code == kComponentCharCode;
    if (font && !isComponent && !font->flags.deviceFont) {
        const auto size = static_cast<uint32_t>(data.size());
        const bool numbered = reuseCode ? font->HasGlyph(code) && font->SetCharCode(code, size)
                                        : font->AllocCharCode(code, size);
        if (!numbered) return DebugPrintf("BeginCharDownload: the font has no room for character %d\n", code);
        m_dwBytesUsed += size;
    }
    if (font) {
        // Even if this download breaks off, the header must not be sent again: it would delete the
        // characters.
        font->complete = true;
        SendCached(m_page.fontIdSent, "*c", GetPclFontId(*font), 'D');
    }
    SendEscape("*c", isComponent ? code : DownloadCodeOf(GetDeviceCharCode(font, code), code), 'E');
    SendData("(s", data);
}

bool CPcl5cPrinter::IsGlyphInCurrentFont(char16_t code) const {
    return m_pDownloadFont && m_pDownloadFont->HasGlyph(code);
}

}  // namespace pcl5c
