#include "jobsetup/text_run.h"

#include "base/numbers.h"
#include "pclwriter/glyph_bitmap.h"
#include "platform/code_page.h"

namespace pcl5c {

std::optional<TextRun> TextRun::Of(TextOutRecord& record) {
    FontInfo* info = record.pFont ? record.pFont->GetFontInfo() : nullptr;
    if (!info || (record.nCount != 0 && (!record.pwText || !record.pPositions))) return std::nullopt;
    return TextRun{
        record, *record.pFont, *info, {record.pwText, record.nCount}, {record.pPositions, record.nCount}};
}

bool TextRun::IsLeftOut(char16_t code) const {
    return code == u'\u3000' && !info.dwFontFlags.glyphIndices &&
           platform::AnsiCodePage() == platform::kShiftJis;
}

float GlyphScaleOf(CHostPrint& host) {
    const ScaleInfo* layout = host.GetScaleInfo();
    return layout && layout->dwScaleFlags.scaled ? layout->fScale : 1;
}

bool IsRotatedLayout(CHostPrint& host) {
    const ScaleInfo* layout = host.GetScaleInfo();
    return layout && layout->dwScaleFlags.rotated;
}

GlyphBox GlyphBox::Scaled(const GlyphImageInfo& image, float scale) {
    const double factor = scale;
    return {{TruncateToInt32(image.origin.x * factor), TruncateToInt32(image.origin.y * factor)},
            ScaleSize(image.size, factor)};
}

std::vector<uint8_t> ReadFontTable(CHostFontFile* file, uint32_t tag, size_t leastSize) {
    const uint32_t size = file ? file->GetFontData(tag, 0, nullptr, 0) : 0;
    // The system's font calls report an error as all bits set, and a host may pass that on.
    const auto isEnough = [&](uint32_t bytes) { return bytes >= leastSize && bytes != UINT32_MAX; };
    if (!file || !isEnough(size)) return {};
    std::vector<uint8_t> table(size);
    if (!isEnough(file->GetFontData(tag, 0, table.data(), size))) return {};
    return table;
}

}  // namespace pcl5c
