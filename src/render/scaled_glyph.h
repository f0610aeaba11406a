// The host's glyph images at the size and in the direction that they are printed.
#pragma once

#include <optional>
#include <vector>

#include "jobsetup/text_run.h"

namespace pcl5c {

// The quarter turn of a rotated layout, as the host's glyphs take it.
int32_t GlyphRotationOf(CHostPrint& host);

// Valid until the host is asked for another glyph.
class ScaledGlyph {
public:
    // Nothing when the host has no image, or one of a size that no page could hold.
    static std::optional<ScaledGlyph> Find(CHostPrint& host, const FontInfo& font, char16_t code,
                                           int32_t rotation, float scale);

    const GlyphBox& Box() const { return m_box; }
    // In rows of whole bytes.
    int32_t ByteSize() const;

    // Both answer false when the host does not deliver the image.
    bool ReadPackedRows(std::vector<uint8_t>& rows) const;
    bool ReadPaddedRows(std::vector<uint8_t>& rows) const { return ReadScaled(rows, kRasterAlignment); }

    static constexpr int32_t kRasterAlignment = 4;

private:
    ScaledGlyph(CHostGlyph& glyph, const GlyphImageInfo& image, int32_t rotation, float scale)
        : m_glyph(glyph),
          m_rotation(rotation),
          m_scaled(scale != 1),
          m_hostSize(image.size),
          m_box(GlyphBox::Scaled(image, scale)) {}

    bool ReadScaled(std::vector<uint8_t>& rows, int32_t alignment) const;

    CHostGlyph& m_glyph;
    int32_t m_rotation;
    bool m_scaled;
    Size m_hostSize;
    GlyphBox m_box;
};

}  // namespace pcl5c
