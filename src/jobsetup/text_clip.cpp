// Where the glyphs of a run lie relative to its clip.
#include <algorithm>

#include "jobsetup/pdl_init.h"
#include "jobsetup/text_run.h"

namespace pcl5c {
namespace {

TextClipState StateOfGlyph(Point position, const GlyphBox& box, const Rect& clip) {
    const int64_t left = int64_t{position.x} + box.origin.x;
    const int64_t top = int64_t{position.y} + box.origin.y;
    const int64_t right = left + box.size.cx;
    const int64_t bottom = top + box.size.cy;
    if (right < clip.left || left > clip.right || bottom < clip.top || top > clip.bottom) {
        return TextClipState::kOutside;
    }
    const bool inside = clip.left <= left && right <= clip.right && clip.top <= top && bottom <= clip.bottom;
    return inside ? TextClipState::kInside : TextClipState::kCut;
}

}  // namespace

TextClipState CPDLInit::GetTextClipState(const TextRun& run) const {
    if (!run.record.pClip) {
        const bool offPage = std::ranges::any_of(run.positions, [](Point p) { return p.x < 0 || p.y < 0; });
        return offPage ? TextClipState::kCut : TextClipState::kInside;
    }
    const Rect* clip = run.IsNamelessPrinterFont() ? nullptr : run.record.pClip->GetRegionBounds();
    if (!clip) return TextClipState::kInside;

    const float scale = GlyphScaleOf(*m_pHostPrint);
    const int32_t rotation = IsRotatedLayout(*m_pHostPrint) ? 1 : 0;
    size_t inside = 0;
    size_t outside = 0;
    for (size_t i = 0; i < run.text.size(); ++i) {
        if (run.IsLeftOut(run.text[i])) continue;
        CHostGlyph* glyph = m_pHostPrint->GetGlyph(run.info.dwFontId, run.text[i]);
        const GlyphImageInfo* image = glyph ? glyph->GetImageInfo(rotation) : nullptr;
        if (!image) return TextClipState::kInside;
        const TextClipState state = StateOfGlyph(run.positions[i], GlyphBox::Scaled(*image, scale), *clip);
        if (state == TextClipState::kInside) ++inside;
        if (state == TextClipState::kOutside) ++outside;
    }
    if (outside == run.text.size()) return TextClipState::kOutside;
    return inside == run.text.size() ? TextClipState::kInside : TextClipState::kCut;
}

}  // namespace pcl5c
