/*
 * Stores copies of font tables and glyphs and finds them by tag, with the glyph id serving as the
 * tag of a glyph. CBlob keeps its bytes in zero-filled 32-bit words, which lets Checksum add whole
 * words without treating the tail apart.
 */
#include <algorithm>
#include <bit>
#include <utility>

#include "pclwriter/obj_ttf.h"

namespace pcl5c {
namespace {

void AddBlob(CPtrArray<CBlob>& blobs, uint32_t tag, std::span<const uint8_t> data) {
    CBlob blob;
    blob.Set(tag, data);
    blobs.Append(std::move(blob));
}

const CBlob* FindBlob(const CPtrArray<CBlob>& blobs, uint32_t tag) {
    return blobs.Find([tag](const CBlob& blob) { return blob.Tag() == tag; });
}

}  // namespace

uint32_t SwapBytes32(uint32_t word) {
    // Each rotation moves two of the bytes: 0x11223344 gives 0x00330011 and 0x44002200, together
    // 0x44332211.
    return std::rotl(word & 0xFF00FF00U, 8) | std::rotr(word & 0x00FF00FFU, 8);
}

void CBlob::Set(uint32_t tag, std::span<const uint8_t> data) {
    // Five bytes take two words, the last three bytes staying zero. The old words live until the
    // copy is done, so the data may come from this same blob.
    std::vector<uint32_t> words((data.size() + 3) / 4);
    std::ranges::copy(data, reinterpret_cast<uint8_t*>(words.data()));
    m_tag = tag;
    m_words = std::move(words);
    m_size = data.size();
}

uint32_t CBlob::Checksum() const {
    // The font's words are big-endian, so swapping is right only on a little-endian machine. The
    // sum wraps at 32 bits, as the checksum requires.
    static_assert(std::endian::native == std::endian::little);
    uint32_t sum = 0;
    for (const uint32_t word : m_words) sum += SwapBytes32(word);
    return sum;
}

void CObjTtf::AddTable(uint32_t tag, std::span<const uint8_t> data) { AddBlob(m_tables, tag, data); }

const CBlob* CObjTtf::FindTable(uint32_t tag) const { return FindBlob(m_tables, tag); }

void CObjTtf::AddGlyph(uint16_t id, std::span<const uint8_t> data) { AddBlob(m_glyphs, id, data); }

const CBlob* CObjTtf::FindGlyph(uint16_t id) const { return FindBlob(m_glyphs, id); }

}  // namespace pcl5c
