// Text as one raster graphic for each glyph: for glyphs that a soft font cannot hold or that the clip cuts.
#include "base/scoped.h"
#include "module/pdl_pcl5c.h"
#include "render/pixel_format.h"
#include "render/raster.h"
#include "render/row_bits.h"
#include "render/scaled_glyph.h"
#include "render/text_terms.h"

namespace pcl5c {
namespace {

// Index 0 is white and index 1 is black, so the 1 bits of a glyph are its ink.
constexpr RgbQuad kWhiteAndBlack[] = {{255, 255, 255, 0}, {0, 0, 0, 0}};

// Without a region nothing misses. A glyph that just touches the region passes this test, and
// CutTo then leaves it no width or no height.
bool Misses(const Area& glyph, const Rect* region) {
    return region && (glyph.Right() < region->left || glyph.Bottom() < region->top ||
                      glyph.x > region->right || glyph.y > region->bottom);
}

// Never left of the page or above it, where the printer would take the position as a relative move.
Area CutTo(const Area& glyph, const Rect& limit) {
    // The limit is applied first and the page edge last. A glyph from 90 to 130 under a limit of
    // 100 to 120 keeps 100 to 120; one from -5 to 7 under a limit of -10 to 50 keeps 0 to 7.
    const auto cut = [](int64_t edge, int64_t least, int64_t most) {
        return static_cast<int32_t>(std::max<int64_t>(std::min(std::max(edge, least), most), 0));
    };
    const int32_t left = cut(glyph.x, limit.left, limit.right);
    const int32_t top = cut(glyph.y, limit.top, limit.bottom);
    return {left, top, cut(glyph.Right(), limit.left, limit.right) - left,
            cut(glyph.Bottom(), limit.top, limit.bottom) - top};
}

// Calls send(row) for each row of the glyph that `part` shows, from the top. `shift` moves a row that is
// cut on the left into `scratch`.
template <class Shift, class Send>
void ForEachRow(Bytes bits, const Area& glyph, const Area& part, WritableBytes scratch, Shift shift,
                Send send) {
    if (part.IsEmpty()) return;
    // The size of `scratch` doubles as the stride of the glyph's rows, so it must come from
    // ScratchRow for the same glyph.
    const size_t stride = scratch.size();
    const auto partBytes = static_cast<size_t>(RowBytes(part.width, 1));
    // The number of pixel columns cut off on the left. A cut on the right needs no shift, since
    // only the first partBytes bytes are sent.
    const int64_t first = int64_t{part.x} - glyph.x;
    for (int64_t y = part.y; y < part.Bottom(); ++y) {
        const Bytes row = bits.subspan(static_cast<size_t>(y - glyph.y) * stride, stride);
        if (first != 0) shift(first, row);
        send((first != 0 ? scratch : row).first(partBytes));
    }
}

// As long as one padded row of the whole glyph, however little of it is shown.
std::vector<uint8_t> ScratchRow(const Area& glyph) {
    return std::vector<uint8_t>(static_cast<size_t>(PaddedRowBytes(glyph.width, 1)));
}

}  // namespace

void CPdlPcl5C::PaintRasterText(const TextRun& run, const std::function<void(char16_t, Point)>& sendGlyph) {
    FontFlags& flags = run.info.dwFontFlags;
    // The old value is captured here, before the next statement clears the flag, and comes back
    // even if a glyph throws.
    const OnExit restore([&flags, saved = flags.deviceFont != 0] { flags.deviceFont = saved; });
    flags.deviceFont = 0;  // the host renders the glyphs, not the printer

    BeginTextPaint(run);
    const std::u16string_view text = run.TextBeforeEnd();
    for (size_t i = 0; i < text.size(); ++i) {
        // Positions run parallel to the text, so a character that is left out still uses up its
        // index.
        if (!run.IsLeftOut(text[i])) sendGlyph(text[i], run.positions[i]);
    }
    EndTextPaint(run);
}

void CPdlPcl5C::SendGlyphRaster(const TextRun& run, Point position, const GlyphBox& box, Bytes bits) {
    // The printer's positions are 16-bit numbers.
    const auto x = static_cast<int16_t>(int64_t{position.x} + box.origin.x);
    const int32_t y = ClampToInt32(int64_t{static_cast<int16_t>(position.y)} + box.origin.y);
    // The record's bounds serve as the limit if the clip offers no simple rectangle.
    SendLargeBitmapFont(bits, {x, y, box.size.cx, box.size.cy}, run.record.pClip, &run.record.rcBounds);
}

void CPdlPcl5C::TextOutAsRaster(float scale, const TextRun& run) {
    // The background goes first so that it cannot cover the glyphs, and it is handled even for a
    // run without text.
    FillTextBackground(run);
    if (run.IsEmpty()) return;
    const int32_t rotation = GlyphRotationOf(*m_pHostPrint);
    // Shared by all glyphs of the run to save an allocation for each.
    std::vector<uint8_t> bits;
    PaintRasterText(run, [&](char16_t code, Point position) {
        const auto glyph = ScaledGlyph::Find(*m_pHostPrint, run.info, code, rotation, scale);
        // A glyph that is not found or cannot be read is skipped, and the rest of the run goes on.
        if (glyph && glyph->ReadPaddedRows(bits)) SendGlyphRaster(run, position, glyph->Box(), bits);
    });
}

void CPdlPcl5C::SendLargeBitmapFont(Bytes bits, const Area& glyph, CHostClip* clip, const Rect* bounds) {
    const CFuncTrace trace("CPdlPcl5C::SendLargeBitmapFont()");
    // ForEachRow steps through the image by padded rows without a check of its own, so an image
    // shorter than its size demands would be read past its end. Surplus bytes do no harm.
    if (glyph.width < 0 || glyph.height < 0 ||
        PaddedRowBytes(glyph.width, 1) * glyph.height > std::ssize(bits)) {
        DebugPrintf("CPdlPcl5C::SendLargeBitmapFont(): Error - The image does not match its size!\n");
    } else if (IsMonochromeJob()) {
        SendLargeBitmapFontMono(bits, glyph, clip, bounds);
    } else {
        SendLargeBitmapFontColor(bits, glyph, clip, bounds);
    }
}

void CPdlPcl5C::SendLargeBitmapFontColor(Bytes bits, const Area& glyph, CHostClip* clip, const Rect* bounds) {
    const Rect* region = SimpleClipRect(clip);
    // Tested before anything is sent, so a glyph outside the region leaves no trace in the output.
    if (Misses(glyph, region)) return;
    // The region of the clip takes precedence over the bounds. With neither, the glyph goes out
    // uncut.
    const Rect* limit = region ? region : bounds;
    const Area part = limit ? CutTo(glyph, *limit) : glyph;
    std::vector<uint8_t> scratch = ScratchRow(glyph);

    SendConfigureImageData(ColorSpace::kRgb, PixelEncoding::kIndexedByPixel, 1);
    SendImagePalette(ColorSpace::kRgb, kWhiteAndBlack);
    const int dpi = DpiOf(*m_pHostPrint);
    // Only an uncut glyph is given an explicit size in decipoints. The raster object has to
    // outlive the rows sent below.
    const Raster raster =
        limit ? Raster(*m_pPrinter, part)
              : Raster(*m_pPrinter, part, Size{Decipoints(part.width, dpi), Decipoints(part.height, dpi)});
    ForEachRow(
        bits, glyph, part, scratch,
        [&](int64_t first, Bytes row) { ExtractRowSegment(1, first, first + part.width - 1, row, scratch); },
        [&](Bytes row) { SendRowTiffColor(row); });
}

void CPdlPcl5C::SendLargeBitmapFontMono(Bytes bits, const Area& glyph, CHostClip* clip, const Rect* bounds) {
    const CFuncTrace trace("CPdlPcl5C::SendLargeBitmapFontMono()");
    const Rect* region = SimpleClipRect(clip);
    if (Misses(glyph, region)) return;
    const Rect* limit = region ? region : bounds;
    const Area part = limit ? CutTo(glyph, *limit) : glyph;
    std::vector<uint8_t> scratch = ScratchRow(glyph);

    // No image configuration or palette precedes the raster here, unlike in the colour variant.
    const Raster raster(*m_pPrinter, part);
    ForEachRow(
        bits, glyph, part, scratch,
        [&](int64_t first, Bytes row) {
            // The count runs from the byte that holds pixel `first` to the one that holds the last
            // pixel shown. It is the same count that ExtractRowSegment works out for one bit per
            // pixel.
            ShiftRowBits(first, RowBytes(first + part.width, 1) - first / 8, row, scratch);
        },
        [&](Bytes row) { SendRowTiff(row); });
}

}  // namespace pcl5c
