#include <bitset>
#include <utility>

#include "pclwriter/base_printer.h"

namespace pcl5c {
namespace {

constexpr int32_t kMaxFonts = 257;
constexpr uint64_t kReserveBytes = 20000;

template <class Visit>
void ForEachMissingGlyph(const CSoftFont& font, std::u16string_view text, Visit visit) {
    std::bitset<65536> seen;
    seen[0] = !font.flags.glyphIndices;
    for (size_t i = 0; i < text.size(); ++i) {
        if (font.HasGlyph(text[i]) || seen[text[i]]) continue;
        seen[text[i]] = true;
        visit(MissingGlyph{text[i], i});
    }
}

}  // namespace

CSoftFont& CBasePrinter::FindOrAddFont(const FontInfo& font, bool noEvict) {
    const uint32_t hash = HashFont(font);
    const auto matches = [&](const CSoftFont& record) { return CompareFont(record, hash, font); };
    CSoftFont* record = m_pLastFont && matches(*m_pLastFont) ? m_pLastFont : m_Fonts.Find(matches);
    if (record) {
        record->Assign(font);
    } else {
        record = &AddFont(font, hash, noEvict);
    }
    record->useStamp = m_dwFontClock++;
    m_pLastFont = record;
    return *record;
}

CSoftFont& CBasePrinter::AddFont(const FontInfo& font, uint32_t hash, bool noEvict) {
    CSoftFont record;
    record.Assign(font);
    record.hash = hash;
    record.complete = font.dwFontFlags.deviceFont;
    if (m_Fonts.GetCount() >= (noEvict ? kFontSerials : kMaxFonts)) MakeRoomForFont();
    record.serial = TakeFontSerial();
    return m_Fonts.Append(std::move(record));
}

uint32_t CBasePrinter::TakeFontSerial() {
    for (;;) {
        const uint32_t serial = m_dwFontSerial++ % kFontSerials;
        if (!m_Fonts.Find([serial](const CSoftFont& font) { return font.serial == serial; })) return serial;
    }
}

void CBasePrinter::MakeRoomForFont() {
    if (FindLruFont()) {
        EvictFont();
    } else if (CSoftFont* idle =
                   m_Fonts.FindLeastRecentlyUsed([this](const CSoftFont& font) { return !IsInUse(font); })) {
        RemoveFont(*idle);  // the printer holds nothing of it
    }
}

CSoftFont* CBasePrinter::FindLruFont() const {
    return m_Fonts.FindLeastRecentlyUsed([this](const CSoftFont& font) {
        return !IsInUse(font) && font.bytesSent > 0 && !font.flags.deviceFont;
    });
}

bool CBasePrinter::EvictFont() {
    CSoftFont* victim = FindLruFont();
    if (!victim && m_pCurrentFont != m_pDownloadFont) victim = m_pCurrentFont;
    if (!victim) return false;
    DeleteFont(*victim);
    RemoveFont(*victim);
    return true;
}

void CBasePrinter::RemoveFont(CSoftFont& font) {
    m_dwBytesUsed -= font.bytesSent;
    if (m_pCurrentFont == &font) m_pCurrentFont = nullptr;
    if (m_pDownloadFont == &font) m_pDownloadFont = nullptr;
    m_pLastFont = nullptr;
    m_Fonts.Remove(&font);
}

void CBasePrinter::EnsureFontMemory(uint64_t request) {
    request = std::min(request, m_dwBudget);  // keeps the sum in range
    while (m_dwBytesUsed + request + kReserveBytes > m_dwBudget) {
        if (!EvictFont()) return;
    }
}

bool CBasePrinter::TouchFont(CSoftFont& font) {
    font.useStamp = m_dwFontClock++;
    return std::exchange(m_pCurrentFont, &font) == &font;
}

bool CBasePrinter::AddFontBytes(uint64_t count) {
    if (!m_pDownloadFont) return false;
    m_pDownloadFont->bytesSent += count;
    m_dwBytesUsed += count;
    return true;
}

size_t CBasePrinter::CountMissingGlyphs(const FontInfo& font, std::u16string_view text) {
    size_t count = 0;
    ForEachMissingGlyph(FindOrAddFont(font), text, [&](MissingGlyph) { ++count; });
    return count;
}

std::vector<MissingGlyph> CBasePrinter::ListMissingGlyphs(const FontInfo& font, std::u16string_view text) {
    std::vector<MissingGlyph> missing;
    ForEachMissingGlyph(FindOrAddFont(font), text, [&](MissingGlyph glyph) { missing.push_back(glyph); });
    return missing;
}

void CBasePrinter::ForgetDownloads() {
    ForgetFontSelection();
    m_Fonts.RemoveAll();
    m_pLastPattern = nullptr;
    m_pPendingPattern = nullptr;
    m_Patterns.RemoveAll();
    m_dwBytesUsed = 0;
}

}  // namespace pcl5c
