#include "render/soft_font_format.h"

#include <numeric>

#include "base/text.h"
#include "render/row_bits.h"

namespace pcl5c {
namespace {

// The fields of the descriptor.
enum : size_t {
    kDescriptorSizeAt = 0,
    kHeaderFormatAt = 2,
    kFontTypeAt = 3,
    kStyleHighAt = 4,
    kCellWidthAt = 8,
    kCellHeightAt = 10,
    kProportionalAt = 13,
    kSymbolSetAt = 14,
    kPitchAt = 16,
    kStyleLowAt = 23,
    kTypefaceHighAt = 26,
    kQualityAt = 28,
    kLastCodeAt = 38,
    kNameAt = 48,
    kScaleFactorAt = 64,
    kTechnologyAt = 70,
};
constexpr size_t kNameSize = 16;
enum class Technology : uint8_t { kTrueType = 1, kBitmap = 254 };

constexpr uint8_t kPlainClass = 1;
constexpr uint8_t kCompressedClass = 2;
constexpr uint8_t kTrueTypeFormat = 15;

// The style and the typeface are ones that no selection by characteristics asks for.
FontDescriptor Descriptor(const FontInfo& font, Technology technology, Size cell) {
    FontDescriptor bytes = {};
    PutFontWord(bytes, kDescriptorSizeAt, bytes.size());
    bytes[kHeaderFormatAt] = 16;
    bytes[kFontTypeAt] = 3;  // two-byte codes
    bytes[kStyleHighAt] = 0x03;
    bytes[kStyleLowAt] = 0xE0;
    bytes[kTypefaceHighAt] = 0xF0;
    PutFontWord(bytes, kCellWidthAt, cell.cx);
    PutFontWord(bytes, kCellHeightAt, cell.cy);
    bytes[kProportionalAt] = 1;
    bytes[kQualityAt] = 2;
    PutFontWord(bytes, kLastCodeAt, 0xFFFF);
    std::ranges::transform(BoundedText(font.pwszFaceName, kNameSize), &bytes[kNameAt],
                           [](char16_t unit) { return static_cast<uint8_t>(unit); });
    bytes[kTechnologyAt] = static_cast<uint8_t>(technology);
    return bytes;
}

// Sets the last byte so that all sum to 0.
void Seal(std::span<uint8_t> bytes) {
    bytes.back() = static_cast<uint8_t>(0U - std::accumulate(bytes.begin(), bytes.end() - 1, 0U));
}

// White and black in turn. An empty run of the other colour joins the pieces of a long one.
void AppendRuns(std::span<const uint8_t> row, size_t width, std::vector<uint8_t>& out) {
    uint8_t color = 0;
    for (size_t x = 0; x < width; color ^= 1) {
        const size_t start = x;
        while (x < width && x - start < UINT8_MAX && GetPixel1(row, x) == color) ++x;
        out.push_back(static_cast<uint8_t>(x - start));
    }
}

// Each row is a count of its repeats and its runs. False as soon as that saves nothing.
bool AppendCompressed(Size size, std::span<const uint8_t> rows, std::vector<uint8_t>& out) {
    const size_t plainEnd = out.size() + rows.size();
    const auto width = static_cast<size_t>(size.cx);
    const size_t stride = (width + 7) / 8;
    std::span<const uint8_t> encoded;
    size_t repeatsAt = 0;
    for (size_t at = 0; at < rows.size() && out.size() < plainEnd; at += stride) {
        const std::span<const uint8_t> row = rows.subspan(at, stride);
        if (std::ranges::equal(row, encoded) && out[repeatsAt] < UINT8_MAX) {
            ++out[repeatsAt];
            continue;
        }
        encoded = row;
        repeatsAt = out.size();
        out.push_back(0);
        AppendRuns(row, width, out);
    }
    return out.size() < plainEnd;
}

}  // namespace

void PutFontWord(std::span<uint8_t> data, size_t at, int64_t value) {
    data[at] = static_cast<uint8_t>(value >> 8);
    data[at + 1] = static_cast<uint8_t>(value);
}

void PutFontLong(std::span<uint8_t> data, size_t at, int64_t value) {
    PutFontWord(data, at, value >> 16);
    PutFontWord(data, at + 2, value);
}

// This printer family wants the character set in the high byte here, and the weight in place of the pitch.
FontDescriptor TrueTypeDescriptor(const FontInfo& font, Size cell) {
    FontDescriptor bytes = Descriptor(font, Technology::kTrueType, cell);
    bytes[kSymbolSetAt] = font.chCharset;
    PutFontWord(bytes, kPitchAt, font.nWeight);
    PutFontWord(bytes, kScaleFactorAt, font.nUnitsPerEm);
    return bytes;
}

std::array<uint8_t, kBitmapHeaderSize> BitmapFontHeader(const FontInfo& font, int32_t resolution) {
    FontDescriptor descriptor = Descriptor(font, Technology::kBitmap, {font.nCellWidth, font.nCellHeight});
    PutFontWord(descriptor, kSymbolSetAt, font.chCharset);
    PutFontWord(descriptor, kPitchAt, font.nCellWidth);
    std::array<uint8_t, 18> segments = {'B', 'R', 0, 0, 0, 4, 0, 0, 0, 0, 0xFF, 0xFF};
    PutFontWord(segments, 6, resolution);
    PutFontWord(segments, 8, resolution);

    std::array<uint8_t, kBitmapHeaderSize> header = {};
    std::ranges::copy(segments, std::ranges::copy(descriptor, header.begin()).out);
    Seal(header);  // over the descriptor too, in this printer family
    return header;
}

std::vector<uint8_t> BitmapCharacter(const GlyphBox& box, std::span<const uint8_t> rows) {
    std::vector<uint8_t> character(kBitmapCharacterHeaderSize);
    character.reserve(kBitmapCharacterHeaderSize + rows.size());
    const bool compressed = AppendCompressed(box.size, rows, character);
    if (!compressed) {
        character.resize(kBitmapCharacterHeaderSize);
        character.insert(character.end(), rows.begin(), rows.end());
    }
    character[0] = kBitmapCharacterFormat;
    character[2] = kBitmapCharacterHeaderSize - 2;
    character[3] = compressed ? kCompressedClass : kPlainClass;
    PutFontWord(character, 6, box.origin.x);
    PutFontWord(character, 8, -int64_t{box.origin.y});
    PutFontWord(character, 10, box.size.cx);
    PutFontWord(character, 12, box.size.cy);
    return character;
}

std::vector<uint8_t> TrueTypeCharacter(uint16_t glyphIndex, std::span<const uint8_t> glyph) {
    constexpr uint8_t kHeader[] = {kTrueTypeFormat, 0, 2, kTrueTypeFormat};
    std::vector<uint8_t> character(glyph.size() + 10);
    std::ranges::copy(kHeader, character.begin());
    const std::span<uint8_t> body = std::span(character).subspan(sizeof kHeader);
    PutFontWord(body, 0, std::ssize(glyph) + 4);
    PutFontWord(body, 2, glyphIndex);
    std::ranges::copy(glyph, body.begin() + 4);
    Seal(body);
    return character;
}

}  // namespace pcl5c
