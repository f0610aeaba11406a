#include "render/truetype_font.h"

#include <algorithm>
#include <cstring>

#include "module/pdl_pcl5c.h"
#include "render/soft_font_format.h"

namespace pcl5c {
namespace {

constexpr uint32_t kDownloadTables[] = {TableTag("cvt "), TableTag("fpgm"), TableTag("head"),
                                        TableTag("hhea"), TableTag("maxp"), TableTag("prep"),
                                        TableTag("hmtx"), TableTag("gdir")};

// The directory always has room for seven tables, and ends with an empty 'gdir' that the printer fills.
constexpr size_t kMostTables = 7;
constexpr size_t kDirectoryAt = 12;
constexpr size_t kEntrySize = 16;
constexpr size_t kFirstTableAt = kDirectoryAt + (kMostTables + 1) * kEntrySize;

struct TableEntry {
    uint32_t tag = 0;
    uint32_t checksum = 0;
    uint32_t length = 0;
};

// A directory may claim more than a table holds. The bytes are lent until the host is asked again.
std::span<const uint8_t> BytesOf(CHostTrueTypeTables& tables, const TableEntry& entry) {
    uint32_t size = 0;
    const uint8_t* bytes = entry.tag != 0 ? tables.GetTable(entry.tag, &size) : nullptr;
    return {bytes, bytes ? std::min(size, entry.length) : 0};
}

std::array<TableEntry, kMostTables> ListDownloadTables(CHostTrueTypeTables& tables) {
    std::array<TableEntry, kMostTables> entries;
    size_t count = 0;
    for (uint32_t index = 0; index <= UINT16_MAX && count < kMostTables; ++index) {
        TableEntry entry;
        if (!tables.EnumTable(index, &entry.tag, &entry.length, &entry.checksum)) break;
        if (CPdlPcl5C::IsDownloadTable(entry.tag)) entries[count++] = entry;
    }
    return entries;
}

uint64_t Padded(uint64_t size) { return (size + 3) / 4 * 4; }

void PutAsStored(std::span<uint8_t> data, size_t at, uint32_t word) {
    std::memcpy(&data[at], &word, sizeof word);
}

// The flags of a component record.
enum : uint16_t {
    kWordArguments = 1 << 0,
    kOneScale = 1 << 3,
    kMoreComponents = 1 << 5,
    kTwoScales = 1 << 6,
    kMatrix = 1 << 7,
};

size_t ComponentRecordSize(uint16_t flags) {
    const size_t size = (flags & kWordArguments) != 0 ? 8 : 6;
    if ((flags & kOneScale) != 0) return size + 2;
    if ((flags & kTwoScales) != 0) return size + 4;
    return (flags & kMatrix) != 0 ? size + 8 : size;
}

class ComponentReader {
public:
    ComponentReader(CHostFontFile* file, std::vector<std::vector<uint8_t>>& characters)
        : m_file(file), m_characters(characters) {}

    bool ReadComponentsOf(std::span<const uint8_t> glyph) {
        constexpr uint16_t kCompositeContours = 0xFFFF;
        constexpr size_t kFirstRecordAt = 10;
        if (glyph.size() < 2 || FontWordAt(glyph, 0) != kCompositeContours) return true;
        uint16_t flags = kMoreComponents;
        for (size_t at = kFirstRecordAt; (flags & kMoreComponents) != 0; at += ComponentRecordSize(flags)) {
            if (at + 2 > glyph.size()) return false;
            flags = FontWordAt(glyph, at);
            if (at + ComponentRecordSize(flags) > glyph.size() || !Read(FontWordAt(glyph, at + 2)))
                return false;
        }
        return true;
    }

private:
    bool Read(uint16_t glyphIndex) {
        if (!m_file || --m_recordsLeft < 0) return false;
        const uint32_t size = m_file->GetGlyphData(glyphIndex, nullptr);
        if (size == 0) return true;
        if (size > kLargestTrueTypeGlyph) return false;
        std::vector<uint8_t> glyph(size);
        m_file->GetGlyphData(glyphIndex, glyph.data());
        m_characters.push_back(TrueTypeCharacter(glyphIndex, glyph));
        return ReadComponentsOf(glyph);
    }

    CHostFontFile* m_file;
    std::vector<std::vector<uint8_t>>& m_characters;
    // At all depths together, which ends cycles, deep nests and wide fans alike. No real glyph comes near.
    int m_recordsLeft = 128;
};

}  // namespace

bool CPdlPcl5C::IsDownloadTable(uint32_t tag) { return std::ranges::count(kDownloadTables, tag) != 0; }

uint64_t CPdlPcl5C::GetGlyphTableSegmentSize(CHostTrueTypeTables& tables) {
    uint64_t size = kFirstTableAt;
    for (const TableEntry& entry : ListDownloadTables(tables)) size += Padded(BytesOf(tables, entry).size());
    return size;
}

Size CPdlPcl5C::GetHeadCellSize(CHostFontFile* file) {
    enum : size_t { kXMinAt = 36, kYMinAt = 38, kXMaxAt = 40, kYMaxAt = 42 };
    const std::vector<uint8_t> head = ReadFontTable(file, TableTag("head"), kYMaxAt + 2);
    if (head.empty()) return {};
    const auto field = [&](size_t at) { return static_cast<int16_t>(FontWordAt(head, at)); };
    return {field(kXMaxAt) - field(kXMinAt), field(kYMaxAt) - field(kYMinAt)};
}

Panose ReadPanose(CHostFontFile* file) {
    constexpr size_t kPanoseAt = 32;
    Panose panose = {};
    const std::vector<uint8_t> table = ReadFontTable(file, TableTag("OS/2"), kPanoseAt + panose.size());
    if (!table.empty()) std::copy_n(&table[kPanoseAt], panose.size(), panose.begin());
    return panose;
}

std::vector<uint8_t> ReadGlobalTables(CHostTrueTypeTables& tables) {
    // The version, the number of entries, and search hints that this printer family takes as fixed.
    std::vector<uint8_t> data = {0, 0, 0, 0, 0, kMostTables + 1, 0, 64, 0, 2, 0, 32};
    data.resize(kFirstTableAt);
    PutAsStored(data, 0, tables.GetVersion());
    size_t entryAt = kDirectoryAt;
    for (const TableEntry& entry : ListDownloadTables(tables)) {
        const std::span<const uint8_t> bytes = BytesOf(tables, entry);
        PutAsStored(data, entryAt, entry.tag);
        PutAsStored(data, entryAt + 4, entry.checksum);
        PutFontLong(data, entryAt + 8, std::ssize(data));
        PutFontLong(data, entryAt + 12, std::ssize(bytes));
        data.insert(data.end(), bytes.begin(), bytes.end());
        data.resize(static_cast<size_t>(Padded(data.size())));
        entryAt += kEntrySize;
    }
    PutAsStored(data, entryAt, TableTag("gdir"));
    return data;
}

std::optional<OutlineGlyph> OutlineGlyph::Read(CHostTrueTypeTables& tables, CHostFontFile* file,
                                               uint16_t glyphIndex) {
    uint32_t size = 0;
    const uint8_t* bytes = tables.GetGlyph(glyphIndex, &size);
    if (!bytes) size = 0;
    if (size > kLargestTrueTypeGlyph) return std::nullopt;
    const std::vector<uint8_t> data(bytes, bytes + size);
    OutlineGlyph glyph = {TrueTypeCharacter(glyphIndex, data), {}};
    if (!ComponentReader(file, glyph.components).ReadComponentsOf(data)) return std::nullopt;
    return glyph;
}

}  // namespace pcl5c
