#include "render/font_substitution.h"

#include <cstring>

#include "base/text.h"
#include "diag/trace.h"
#include "host/fonts.h"
#include "host/language.h"

namespace pcl5c {
namespace {

constexpr size_t kMaxDeviceFonts = 255;

// A name at any byte offset of the item, where its characters need not be aligned.
class FdfName {
public:
    FdfName(const FdfItem& item, size_t offset) {
        for (; offset + sizeof(char16_t) <= sizeof item; offset += sizeof(char16_t), ++m_length) {
            std::memcpy(&m_text[m_length], reinterpret_cast<const char*>(&item) + offset, sizeof(char16_t));
            if (m_text[m_length] == 0) break;
        }
    }

    bool IsMetricFile() const { return Text().ends_with(u".fdf") || Text().ends_with(u".FDF"); }
    bool IsForBitmapFonts() const { return Text() == u"ZvBitPCL.fdf" || Text() == u"ZvBitPS.fdf"; }

private:
    std::u16string_view Text() const { return {m_text, m_length}; }

    char16_t m_text[sizeof(FdfItem) / sizeof(char16_t)] = {};
    size_t m_length = 0;
};

std::u16string_view ListedName(const char16_t* name) { return BoundedText(name, kFontNameSize - 1); }

std::u16string_view WithoutStyle(std::u16string_view family, std::u16string_view style) {
    const size_t start = family.find(style);
    return start == 0 || start == std::u16string_view::npos ? family : family.substr(0, start - 1);
}

}  // namespace

bool CDeviceFonts::LoadModelData() const {
    const auto* item = static_cast<const FdfItem*>(m_settings.GetListItem(ListKind::kFdf, 0));
    if (!item) return false;
    const MdBase* model = m_settings.GetMdBase();
    if (!model || !model->dwModelCaps1.regional) {
        return FdfName(*item, offsetof(FdfItem, wszFdfName)).IsForBitmapFonts();
    }
    const CFuncTrace trace("CDeviceFonts::LoadModelData()1");
    if (!UseDefaultFdf()) {
        const CFuncTrace alternativeTrace("CDeviceFonts::LoadModelData()2");
        const FdfName alternative(*item, reinterpret_cast<const uint8_t*>(item)[FdfItem::kAltNameOffsetAt]);
        if (alternative.IsMetricFile()) return alternative.IsForBitmapFonts();
    }
    return FdfName(*item, item->bNameOffset).IsForBitmapFonts();
}

bool CDeviceFonts::UseDefaultFdf() const {
    const MdBase* model = m_settings.GetMdBase();
    return model && m_settings.GetJobOption() &&
           (!model->dwModelCaps1.regional || m_settings.GetUiLanguage() == language::kJapanese);
}

void CFontSubList::Reset(CHostSettings* settings) {
    m_pSettings = settings;
    m_trueTypeFaces.clear();
    m_deviceFonts.clear();
    m_listCount = 0;
    m_table.clear();
}

std::span<const FontSubEntry> CFontSubList::GetFontSubData(bool buildDefault) {
    m_table.clear();
    // Text still prints without a table, so a lack of memory ends here.
    const bool complete = Guarded("CFontSubList::GetFontSubData()", false, [&] {
        if (!buildDefault) return ReadStoredTable();
        if (LoadFontLists() != Result::kOk) {
            DebugPrintf("CFontSubList::GetFontSubData(): Error - Failed to Initialize Font List!\n");
            return false;
        }
        BuildDefaultTable();
        return true;
    });
    if (!complete) Reset(m_pSettings);
    return m_table;
}

template <class Row>
bool CFontSubList::ReadRows(std::vector<Row>& rows, uint32_t size) const {
    rows.assign(size / sizeof(Row), {});
    return GetRegData(kValueName, rows.data(), size);
}

bool CFontSubList::ReadStoredTable() {
    uint32_t size = 0;
    GetRegData(kValueName, nullptr, size);
    if (size == 0) return false;
    if (size % sizeof(FontSubRecord) == 0) {
        return ReadRows(m_records, size) && FromStoredRecords(m_records, m_table);
    }
    if (size % sizeof(FontSubEntry) == 0) return ReadRows(m_table, size);
    DebugPrintf("CFontSubList::GetFontSubData(): Error - Invalid Font Substitution Table!\n");
    return false;
}

bool CFontSubList::GetRegData(const char* name, void* buffer, uint32_t& size) const {
    if (!m_pSettings) return false;
    const uint32_t room = buffer ? size : 0;
    for (const auto store : {&CHostSettings::GetNamedValue, &CHostSettings::GetNamedValueAlt}) {
        size = room;
        if ((m_pSettings->*store)(name, buffer, &size)) return true;
        // A store that fails but names a size does hold the value.
        if (size != 0 && size != room) return false;
    }
    DebugPrintf("CFontSubList::GetRegData(): Warning - Registry key not found!\n");
    return false;
}

bool CFontSubList::FromStoredRecords(std::span<const FontSubRecord> records,
                                     std::vector<FontSubEntry>& table) {
    if (!HasDeviceFonts()) return false;
    table.clear();
    for (const FontSubRecord& record : records) {
        FontSubEntry& entry = table.emplace_back();
        SetField(entry.name, FieldText(record.face));
        entry.deviceFont = DeviceFontNamed(FieldText(record.deviceFont));
    }
    return true;
}

CFontSubList::Result CFontSubList::LoadDeviceFonts() {
    m_deviceFonts.clear();
    CHostDeviceFontList* list = m_pSettings ? m_pSettings->GetDeviceFontList() : nullptr;
    if (!list) return Result::kFailed;
    m_listCount = list->GetCount();
    for (uint32_t index = 0; index < m_listCount; ++index) {
        const std::u16string_view family = ListedName(list->GetFamilyName(index));
        const std::u16string_view style = ListedName(list->GetStyleName(index));
        const CHostDeviceFontRecord* record = list->GetFontRecord(index);
        const auto number = static_cast<uint16_t>(index + 1);
        if (family == u"SCRIVEL") continue;
        if (!record || record->wFlags == 0 || style == u"Regular" ||
            !CDeviceFonts(*m_pSettings).LoadModelData()) {
            AddDeviceFont(WithoutStyle(family, style), number);
        } else if (family == u"ITC Zapf Chancery SWA" || family == u"Audrey Two SWC") {
            AddDeviceFont(family, number);
        }
    }
    return Result::kOk;
}

// The first font of a family stands for all its styles.
void CFontSubList::AddDeviceFont(std::u16string_view name, uint16_t number) {
    if (m_deviceFonts.size() >= kMaxDeviceFonts || DeviceFontNamed(name) != 0) return;
    FontSubEntry font = {.name = {}, .deviceFont = number};
    SetField(font.name, name);
    m_deviceFonts.insert(PlaceOf(name), font);
}

std::vector<FontSubEntry>::const_iterator CFontSubList::PlaceOf(std::u16string_view name) const {
    return std::ranges::partition_point(
        m_deviceFonts, [&](const FontSubEntry& font) { return CompareWide(FieldText(font.name), name) < 0; });
}

uint16_t CFontSubList::DeviceFontNamed(std::u16string_view name) const {
    const auto font = PlaceOf(name);
    return font != m_deviceFonts.end() && FieldText(font->name) == name ? font->deviceFont : 0;
}

int CFontSubList::CompareWide(std::u16string_view a, std::u16string_view b) {
    return std::clamp(a.compare(b), -1, 1);
}

}  // namespace pcl5c
