// Text in a downloaded TrueType font, whose outlines the printer renders itself.
#include "base/scoped.h"
#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"
#include "render/soft_font_format.h"
#include "render/text_terms.h"
#include "render/truetype_font.h"

namespace pcl5c {
namespace {

// What the printer shows for a code without a character.
constexpr uint8_t kGalleySegment[] = {'G',  'C',  0, 0,    0, 12,  // name and size
                                      0,    0,                     // format
                                      0xFF, 0xFF,                  // no default character
                                      0,    1,                     // one region:
                                      0,    0,    0, 0xFF, 0, ' '};
constexpr uint8_t kNullSegment[] = {0xFF, 0xFF, 0, 0, 0, 0};

constexpr size_t kSegmentStartSize = 6;
// This printer family ends the header without the usual reserved byte and checksum.
constexpr size_t kHeaderSizeWithoutTables = sizeof(FontDescriptor) + sizeof kGalleySegment +
                                            kSegmentStartSize + sizeof(Panose) + kSegmentStartSize +
                                            sizeof kNullSegment;

std::optional<OutlineGlyph> ReadGlyph(const TextRun& run, CHostTrueTypeTables& tables,
                                      const MissingGlyph& glyph) {
    if (glyph.code == kComponentCharCode) return std::nullopt;
    return OutlineGlyph::Read(tables, run.font.GetFontFile(), run.record.pGlyphIndices[glyph.firstIndex]);
}

}  // namespace

void CPdlPcl5C::DownloadTrueTypeFontAndText(const TextRun& run) {
    CHostTrueTypeTables* tables = run.font.GetTrueTypeTables();
    if (!tables) {
        DebugPrintf("CPdlPcl5C::DownloadTrueTypeFontAndText(): Error - The font has no tables!\n");
        return;
    }
    FillTextBackground(run);
    if (run.IsEmpty()) return;
    if (run.record.pGlyphIndices && DownloadOutlines(run, *tables)) {
        SendSoftFontText(run);
    } else {
        const Override alreadyFilled(run.record.pOpaqueRect, nullptr);
        TextOutBitmapFont(run);
    }
}

bool CPdlPcl5C::DownloadOutlines(const TextRun& run, CHostTrueTypeTables& tables) {
    CPcl5cPrinter& printer = *m_pPrinter;
    CPcl5cPrinter::SetFontOrientationFlags(run.info, false);
    std::vector<MissingGlyph> missing = printer.ListMissingGlyphs(run.info, run.text);
    if (missing.empty()) return true;
    const auto isSound = [&](const MissingGlyph& glyph) { return ReadGlyph(run, tables, glyph).has_value(); };
    if (!std::ranges::all_of(missing, isSound)) return false;

    const uint64_t largestGlyph = tables.GetMaxGlyphSize(run.record.pGlyphIndices, run.record.nCount);
    const uint64_t headerSize = printer.IsFontDownloaded(run.info) ? 0 : GetTrueTypeHeaderSize(tables);
    printer.ReserveFontMemory(headerSize + missing.size() * largestGlyph);
    // Making room may have deleted this very font.
    missing = printer.ListMissingGlyphs(run.info, run.text);
    if (!printer.IsFontDownloaded(run.info)) SendTrueTypeHeader(run, tables);

    printer.SelectSoftFont(run.info);
    const OnExit end([&] { printer.EndCharDownload(); });
    for (const MissingGlyph& wanted : missing) {
        const std::optional<OutlineGlyph> glyph = ReadGlyph(run, tables, wanted);
        if (!glyph) return false;
        printer.BeginCharDownload(wanted.code, glyph->character, false);
        SendCompositeComponents(*glyph);
    }
    return true;
}

uint64_t CPdlPcl5C::GetTrueTypeHeaderSize(CHostTrueTypeTables& tables) {
    return kHeaderSizeWithoutTables + GetGlyphTableSegmentSize(tables);
}

void CPdlPcl5C::SendTrueTypeHeader(const TextRun& run, CHostTrueTypeTables& tables) {
    CHostFontFile* file = run.font.GetFontFile();
    const FontDescriptor descriptor = TrueTypeDescriptor(run.info, GetHeadCellSize(file));
    const Panose panose = ReadPanose(file);
    const std::vector<uint8_t> globalTables = ReadGlobalTables(tables);

    m_pPrinter->BeginFontDownload(run.info,
                                  static_cast<uint32_t>(kHeaderSizeWithoutTables + globalTables.size()));
    m_pPrinter->WriteFontData(descriptor);
    SendGalleyCharSegment();
    SendPanoseSegment(panose);
    SendGlyphTableSegment(globalTables);
    SendNullSegment();
    m_pPrinter->EndFontDownload();
}

void CPdlPcl5C::SendFontSegment(std::string_view name, std::span<const uint8_t> data) {
    uint8_t start[kSegmentStartSize] = {};
    std::ranges::copy(name.substr(0, 2), start);
    PutFontLong(start, 2, std::ssize(data));
    m_pPrinter->WriteFontData(start);
    m_pPrinter->WriteFontData(data);
}

void CPdlPcl5C::SendGalleyCharSegment() { m_pPrinter->WriteFontData(kGalleySegment); }

void CPdlPcl5C::SendNullSegment() { m_pPrinter->WriteFontData(kNullSegment); }

void CPdlPcl5C::SendCompositeComponents(const OutlineGlyph& glyph) {
    for (const std::vector<uint8_t>& component : glyph.components) SendComponentGlyph(component);
}

void CPdlPcl5C::SendComponentGlyph(std::span<const uint8_t> character) {
    m_pPrinter->BeginCharDownload(kComponentCharCode, character, false);
}

}  // namespace pcl5c
