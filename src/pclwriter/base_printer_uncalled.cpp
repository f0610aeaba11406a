// Operations on the caches that no drawing path needs.
#include "pclwriter/base_printer.h"

namespace pcl5c {
namespace {

uint32_t AsAnsi(uint32_t codePage) { return codePage == kSymbolCodePage ? kWesternCodePage : codePage; }

}  // namespace

bool CBasePrinter::ClearFonts(bool deleteInPrinter) {
    if (m_Fonts.GetCount() == 0) return false;
    while (CSoftFont* font = m_Fonts[0]) {
        if (deleteInPrinter) DeleteFont(*font);
        RemoveFont(*font);
    }
    return true;
}

bool CBasePrinter::ClearPatterns() {
    m_pPendingPattern = nullptr;
    if (m_Patterns.GetCount() == 0) return false;
    for (int32_t i = 0; const CUserPattern* pattern = m_Patterns[i]; ++i) m_dwBytesUsed -= pattern->size;
    m_pLastPattern = nullptr;
    m_Patterns.RemoveAll();
    return true;
}

void CBasePrinter::BeginPatternWithData(const PatternKey& key, std::span<const uint8_t> extraData) {
    CUserPattern& pattern = BeginPattern(key);
    pattern.extraData.assign(extraData.begin(), extraData.end());
    pattern.size += extraData.size();
}

uint32_t CBasePrinter::GetFontAnsiCodePage(const CSoftFont* font) { return AsAnsi(GetFontCodePage(font)); }

uint32_t CBasePrinter::GetObjAnsiCodePage(const FontInfo* font) { return AsAnsi(GetObjCodePage(font)); }

}  // namespace pcl5c
