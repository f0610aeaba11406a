#include "devhost/font.h"

#include <algorithm>

#include "base/numbers.h"
#include "devhost/host.h"

namespace pcl5c::devhost {
namespace {

// Four bytes of the font as the word that they are in memory.
uint32_t WordOf(std::string_view bytes) {
    uint32_t word = 0;
    bytes.copy(reinterpret_cast<char*>(&word), sizeof word);
    return word;
}

const uint8_t* Lend(std::string_view bytes, uint32_t* size) {
    *size = static_cast<uint32_t>(bytes.size());
    return bytes.empty() ? nullptr : reinterpret_cast<const uint8_t*>(bytes.data());
}

// A null buffer asks for the size.
uint32_t Deliver(std::string_view bytes, uint8_t* buffer, size_t room) {
    return static_cast<uint32_t>(buffer ? bytes.copy(reinterpret_cast<char*>(buffer), room) : bytes.size());
}

int32_t PaddedStride(Size size) { return (size.cx + 31) / 32 * 4; }
uint32_t PaddedSize(Size size) { return static_cast<uint32_t>(PaddedStride(size) * size.cy); }

}  // namespace

GlyphImage::GlyphImage(Size size, Point origin) {
    info.size = size;
    info.origin = origin;
    bits.resize(ByteOf(0, size.cy));
}

GlyphImage GlyphImage::Turned(int32_t quarterTurns) const {
    if (quarterTurns % 4 == 0 || bits.empty()) return *this;
    const auto [width, height] = info.size;
    GlyphImage turned({height, width}, {info.origin.y, ClampToInt32(-int64_t{info.origin.x} - width)});
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            if (IsBlack(x, y)) turned.SetBlack(y, width - 1 - x);
        }
    }
    return turned.Turned(quarterTurns % 4 - 1);
}

const GlyphImage& Glyph::Image(int32_t rotation) {
    if (rotation == 0) return m_upright;
    if (!m_turned.contains(rotation)) m_turned[rotation] = m_upright.Turned(rotation);
    return m_turned[rotation];
}

Font::Font(Host& host, std::u16string_view face, float pointSize)
    : m_host(host), m_id(host.fonts.size()), m_face(face) {
    info.dwFontId = info.dwFontKey = static_cast<uint32_t>(m_id);
    info.fTransform[0] = info.fTransform[3] = 1;
    info.nUnitsPerEm = 2048;
    info.fPointSize = pointSize;
    info.nCellHeight = TruncateToInt32(double{pointSize} * host.settings.devmode.Dpi() / 72);
    info.nCellWidth = info.nCellHeight / 2;
    info.nWeight = 400;
    info.pwszFaceName = info.pwszAltName = m_face.c_str();
    info.pwszStyleName = u"Regular";
    info.dwFontFlags.trueTypeOutline = 1;
    host.fonts.push_back(this);
}

Font::~Font() { m_host.fonts[m_id] = nullptr; }

void Font::SetGlyph(uint16_t code, GlyphImage image) {
    if (code >= m_glyphs.size()) m_glyphs.resize(code + size_t{1});
    m_glyphs[code] = std::make_unique<Glyph>(std::move(image));
}

Glyph* Font::Render(uint16_t code) {
    std::optional<GlyphImage> image = render ? render(code) : std::nullopt;
    if (!image) return nullptr;
    SetGlyph(code, *std::move(image));
    return m_glyphs[code].get();
}

int32_t Font::GetGlyphBitmap(uint16_t code, uint8_t* buffer, uint32_t size, GlyphMetrics* glyphMetrics,
                             uint32_t) {
    Glyph* glyph = FindGlyph(code);
    if (!glyph || PaddedSize(glyph->Image().info.size) > size) return -1;
    const GlyphImage& image = glyph->Image();
    const Size extent = image.info.size;
    const int32_t rowBytes = (extent.cx + 7) / 8;
    std::fill_n(buffer, PaddedSize(extent), 0);
    for (int32_t y = 0; y < extent.cy; ++y) {
        std::copy_n(image.bits.begin() + y * rowBytes, rowBytes, buffer + y * PaddedStride(extent));
    }
    *glyphMetrics = {extent, image.info.origin};
    return static_cast<int32_t>(PaddedSize(extent));
}

bool Font::GetCharWidths(uint16_t first, uint16_t last, int32_t* widths) {
    for (int32_t code = first; code <= last; ++code) *widths++ = advanceOf(static_cast<uint16_t>(code));
    return true;
}

uint32_t Font::GetMaxGlyphBitmapSize(const char16_t* text, uint32_t length, uint32_t) {
    uint32_t largest = 0;
    for (const char16_t code : std::u16string_view(text, length)) {
        if (Glyph* glyph = FindGlyph(code)) largest = std::max(largest, PaddedSize(glyph->Image().info.size));
    }
    return largest;
}

std::string_view Font::TableBytes(uint32_t tag) const {
    if (!outlines) return {};
    for (const Outlines::Table& table : outlines->tables) {
        if (WordOf(table.tag) == tag) return table.bytes;
    }
    return {};
}

std::string_view Font::GlyphBytes(uint16_t glyphIndex) const {
    if (!outlines || glyphIndex >= outlines->glyphs.size()) return {};
    return outlines->glyphs[glyphIndex];
}

uint32_t Font::GetGlyphData(uint16_t glyphIndex, uint8_t* buffer) {
    return Deliver(GlyphBytes(glyphIndex), buffer, SIZE_MAX);
}

uint32_t Font::GetFontData(uint32_t tag, uint32_t offset, uint8_t* buffer, uint32_t size) {
    const std::string_view table = TableBytes(tag);
    return offset < table.size() ? Deliver(table.substr(offset), buffer, size) : 0;
}

const uint8_t* Font::GetTable(uint32_t tag, uint32_t* size) { return Lend(TableBytes(tag), size); }

const uint8_t* Font::GetGlyph(uint16_t glyphIndex, uint32_t* size) {
    return Lend(GlyphBytes(glyphIndex), size);
}

bool Font::EnumTable(uint32_t index, uint32_t* tag, uint32_t* length, uint32_t* checksum) {
    if (index >= outlines->tables.size()) return false;
    const Outlines::Table& table = outlines->tables[index];
    *tag = WordOf(table.tag);
    *length = table.listedLength.value_or(static_cast<uint32_t>(table.bytes.size()));
    *checksum = WordOf(table.checksum);
    return true;
}

uint32_t Font::GetVersion() { return WordOf({"\0\1\0\0", 4}); }

uint32_t Font::GetMaxGlyphSize(const uint16_t* glyphIndices, uint32_t count) {
    size_t largest = 0;
    for (uint32_t i = 0; i < count; ++i) largest = std::max(largest, GlyphBytes(glyphIndices[i]).size());
    return static_cast<uint32_t>(largest);
}

}  // namespace pcl5c::devhost
