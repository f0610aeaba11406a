// A holder of copies of TrueType tables and glyphs. Downloads read the host's font directly, so no drawing
// path makes one.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "pclwriter/ptr_array.h"

namespace pcl5c {

uint32_t SwapBytes32(uint32_t word);

class CBlob {
public:
    void Set(uint32_t tag, std::span<const uint8_t> data);
    uint32_t Tag() const { return m_tag; }
    std::span<const uint8_t> Get() const {
        return {reinterpret_cast<const uint8_t*>(m_words.data()), m_size};
    }
    // The TrueType table checksum.
    uint32_t Checksum() const;

private:
    uint32_t m_tag = 0;             // or a glyph id
    std::vector<uint32_t> m_words;  // the data, filled up with zeros
    size_t m_size = 0;
};

// The look-ups answer the first match, or null.
class CObjTtf {
public:
    void AddTable(uint32_t tag, std::span<const uint8_t> data);
    const CBlob* FindTable(uint32_t tag) const;
    const CBlob* GetTable(int32_t index) const { return m_tables[index]; }

    void AddGlyph(uint16_t id, std::span<const uint8_t> data);
    const CBlob* FindGlyph(uint16_t id) const;
    int32_t GetGlyphCount() const { return m_glyphs.GetCount(); }

private:
    CPtrArray<CBlob> m_tables;
    CPtrArray<CBlob> m_glyphs;
};

}  // namespace pcl5c
