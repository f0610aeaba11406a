#include "render/scaled_glyph.h"

#include "host/lent.h"
#include "pclwriter/glyph_bitmap.h"

namespace pcl5c {
namespace {

// A character header gives each side in 16 bits. The area is twice that of an A3 page at 1200 dpi.
bool IsPrintable(Size size) {
    constexpr int64_t kMostPixels = int64_t{1} << 29;
    return size.cx >= 0 && size.cx <= UINT16_MAX && size.cy >= 0 && size.cy <= UINT16_MAX &&
           int64_t{size.cx} * size.cy <= kMostPixels;
}

size_t BytesOf(Size size, int32_t alignment) {
    return static_cast<size_t>(GetScaledBitmapSize(size.cx, size.cy, 1, alignment));
}

}  // namespace

int32_t GlyphRotationOf(CHostPrint& host) {
    if (!IsRotatedLayout(host)) return 0;
    return DevmodeOf(host)->dmOrientation == kPortrait ? -1 : 1;
}

std::optional<ScaledGlyph> ScaledGlyph::Find(CHostPrint& host, const FontInfo& font, char16_t code,
                                             int32_t rotation, float scale) {
    CHostGlyph* glyph = host.GetGlyph(font.dwFontId, code);
    const GlyphImageInfo* image = glyph ? glyph->GetImageInfo(rotation) : nullptr;
    if (!image || !IsPrintable(image->size)) return std::nullopt;
    const ScaledGlyph scaled(*glyph, *image, rotation, scale);
    return IsPrintable(scaled.m_box.size) ? std::optional(scaled) : std::nullopt;
}

int32_t ScaledGlyph::ByteSize() const { return static_cast<int32_t>(BytesOf(m_box.size, 1)); }

bool ScaledGlyph::ReadPackedRows(std::vector<uint8_t>& rows) const {
    if (m_scaled) return ReadScaled(rows, 1);
    const size_t size = BytesOf(m_hostSize, 1);
    const uint8_t* bits = m_glyph.GetBits(m_rotation, static_cast<uint32_t>(size));
    if (!bits && size != 0) return false;
    rows.assign(bits, bits + size);
    return true;
}

bool ScaledGlyph::ReadScaled(std::vector<uint8_t>& rows, int32_t alignment) const {
    const size_t size = BytesOf(m_hostSize, 1);
    const uint8_t* bits = m_glyph.GetBits(m_rotation, 1);
    if (!bits && size != 0) return false;
    rows.assign(BytesOf(m_box.size, alignment), 0);
    ScaleMonoBitmap({bits, size}, 1, m_hostSize, rows, alignment, m_box.size);
    return true;
}

}  // namespace pcl5c
