// A font of the stand-in host. It starts empty: a test or a fuzzer fills in glyph images, tables and glyph
// data of its own, which nothing here parses. installed_font.h fills one from a real font file.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/fonts.h"

namespace pcl5c::devhost {

class Host;

struct GlyphImage {
    GlyphImage() = default;
    // All white. The origin is the top left corner as seen from the reference point.
    explicit GlyphImage(Size size, Point origin = {});

    bool IsBlack(int32_t x, int32_t y) const { return (bits[ByteOf(x, y)] & (0x80 >> x % 8)) != 0; }
    void SetBlack(int32_t x, int32_t y) { bits[ByteOf(x, y)] |= static_cast<uint8_t>(0x80 >> x % 8); }
    // About the reference point, counter-clockwise.
    GlyphImage Turned(int32_t quarterTurns) const;

    GlyphImageInfo info = {};
    std::vector<uint8_t> bits;  // rows of whole bytes

private:
    size_t ByteOf(int32_t x, int32_t y) const {
        return static_cast<size_t>(y) * static_cast<size_t>((info.size.cx + 7) / 8) +
               static_cast<size_t>(x / 8);
    }
};

class Glyph final : public CHostGlyph {
public:
    explicit Glyph(GlyphImage image) : m_upright(std::move(image)) {}

    const GlyphImage& Image(int32_t rotation = 0);

    const GlyphImageInfo* GetImageInfo(int32_t rotation) override { return &Image(rotation).info; }
    const uint8_t* GetBits(int32_t rotation, uint32_t) override { return Image(rotation).bits.data(); }

private:
    GlyphImage m_upright;
    std::map<int32_t, GlyphImage> m_turned;
};

// The contents of a TrueType file.
struct Outlines {
    struct Table {
        std::string tag;
        std::string bytes;
        std::string checksum = std::string(4, '\0');
        std::optional<uint32_t> listedLength = {};  // for a directory that lies
    };

    std::vector<Table> tables;
    std::vector<std::string> glyphs;  // the 'glyf' data by glyph index
};

class Font final : public CHostFont, public CHostFontFile, public CHostTrueTypeTables {
public:
    // An upright, regular font without glyphs, which the host knows for as long as it lives.
    Font(Host& host, std::u16string_view face, float pointSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    void SetGlyph(uint16_t code, GlyphImage image);
    // Null when the font has none. A glyph is rendered once.
    Glyph* FindGlyph(uint16_t code) {
        return code < m_glyphs.size() && m_glyphs[code] ? m_glyphs[code].get() : Render(code);
    }

    FontInfo info = {};
    std::shared_ptr<const Outlines> outlines;  // null: no TrueType tables
    std::optional<FontMetrics> metrics;
    bool wideGlyphs = false;
    bool veryWideGlyphs = false;

    // For the codes that SetGlyph has not set.
    std::function<std::optional<GlyphImage>(uint16_t code)> render;
    std::function<uint16_t(uint16_t code)> glyphIndexOf = [](uint16_t code) { return code; };
    std::function<int32_t(uint16_t code)> advanceOf = [this](uint16_t) { return info.nCellWidth; };

    FontInfo* GetFontInfo() override { return &info; }
    CHostFontFile* GetFontFile() override { return this; }
    CHostTrueTypeTables* GetTrueTypeTables() override { return outlines ? this : nullptr; }

    int32_t GetGlyphBitmap(uint16_t code, uint8_t* buffer, uint32_t size, GlyphMetrics* glyphMetrics,
                           uint32_t) override;
    bool GetCharWidths(uint16_t first, uint16_t last, int32_t* widths) override;
    const FontMetrics* GetFontMetrics(int32_t, bool) override { return metrics ? &*metrics : nullptr; }
    const FontMetrics* GetDefaultMetrics() override { return nullptr; }
    uint32_t GetMaxGlyphBitmapSize(const char16_t* text, uint32_t length, uint32_t) override;
    uint32_t GetGlyphData(uint16_t glyphIndex, uint8_t* buffer) override;
    uint32_t GetFontData(uint32_t tag, uint32_t offset, uint8_t* buffer, uint32_t size) override;
    bool HasWideGlyphs() override { return wideGlyphs; }
    bool HasVeryWideGlyphs() override { return veryWideGlyphs; }

    const uint8_t* GetTable(uint32_t tag, uint32_t* size) override;
    bool EnumTable(uint32_t index, uint32_t* tag, uint32_t* length, uint32_t* checksum) override;
    const uint8_t* GetGlyph(uint16_t glyphIndex, uint32_t* size) override;
    uint32_t GetVersion() override;
    uint32_t GetMaxGlyphSize(const uint16_t* glyphIndices, uint32_t count) override;

private:
    Glyph* Render(uint16_t code);
    std::string_view TableBytes(uint32_t tag) const;
    std::string_view GlyphBytes(uint16_t glyphIndex) const;

    Host& m_host;
    const size_t m_id;
    const std::u16string m_face;
    std::vector<std::unique_ptr<Glyph>> m_glyphs;  // by code
};

}  // namespace pcl5c::devhost
