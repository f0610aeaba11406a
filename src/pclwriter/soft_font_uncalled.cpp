// A record of present characters without their numbers, which no drawing path keeps.
#include "base/numbers.h"
#include "pclwriter/soft_font.h"

namespace pcl5c {

void CSoftFont::MarkGlyph(char16_t code, uint32_t size) {
    if (flags.deviceFont) return;
    m_presencePages[HighByte(code)][LowByte(code)] = true;
    bytesSent += size;
}

// The first page at or above the high byte, which is moved to it.
const CSoftFont::PresencePage* CSoftFont::NextPage(int& highByte) const {
    const auto page = m_presencePages.lower_bound(highByte);
    if (page == m_presencePages.end()) return nullptr;
    highByte = page->first;
    return &page->second;
}

std::u16string CSoftFont::EnumCodes() const {
    std::u16string codes;
    for (int high = 0; const PresencePage* page = NextPage(high); ++high) {
        for (int low = 0; low < 256; ++low) {
            if ((*page)[low]) codes += static_cast<char16_t>(high << 8 | low);
        }
    }
    return codes;
}

}  // namespace pcl5c
