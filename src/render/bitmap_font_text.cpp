// Text in a downloaded font that is made of the host's glyph images.
#include "base/scoped.h"
#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"
#include "render/scaled_glyph.h"
#include "render/soft_font_format.h"
#include "render/text_terms.h"

namespace pcl5c {
namespace {

constexpr int32_t kLargestFontGlyph = 65000;  // bytes
constexpr size_t kLargestBlock = 32767;

// The two bytes that print a glyph index repeat from here on.
constexpr char16_t kFirstAmbiguousIndex = 128 * CSoftFont::kCodesPerLeadByte;

// Glyph indices and character codes have different upper limits. A code at or above its limit
// cannot be printed from a downloaded font, and TextOutBitmapFont then draws the whole run as
// raster.
bool HasDeviceCode(const FontInfo& font, char16_t code) {
    return code < (font.dwFontFlags.glyphIndices ? kFirstAmbiguousIndex : kComponentCharCode);
}

void SendHeader(CPcl5cPrinter& printer, const FontInfo& font, int32_t resolution) {
    // When the download does not begin, nothing is written and EndFontDownload is not called.
    if (!printer.BeginFontDownload(font, kBitmapHeaderSize)) return;
    printer.WriteFontData(BitmapFontHeader(font, resolution));
    printer.EndFontDownload();
}

// Each further block starts with the format and its number. These take the place of the last two bytes
// sent, so nothing is allocated between the blocks.
void SendInBlocks(CPcl5cPrinter& printer, char16_t code, std::span<uint8_t> character) {
    // A character of 40000 bytes goes out as 32767 bytes in block 0. The span then restarts at
    // byte 32765, whose two bytes were already sent and can be overwritten, so block 1 has 7235
    // bytes, 7233 of them new.
    for (uint8_t block = 0;; ++block) {
        character[0] = kBitmapCharacterFormat;
        character[1] = block;
        printer.BeginCharDownload(code, character.first(std::min(character.size(), kLargestBlock)),
                                  block != 0);
        if (character.size() <= kLargestBlock) return;
        character = character.subspan(kLargestBlock - 2);
    }
}

void DownloadGlyphs(CHostPrint& host, CPcl5cPrinter& printer, const TextRun& run, float scale) {
    const std::vector<MissingGlyph> missing = printer.ListMissingGlyphs(run.info, run.text);
    if (missing.empty()) return;
    SendHeader(printer, run.info, DevmodeOf(host)->dmYResolution);
    printer.SelectSoftFont(run.info);
    const OnExit end([&] { printer.EndCharDownload(); });

    const int32_t rotation = GlyphRotationOf(host);
    std::vector<uint8_t> rows;
    for (const MissingGlyph& wanted : missing) {
        const auto glyph = ScaledGlyph::Find(host, run.info, wanted.code, rotation, scale);
        // A glyph that fails here is skipped and the others are still sent. The rows buffer is
        // shared by all glyphs of the loop.
        if (!glyph || glyph->ByteSize() > kLargestFontGlyph || !glyph->ReadPackedRows(rows)) continue;
        std::vector<uint8_t> character = BitmapCharacter(glyph->Box(), rows);
        SendInBlocks(printer, wanted.code, character);
    }
}

}  // namespace

void CPdlPcl5C::TextOutBitmapFont(const TextRun& run) {
    // An empty run of glyph indices goes on, so that DownloadBitmapFontAndText can still fill its
    // background.
    if (run.IsEmpty() && !run.info.dwFontFlags.glyphIndices) return;
    CHostPrint& host = *m_pHostPrint;
    const float scale = GlyphScaleOf(host);
    if (ClipsTextExactly(host) && GetTextClipState(run) == TextClipState::kCut) {
        TextOutAsRaster(scale, run);
        return;
    }

    const int32_t rotation = IsRotatedLayout(host) ? 1 : 0;  // either turn gives the same size
    bool fitsFont = true;
    uint64_t estimate = 0;
    for (const char16_t code : run.text) {
        const auto glyph = ScaledGlyph::Find(host, run.info, code, rotation, scale);
        if (!glyph) {
            // One missing image ends the call before anything is drawn, the background included.
            DebugPrintf("CPdlPcl5C::TextOutBitmapFont(): Error - No image for a character!\n");
            return;
        }
        const int32_t size = glyph->ByteSize();
        // A single glyph that is too large or has no device code turns the whole run to raster, so
        // a run is never split between the two ways.
        fitsFont = fitsFont && size <= kLargestFontGlyph && HasDeviceCode(run.info, code);
        // Repeated characters and those already downloaded are counted too, so the sum may exceed
        // what is sent. It is kept in 64 bits, as a long run of large glyphs could outgrow 32.
        estimate += kBitmapCharacterHeaderSize + static_cast<uint64_t>(size);
    }
    if (!fitsFont) {
        TextOutAsRaster(scale, run);
        return;
    }

    if (m_pPrinter->CountMissingGlyphs(run.info, run.text) != 0) {
        m_pPrinter->ReserveFontMemory(estimate +
                                      (m_pPrinter->IsFontDownloaded(run.info) ? 0 : kBitmapHeaderSize));
    }
    DownloadBitmapFontAndText(scale, run);
}

// The background goes first, because the text is printed over it, and an empty run ends there. The
// glyphs must be downloaded before SendSoftFontText prints with them.
void CPdlPcl5C::DownloadBitmapFontAndText(float scale, const TextRun& run) {
    FillTextBackground(run);
    if (run.IsEmpty()) return;
    CPcl5cPrinter::SetFontOrientationFlags(run.info, true);
    DownloadGlyphs(*m_pHostPrint, *m_pPrinter, run, scale);
    SendSoftFontText(run);
}

}  // namespace pcl5c
