// The user's table of TrueType faces that print in a font of the printer. The host stores it as a named
// value that gives the printer fonts by name; CFontSubList turns the names into font numbers.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_settings.h"

namespace pcl5c {

// A name in a stored value may fill its field, without a terminator.
inline constexpr size_t kFontNameSize = 32;

// A row of the table. An array of these is also accepted as the stored value.
struct FontSubEntry {
    char16_t name[kFontNameSize];
    uint16_t deviceFont;  // position in the host's list, from 1; 0: none
};
static_assert(sizeof(FontSubEntry) == 66);

struct FontSubRecord {
    char16_t face[kFontNameSize];
    char16_t deviceFont[kFontNameSize];
};
static_assert(sizeof(FontSubRecord) == 128);

// What the model's font metric file says about its printer fonts.
class CDeviceFonts {
public:
    explicit CDeviceFonts(CHostSettings& settings) : m_settings(settings) {}

    // Whether the file is one of those for bitmap fonts.
    bool LoadModelData() const;
    bool UseDefaultFdf() const;

private:
    CHostSettings& m_settings;
};

class CFontSubList {
public:
    enum class Result : uint32_t { kOk = 0, kNotDone = 1, kFailed = 0x80004005 };

    explicit CFontSubList(CHostSettings* settings = nullptr) : m_pSettings(settings) {}

    // font_substitution.cpp
    // Starts afresh but keeps its memory, so that reading the table for every run of text allocates nothing.
    void Reset(CHostSettings* settings);
    // The stored table, or the default one. It is valid until the next call, and empty after any failure.
    std::span<const FontSubEntry> GetFontSubData(bool buildDefault);
    // A null buffer asks for the size.
    bool GetRegData(const char* name, void* buffer, uint32_t& size) const;
    bool FromStoredRecords(std::span<const FontSubRecord> records, std::vector<FontSubEntry>& table);
    Result LoadDeviceFonts();
    static int CompareWide(std::u16string_view a, std::u16string_view b);

    // font_substitution_uncalled.cpp
    // Stores the default table, unless a table is stored already and `force` is false.
    Result Initialize(bool force);
    Result LoadFontLists();
    Result EnumTrueTypeFonts();
    void BuildDefaultTable();
    bool HasStoredTable() const;
    Result SetFontSubData(std::span<const FontSubEntry> table);
    Result SaveTable();
    bool ToStoredRecords(std::span<const FontSubEntry> table, std::vector<FontSubRecord>& records);
    bool SetRegData(const char* name, uint32_t type, const void* data, uint32_t size) const;
    // Both give what fits in `size` bytes with a terminator.
    std::string CopyString(size_t size, std::u16string_view text, bool convert) const;
    static std::string CopyString(size_t size, std::string_view text);
    size_t GetTrueTypeCount() const { return m_trueTypeFaces.size(); }
    size_t GetDeviceCount() const { return m_deviceFonts.size(); }
    const std::vector<std::u16string>& GetTrueTypeNames() const { return m_trueTypeFaces; }
    std::vector<std::u16string> GetDeviceNames() const;
    // Positions and font numbers count from 1, so entry 0 of both is unused. 0 stands for "not listed".
    std::vector<uint32_t> GetSortedToFontNumber() const;
    std::vector<uint32_t> GetFontNumberToSorted() const;

private:
    static constexpr char kValueName[] = "ZuFontSubW";

    bool ReadStoredTable();
    template <class Row>
    bool ReadRows(std::vector<Row>& rows, uint32_t size) const;
    bool HasDeviceFonts() { return !m_deviceFonts.empty() || LoadDeviceFonts() == Result::kOk; }
    void AddDeviceFont(std::u16string_view name, uint16_t number);
    // Where the name is, or belongs, among the printer fonts.
    std::vector<FontSubEntry>::const_iterator PlaceOf(std::u16string_view name) const;
    uint16_t DeviceFontNamed(std::u16string_view name) const;
    void AddTrueTypeFont(std::u16string_view face);

    CHostSettings* m_pSettings;
    std::vector<std::u16string> m_trueTypeFaces;  // sorted
    std::vector<FontSubEntry> m_deviceFonts;      // one for each family, sorted by name
    uint16_t m_listCount = 0;                     // of the host's list
    std::vector<FontSubRecord> m_records;
    std::vector<FontSubEntry> m_table;
};

}  // namespace pcl5c
