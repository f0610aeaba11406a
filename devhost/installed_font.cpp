#include "devhost/installed_font.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pcl5c::devhost {
namespace {

uint32_t BigEndian(std::string_view bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(at, size)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

class FontFile {
public:
    FontFile() {
        std::ostringstream contents;
        contents << std::ifstream(PCL5C_FONT_FILE, std::ios::binary).rdbuf();
        m_bytes = contents.str();
        if (m_bytes.empty() ||
            !stbtt_InitFont(&m_font, reinterpret_cast<const uint8_t*>(m_bytes.data()), 0)) {
            throw std::runtime_error("cannot read the font " PCL5C_FONT_FILE);
        }
        ReadTables();
        ReadGlyphs();
    }

    int32_t UnitsPerEm() const { return static_cast<int32_t>(BigEndian(m_bytes, m_font.head + 18, 2)); }

    uint16_t GlyphIndex(const FontInfo& info, uint16_t code) const {
        return info.dwFontFlags.glyphIndices ? code
                                             : static_cast<uint16_t>(stbtt_FindGlyphIndex(&m_font, code));
    }

    int32_t Advance(const FontInfo& info, uint16_t code) const {
        int advance = 0;
        stbtt_GetGlyphHMetrics(&m_font, GlyphIndex(info, code), &advance, nullptr);
        return static_cast<int32_t>(int64_t{advance} * info.nCellHeight / UnitsPerEm());
    }

    GlyphImage Render(const FontInfo& info, uint16_t code) const {
        constexpr uint8_t kHalfCovered = 128;
        const int glyph = GlyphIndex(info, code);
        const float scale = stbtt_ScaleForMappingEmToPixels(&m_font, static_cast<float>(info.nCellHeight));
        Rect box = {};
        stbtt_GetGlyphBitmapBox(&m_font, glyph, scale, scale, &box.left, &box.top, &box.right, &box.bottom);
        // A blank is one white pixel.
        const int width = std::max(box.right - box.left, 1);
        const int height = std::max(box.bottom - box.top, 1);
        std::vector<uint8_t> coverage(static_cast<size_t>(width * height));
        stbtt_MakeGlyphBitmap(&m_font, coverage.data(), width, height, width, scale, scale, glyph);

        GlyphImage image({width, height}, {box.left, box.top});
        for (int i = 0; i < width * height; ++i) {
            if (coverage[static_cast<size_t>(i)] >= kHalfCovered) image.SetBlack(i % width, i / width);
        }
        return image.Turned(info.nEscapement / 900);
    }

    const std::shared_ptr<Outlines> outlines = std::make_shared<Outlines>();

private:
    void ReadTables() {
        for (uint32_t i = 0; i < BigEndian(m_bytes, 4, 2); ++i) {
            const std::string entry = m_bytes.substr(12 + 16 * i, 16);
            outlines->tables.push_back({entry.substr(0, 4),
                                        m_bytes.substr(BigEndian(entry, 8, 4), BigEndian(entry, 12, 4)),
                                        entry.substr(4, 4)});
        }
    }

    void ReadGlyphs() {
        const auto offsetOf = [&](int glyph) {
            return m_font.indexToLocFormat == 0 ? 2 * BigEndian(m_bytes, m_font.loca + 2 * glyph, 2)
                                                : BigEndian(m_bytes, m_font.loca + 4 * glyph, 4);
        };
        for (int glyph = 0; glyph < m_font.numGlyphs; ++glyph) {
            outlines->glyphs.push_back(
                m_bytes.substr(m_font.glyf + offsetOf(glyph), offsetOf(glyph + 1) - offsetOf(glyph)));
        }
    }

    std::string m_bytes;
    stbtt_fontinfo m_font = {};
};

}  // namespace

void UseInstalledFont(Font& font) {
    static const FontFile file;
    const FontInfo& info = font.info;
    font.info.nUnitsPerEm = file.UnitsPerEm();
    font.outlines = file.outlines;
    font.render = [&info](uint16_t code) { return file.Render(info, code); };
    font.glyphIndexOf = [&info](uint16_t code) { return file.GlyphIndex(info, code); };
    font.advanceOf = [&info](uint16_t code) { return file.Advance(info, code); };
}

}  // namespace pcl5c::devhost
