/*
 * Turns the binary data of downloads into patterns, fonts and glyphs, and rejects data whose
 * sizes, checksums or reserved bytes do not fit. Each of the three entry points reads the fixed
 * fields first and then checks them against the length of the rest. DecodeFontHeader keeps the raw
 * header in the font, because DecodeCharacter later reads the scaling technology from it to choose
 * between the bitmap and the TrueType layout.
 */
#include "support/download_decoder.h"

#include "support/stream_scanner.h"

namespace pcl5c::test::reader {
namespace {

constexpr std::size_t kFontDescriptorSize = 72;
constexpr std::size_t kScalingTechnologyAt = 70;
constexpr unsigned kTrueTypeFont = 1;
constexpr unsigned kBitmapFont = 254;
// Far above any real character; it bounds what a few compressed bytes can claim.
constexpr std::size_t kMaxBitmapSize = 1 << 20;

int Byte(std::string_view bytes, std::size_t at) { return static_cast<int>(ByteAt(bytes, at)); }
int Word(std::string_view bytes, std::size_t at) { return static_cast<int>(WordAt(bytes, at)); }

// The checksum byte is chosen by the sender so that the sum of the whole range is a multiple of
// 256; no field has to be singled out here.
bool SumsToZero(std::string_view bytes) {
    unsigned sum = 0;
    for (const char c : bytes) sum += static_cast<unsigned char>(c);
    return sum % 256 == 0;
}

// Class 2: for each row a repeat count, then white and black runs in turn up to the width.
std::string DecodeRuns(std::string_view data, std::size_t width, std::size_t height) {
    std::string bitmap;
    std::size_t at = 0;
    for (std::size_t y = 0; y < height;) {
        // The stored number counts the repeats after the first row, so 0 means one row and y
        // advances in every round.
        const unsigned copies = ByteAt(data, at++) + 1;
        std::string row((width + 7) / 8, '\0');
        bool black = false;
        // Each row starts with white; one that begins in black has a first run of length 0. With
        // width 10, the runs 3, 4, 3 set pixels 3 to 6 and give the bytes 0x1E 0x00.
        for (std::size_t x = 0; x < width; black = !black) {
            const std::size_t end = x + ByteAt(data, at++);
            Require(end <= width, "character: a run beyond the width");
            for (; x < end; ++x) {
                // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x20 in byte 1.
                if (black) row[x / 8] = static_cast<char>(row[x / 8] | 0x80 >> x % 8);
            }
        }
        y += copies;
        Require(y <= height, "character: rows beyond the height");
        for (unsigned i = 0; i < copies; ++i) bitmap += row;
    }
    Require(at == data.size(), "character: bytes after the last row");
    return bitmap;
}

void DecodeBitmap(std::string_view bytes, DownloadedGlyph& glyph) {
    Require(ByteAt(bytes, 2) == 14 && bytes.size() >= 16, "character: wrong descriptor size");
    // The offsets are signed, so 0xFFFF means -1; width and height are read as unsigned.
    glyph.left = static_cast<std::int16_t>(WordAt(bytes, 6));
    glyph.top = static_cast<std::int16_t>(WordAt(bytes, 8));
    glyph.width = Word(bytes, 10);
    glyph.height = Word(bytes, 12);
    const std::size_t width = WordAt(bytes, 10);
    const std::size_t height = WordAt(bytes, 12);
    // Rows are padded to whole bytes: 10 by 3 pixels take 2 * 3 = 6 bytes.
    const std::size_t size = (width + 7) / 8 * height;
    // Must come before DecodeRuns, which builds the full bitmap in memory.
    Require(size <= kMaxBitmapSize, "character: too large");
    Require(glyph.character_class == 1 || glyph.character_class == 2, "character: unknown class");
    glyph.data = bytes.substr(16);
    if (glyph.character_class == 2) glyph.data = DecodeRuns(glyph.data, width, height);
    // For class 1 this compares the data as sent, for class 2 the unpacked rows.
    Require(glyph.data.size() == size, "character: the data do not match its size");
}

void DecodeTrueType(std::string_view bytes, DownloadedGlyph& glyph) {
    Require(ByteAt(bytes, 2) == 2 && glyph.character_class == 15, "character: wrong descriptor");
    // The size field counts all bytes after itself. A character of 20 bytes must state 14, and its
    // glyph data are the 10 bytes from 8 to 17. The minimum of 10 also keeps the subtraction below
    // from wrapping.
    Require(bytes.size() >= 10 && WordAt(bytes, 4) == bytes.size() - 6,
            "character: the data do not match its size");
    // The sum runs from the size field to the end and leaves out the first four bytes.
    Require(SumsToZero(bytes.substr(4)), "character: wrong checksum");
    glyph.glyph_index = Word(bytes, 6);
    glyph.data = bytes.substr(8, bytes.size() - 10);
}

}  // namespace

DownloadedPattern DecodePattern(std::string_view bytes, const PixelCoding& in_force) {
    DownloadedPattern pattern;
    pattern.format = Byte(bytes, 0);
    pattern.pixel_encoding = Byte(bytes, 2);
    pattern.height = Word(bytes, 4);
    pattern.width = Word(bytes, 6);
    // These formats carry two more words, which moves the start of the pixels from byte 8 to byte
    // 12.
    const bool has_resolution = pattern.format == 20 || pattern.format == 21;
    const bool indexed = pattern.format == 1 || pattern.format == 21;
    Require(has_resolution || pattern.format <= 1, "pattern: unknown format");
    Require(ByteAt(bytes, 1) == 0 && ByteAt(bytes, 3) == 0, "pattern: a reserved byte is set");
    // Format 0 is held to 1 bit here, so below only format 20 can turn 8 bits into 24.
    Require(pattern.pixel_encoding == 1 || (pattern.pixel_encoding == 8 && pattern.format != 0),
            "pattern: unknown pixel encoding");
    Require(pattern.width > 0 && pattern.height > 0, "pattern: no pixels");
    if (has_resolution) {
        pattern.x_resolution = Word(bytes, 8);
        pattern.y_resolution = Word(bytes, 10);
    }
    pattern.data = bytes.substr(has_resolution ? 12 : 8);

    // Format 20 with 8 bits is this printer family's direct colour: 8 bits for each primary.
    if (indexed) pattern.coding.palette = in_force.palette;
    pattern.coding.bits_per_pixel = !indexed && pattern.pixel_encoding == 8 ? 24 : pattern.pixel_encoding;
    // 10 pixels take 30 bytes at 24 bits and 2 bytes at 1 bit.
    const std::int64_t row_size = (pattern.width * pattern.coding.bits_per_pixel + 7) / 8;
    Require(std::ssize(pattern.data) == row_size * pattern.height, "pattern: the data do not match its size");
    return pattern;
}

DownloadedFont DecodeFontHeader(std::string_view bytes) {
    DownloadedFont font;
    font.header = bytes;
    Require(WordAt(bytes, 0) == kFontDescriptorSize && ByteAt(bytes, 2) == 16, "font header: not format 16");
    const unsigned technology = ByteAt(bytes, kScalingTechnologyAt);
    Require(technology == kTrueTypeFont || technology == kBitmapFont, "font header: unknown technology");

    std::size_t at = kFontDescriptorSize;
    // Each segment has a two-byte id, a four-byte size and its data. The closing segment 0xFFFF
    // has a size as well, so it is stepped over like the others but not stored.
    for (bool last = false; !last;) {
        last = WordAt(bytes, at) == 0xFFFF;
        // The high word comes first: 0x0001 and 0x0002 make 65538.
        const std::size_t size = WordAt(bytes, at + 2) << 16 | WordAt(bytes, at + 4);
        Require(size <= bytes.size() - at - 6, "font header: a segment runs past the end");
        // A repeated id replaces the earlier segment.
        if (!last) font.segments[std::string(bytes.substr(at, 2))] = bytes.substr(at + 6, size);
        at += 6 + size;
    }

    // In this printer family only a bitmap header has the reserved byte and the checksum, over all its bytes.
    const bool bitmap = technology == kBitmapFont;
    // Here `at` stands just behind the closing segment, so what remains can only be the trailer.
    Require(bytes.size() - at == (bitmap ? 2u : 0u), "font header: wrong length");
    Require(!bitmap || SumsToZero(bytes), "font header: wrong checksum");
    Require(font.segments.contains(bitmap ? "BR" : "GT"), "font header: a needed segment is missing");
    return font;
}

DownloadedGlyph DecodeCharacter(std::string_view bytes, const DownloadedFont& font) {
    DownloadedGlyph glyph;
    glyph.format = Byte(bytes, 0);
    glyph.character_class = Byte(bytes, 3);
    const bool bitmap = ByteAt(font.header, kScalingTechnologyAt) == kBitmapFont;
    // Format 4 belongs to bitmap fonts and 15 to TrueType fonts; a mix is refused before either
    // layout is read.
    Require(glyph.format == (bitmap ? 4 : 15), "character: its format does not suit the font");
    if (bitmap) {
        DecodeBitmap(bytes, glyph);
    } else {
        DecodeTrueType(bytes, glyph);
    }
    return glyph;
}

}  // namespace pcl5c::test::reader
