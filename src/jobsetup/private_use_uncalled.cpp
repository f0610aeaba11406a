// Whether a run holds characters that the user has defined.
#include "base/table.h"
#include "jobsetup/pdl_init.h"
#include "jobsetup/text_run.h"

namespace pcl5c {
namespace {

constexpr char16_t kFirstPrivateCode = 0xE000;
constexpr Mapping<uint8_t, char16_t> kLastPrivateCodeByCharset[] = {
    {128, 0xE757}, {129, 0xE0BB}, {134, 0xEDE7}, {136, 0xF848}};

constexpr size_t kGlyphCountAt = 4;  // in 'maxp'

}  // namespace

bool CPDLInit::UsesPrivateUseCodes(const TextRun& run) {
    const FontFlags flags = run.info.dwFontFlags;
    if (flags.deviceFont) return false;
    const auto holdsCodeIn = [&](char16_t first, char16_t last) {
        return std::ranges::any_of(run.text, [&](char16_t code) { return code >= first && code <= last; });
    };
    if (flags.glyphIndices && !flags.italic) {
        // The user's own glyphs are numbered behind those of the font.
        const auto maxp = ReadFontTable(run.font.GetFontFile(), TableTag("maxp"), kGlyphCountAt + 2);
        return !maxp.empty() && holdsCodeIn(FontWordAt(maxp, kGlyphCountAt), 0xFFFF);
    }
    const auto last = Lookup(kLastPrivateCodeByCharset, run.info.chCharset);
    return last && holdsCodeIn(kFirstPrivateCode, *last);
}

}  // namespace pcl5c
