// The bytes of downloaded fonts: the descriptor of header format 16, bitmap characters (format 4) and
// TrueType characters (format 15). Numbers are stored most significant byte first.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "jobsetup/text_run.h"

namespace pcl5c {

// Each stores the low bits of the value.
void PutFontWord(std::span<uint8_t> data, size_t at, int64_t value);
void PutFontLong(std::span<uint8_t> data, size_t at, int64_t value);

using FontDescriptor = std::array<uint8_t, 72>;
FontDescriptor TrueTypeDescriptor(const FontInfo& font, Size cell);

// The descriptor, the resolution segment, the null segment and a checksum.
inline constexpr size_t kBitmapHeaderSize = 90;
std::array<uint8_t, kBitmapHeaderSize> BitmapFontHeader(const FontInfo& font, int32_t resolution);

inline constexpr uint8_t kBitmapCharacterFormat = 4;
inline constexpr size_t kBitmapCharacterHeaderSize = 16;
// From rows of whole bytes, which are sent as run lengths when that is shorter.
std::vector<uint8_t> BitmapCharacter(const GlyphBox& box, std::span<const uint8_t> rows);

// Its size fields are 16 bits wide, and it has ten bytes beside the glyph.
inline constexpr size_t kLargestTrueTypeGlyph = UINT16_MAX - 10;
std::vector<uint8_t> TrueTypeCharacter(uint16_t glyphIndex, std::span<const uint8_t> glyph);

}  // namespace pcl5c
