// What a TrueType download takes from the host's font. A font comes with the document and may be hostile,
// so everything is copied and checked here before the first byte of it is sent.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "host/fonts.h"

namespace pcl5c {

using Panose = std::array<uint8_t, 10>;
// Zeros when the font has none.
Panose ReadPanose(CHostFontFile* file);

// The data of the "GT" segment: a font file of the tables that do not depend on the glyphs used.
std::vector<uint8_t> ReadGlobalTables(CHostTrueTypeTables& tables);

// One glyph as characters that are ready to send.
struct OutlineGlyph {
    // Nothing for a glyph that the printer could not take: it, or a component, is too large for a
    // character, or its components are cut short or have no end.
    static std::optional<OutlineGlyph> Read(CHostTrueTypeTables& tables, CHostFontFile* file,
                                            uint16_t glyphIndex);

    std::vector<uint8_t> character;
    std::vector<std::vector<uint8_t>> components;  // each followed by its own
};

}  // namespace pcl5c
