// Building and storing the substitution table. Printing only reads it.
#include "base/table.h"
#include "base/text.h"
#include "diag/debug.h"
#include "platform/code_page.h"
#include "platform/font_list.h"
#include "render/font_substitution.h"

namespace pcl5c {
namespace {

// Faces that the installed-font list gives after this many distinct names are dropped, so its
// order decides which ones remain.
constexpr size_t kMaxTrueTypeFaces = 1024;
constexpr uint32_t kBinaryValue = 3;

// The printer fonts of this variant do not bear the names of the TrueType faces.
constexpr uint8_t kRenamingVariant = 3;
// A face missing from this table gets no default row in the renaming variant, even if the printer
// has a font of the same name. That is why Courier, Symbol and Times New Roman are listed with
// themselves.
constexpr Mapping<std::u16string_view, std::u16string_view> kDefaultSubstitutes[] = {
    {u"Arial", u"Helvetica"},
    {u"Book Antiqua", u"Palatino"},
    {u"Bookman Old Style", u"ITC Bookman"},
    {u"Century Gothic", u"ITC Avant Garde Gothic"},
    {u"Century Schoolbook", u"New Century Schoolbook"},
    {u"Courier", u"Courier"},
    {u"Courier New", u"Courier"},
    {u"Monotype Corsiva", u"ITC Zapf Chancery"},
    {u"Monotype Sorts", u"ITC Zapf Dingbats"},
    {u"Symbol", u"Symbol"},
    {u"Times New Roman", u"Times New Roman"}};

}  // namespace

// The order matters: BuildDefaultTable reads the faces and printer fonts that LoadFontLists
// gathers, and SaveTable writes the m_table that results. A failure to load either list leaves the
// stored table as it was, even with `force`.
CFontSubList::Result CFontSubList::Initialize(bool force) {
    if (!m_pSettings) return Result::kNotDone;
    if (HasStoredTable() && !force) return Result::kOk;
    if (LoadFontLists() != Result::kOk) return Result::kFailed;
    BuildDefaultTable();
    // An empty default table is no failure, but a store that refuses a table is.
    return SaveTable() == Result::kOk || m_table.empty() ? Result::kOk : Result::kNotDone;
}

// A list that already has entries is used again, not refreshed. If the enumeration succeeds but
// finds no faces, that counts as success, yet the next call enumerates once more.
CFontSubList::Result CFontSubList::LoadFontLists() {
    const bool hasFaces = !m_trueTypeFaces.empty() || EnumTrueTypeFonts() == Result::kOk;
    return hasFaces && HasDeviceFonts() ? Result::kOk : Result::kFailed;
}

// The list is cleared first, so a failed enumeration leaves it empty and LoadFontLists will try
// again.
CFontSubList::Result CFontSubList::EnumTrueTypeFonts() {
    m_trueTypeFaces.clear();
    const auto fonts = platform::InstalledFonts();
    if (!fonts) return Result::kFailed;
    for (const platform::InstalledFont& font : *fonts) {
        if (font.trueType) AddTrueTypeFont(font.face);
    }
    return Result::kOk;
}

// Names that begin with '@' are the vertical-writing twins of other faces. The name is cut to 31
// characters before the search, so two long names that agree that far count as one. Inserting at
// the lower bound keeps the list sorted and without duplicates.
void CFontSubList::AddTrueTypeFont(std::u16string_view face) {
    if (face.starts_with(u'@') || m_trueTypeFaces.size() >= kMaxTrueTypeFaces) return;
    face = face.substr(0, kFontNameSize - 1);
    const auto place = std::lower_bound(m_trueTypeFaces.begin(), m_trueTypeFaces.end(), face);
    if (place == m_trueTypeFaces.end() || *place != face) m_trueTypeFaces.emplace(place, face);
}

// A face gets a row only if its printer font is found. In the renaming variant Arial looks for
// Helvetica; otherwise it looks for a printer font called Arial. Rows come out in the sorted order
// of m_trueTypeFaces.
void CFontSubList::BuildDefaultTable() {
    m_table.clear();
    const JobOption* job = m_pSettings ? m_pSettings->GetJobOption() : nullptr;
    const bool renames = job && job->bVariantCode == kRenamingVariant;
    for (const std::u16string_view face : m_trueTypeFaces) {
        const auto name = renames ? Lookup(kDefaultSubstitutes, face) : face;
        FontSubEntry entry = {.name = {}, .deviceFont = name ? DeviceFontNamed(*name) : uint16_t{0}};
        SetField(entry.name, face);
        if (entry.deviceFont != 0) m_table.push_back(entry);
    }
}

// A null buffer makes this a query for the size. A reported size counts as a stored table even
// when the call itself returns false.
bool CFontSubList::HasStoredTable() const {
    uint32_t size = 0;
    return GetRegData(kValueName, nullptr, size) || size != 0;
}

// The store stays untouched if the table is empty or the printer fonts can't be loaded. Each row
// takes 128 bytes, so three rows are written as 384.
CFontSubList::Result CFontSubList::SetFontSubData(std::span<const FontSubEntry> table) {
    std::vector<FontSubRecord> records;
    if (table.empty() || !ToStoredRecords(table, records)) return Result::kNotDone;
    const auto size = static_cast<uint32_t>(records.size() * sizeof(FontSubRecord));
    return SetRegData(kValueName, kBinaryValue, records.data(), size) ? Result::kOk : Result::kNotDone;
}

// An empty table is stored as a value of no length, which replaces earlier rows. SetFontSubData
// then declines it and the answer is kNotDone, which is why Initialize also tests m_table.empty().
CFontSubList::Result CFontSubList::SaveTable() {
    if (m_table.empty()) SetRegData(kValueName, kBinaryValue, "", 0);
    return SetFontSubData(m_table);
}

// Rows are stored with the printer font's name, because its number is only a position in the
// host's list. The search is linear since m_deviceFonts is sorted by name, not number. A number
// that isn't found leaves the zeroed deviceFont field, and the row is still written.
bool CFontSubList::ToStoredRecords(std::span<const FontSubEntry> table, std::vector<FontSubRecord>& records) {
    if (!HasDeviceFonts()) return false;
    records.clear();
    for (const FontSubEntry& entry : table) {
        FontSubRecord& record = records.emplace_back();
        SetField(record.face, FieldText(entry.name));
        const auto font = std::ranges::find(m_deviceFonts, entry.deviceFont, &FontSubEntry::deviceFont);
        if (font != m_deviceFonts.end()) SetField(record.deviceFont, FieldText(font->name));
    }
    return true;
}

// The second call is tried only when the first one fails, and it takes the data before the type.
// Without settings the write fails at once.
bool CFontSubList::SetRegData(const char* name, uint32_t type, const void* data, uint32_t size) const {
    if (m_pSettings && (m_pSettings->SetNamedValue(name, type, data, size) ||
                        m_pSettings->SetNamedValueAlt(name, data, type, size))) {
        return true;
    }
    DebugPrintf("CFontSubList::SetRegData(): Error - Failed to write to registry!\n");
    return false;
}

// Without a code page or a request to convert, the text is narrowed and cut to fit. Converted text
// is returned whole or not at all, since a cut could split a multibyte character: with a size of
// 8, seven bytes pass and eight give an empty string.
std::string CFontSubList::CopyString(size_t size, std::u16string_view text, bool convert) const {
    const uint32_t codePage = m_pSettings ? m_pSettings->GetCodePage() : 0;
    if (codePage == 0 && !convert) return CopyString(size, Narrow(text));
    const auto converted = platform::ToMultiByte(codePage, text);
    if (converted && converted->size() < size) return *converted;
    DebugPrintf("CFontSubList::CopyString(): Error - Could not convert the string!\n");
    return {};
}

// Raising the size to at least 1 keeps 0 - 1 from wrapping round to a huge length. Sizes 0 and 1
// both give an empty string, and 5 gives up to four characters.
std::string CFontSubList::CopyString(size_t size, std::string_view text) {
    return std::string(text.substr(0, std::max<size_t>(size, 1) - 1));
}

// This list counts from 0, so name i belongs to entry i + 1 of GetSortedToFontNumber.
std::vector<std::u16string> CFontSubList::GetDeviceNames() const {
    std::vector<std::u16string> names;
    names.reserve(m_deviceFonts.size());
    for (const FontSubEntry& font : m_deviceFonts) names.emplace_back(FieldText(font.name));
    return names;
}

// If the sorted fonts have numbers 3 and 1, the result is {0, 3, 1}.
std::vector<uint32_t> CFontSubList::GetSortedToFontNumber() const {
    std::vector<uint32_t> numbers = {0};
    for (const FontSubEntry& font : m_deviceFonts) numbers.push_back(font.deviceFont);
    return numbers;
}

// The inverse of GetSortedToFontNumber. With three fonts in the host's list and sorted numbers 3
// and 1, the result is {0, 2, 0, 1}: number 2 has no entry of its own. The indexing relies on no
// font number exceeding m_listCount.
std::vector<uint32_t> CFontSubList::GetFontNumberToSorted() const {
    std::vector<uint32_t> positions(m_listCount + size_t{1});
    uint32_t position = 0;
    for (const FontSubEntry& font : m_deviceFonts) positions[font.deviceFont] = ++position;
    return positions;
}

}  // namespace pcl5c
