// Text operations that no path uses. Most work from the host's font file instead of its glyph images.
#include "module/pdl_pcl5c.h"
#include "pclwriter/obj_ttf.h"
#include "render/scaled_glyph.h"
#include "render/text_terms.h"

namespace pcl5c {
namespace {

constexpr int32_t kNoBitmap = -1;
constexpr auto ByteSwap32 = SwapBytes32;

int64_t WidthOf(const TextRun& run, CHostFontFile& file, char16_t code, std::span<uint8_t> buffer) {
    constexpr int32_t kLeastShiftJisWidth = 25;
    GlyphMetrics metrics = {};
    if (file.GetGlyphBitmap(code, buffer.data(), static_cast<uint32_t>(buffer.size()), &metrics, 1) ==
        kNoBitmap) {
        file.GetCharWidths(code, code, &metrics.size.cx);
    }
    return run.IsShiftJis() ? std::max(metrics.size.cx, kLeastShiftJisWidth) : metrics.size.cx;
}

}  // namespace

int16_t CPdlPcl5C::GetFontPixelHeight(const FontInfo& info) const {
    return static_cast<int16_t>(info.nCellHeight != 0 ? info.nCellHeight
                                                      : PointSizeInPixels(*m_pHostPrint, info));
}

void CPdlPcl5C::TrimTextSpaces(std::u16string& text) {
    std::ranges::replace(text, u'\u3000', u' ');
    text.erase(0, text.find_first_not_of(u' '));
    text.erase(text.find_last_not_of(u' ') + 1);
}

std::u16string CPdlPcl5C::CopyCharToWide(std::string_view text) {
    std::u16string wide;
    for (const char byte : text) wide.push_back(static_cast<char16_t>(static_cast<int8_t>(byte)));
    return wide;
}

void CPdlPcl5C::SendDeviceFontCharsEx(const TextRun& run) {
    const std::optional<Rect> clip = GetTextClipRect(run);
    CHostFontFile* file = run.font.GetFontFile();
    if (!clip || !file) {
        SendChars(run);
        return;
    }
    std::vector<uint8_t> buffer(EstimateTextRasterSize(run, *file));
    SendChars(VisiblePartOf(run, [&](size_t i) {
        const int64_t x = run.positions[i].x;
        const int64_t y = run.positions[i].y;
        const int64_t width = WidthOf(run, *file, run.text[i], buffer);
        return x >= 0 && (clip->left <= x || clip->left < x + width) && x - 1 <= clip->right &&
               clip->top <= y && y - 1 <= clip->bottom;
    }));
}

size_t CPdlPcl5C::EstimateTextRasterSize(const TextRun& run, CHostFontFile& file) const {
    const FontInfo& info = run.info;
    const int64_t resolution = DevmodeOf(*m_pHostPrint)->dmYResolution;
    const int32_t points = TruncateToInt32(info.fPointSize);
    const int64_t height = std::clamp<int64_t>(points * resolution / 72, 0, UINT16_MAX);
    const bool turnedWideText = info.nOrientation / 10 == 90 && !run.text.empty() && run.text.front() > 0xFF;
    const bool vertical = info.dwDeviceFont == 0 && (run.IsVerticalFace() || turnedWideText);

    const FontMetrics* metrics = file.GetFontMetrics(points, vertical);
    if (!metrics) metrics = file.GetDefaultMetrics();
    const int64_t width =
        metrics ? std::clamp<int64_t>(metrics->nMaxWidth * resolution / 72, 0, 3 * height) : 2 * height;
    int64_t margin = 2;
    if (file.HasVeryWideGlyphs()) {
        margin = 10;
    } else if (file.HasWideGlyphs() || info.nOrientation != 0) {
        margin = 6;
    }
    return static_cast<size_t>(ClampToInt32(margin * ((width + 7) / 8) * height + 500));
}

void CPdlPcl5C::TextOutAsRasterEx(const TextRun& run) {
    FillTextBackground(run);
    CHostFontFile* file = run.font.GetFontFile();
    if (run.IsEmpty() || !file) return;
    const std::u16string_view text = run.TextBeforeEnd();
    const uint32_t size = file->GetMaxGlyphBitmapSize(text.data(), static_cast<uint32_t>(text.size()), 1);
    if (size == 0) return;
    std::vector<uint8_t> bits(size);
    PaintRasterText(run, [&](char16_t code, Point position) {
        GlyphMetrics metrics = {};
        if (file->GetGlyphBitmap(code, bits.data(), size, &metrics, 1) == kNoBitmap) return;
        SendGlyphRaster(run, position, {metrics.origin, metrics.size}, bits);
    });
}

std::optional<TextMode> CPdlPcl5C::GetTextClipMode(const TextRun& run) const {
    CHostClip* clip = run.IsNamelessPrinterFont() ? nullptr : run.record.pClip;
    const Rect* rect = clip ? clip->GetRegionBounds() : nullptr;
    if (!rect) return std::nullopt;
    CHostPrint& host = *m_pHostPrint;
    size_t outside = 0;
    for (size_t i = 0; i < run.text.size(); ++i) {
        if (run.IsLeftOut(run.text[i])) continue;
        const auto glyph =
            ScaledGlyph::Find(host, run.info, run.text[i], GlyphRotationOf(host), GlyphScaleOf(host));
        if (!glyph) return std::nullopt;
        const GlyphBox& box = glyph->Box();
        const int64_t x = int64_t{run.positions[i].x} + box.origin.x + box.size.cx;
        const int64_t y = int64_t{run.positions[i].y} + box.origin.y + box.size.cy;
        if (x < rect->left || y < rect->top || x > rect->right || y > rect->bottom) ++outside;
    }
    if (outside == 0) return std::nullopt;
    return outside == run.text.size() ? TextMode::kHidden : TextMode::kRaster;
}

// No enhancement is asked for.
void CPdlPcl5C::SendCharEnhancementSegment() { SendFontSegment("CE", std::array<uint8_t, 8>()); }

uint32_t CPdlPcl5C::CalcTableChecksum(std::span<const uint8_t> table) {
    CBlob blob;
    blob.Set(0, table);
    return ByteSwap32(blob.Checksum());
}

}  // namespace pcl5c
