/*
 * Answers a module's questions from the maps, lists and records that a sample or test has filled
 * in. Lookups by key go through Find, and each caller decides what a missing key means: failure, a
 * default, or the input unchanged. Text leaves through Deliver, which cuts it to fit and ends it
 * with a zero, while sized values leave through DeliverBytes, which refuses a short buffer
 * instead. Records and list items are lent as pointers into the Settings object, so they hold only
 * while that object and its lists stay in place.
 */
#include "devhost/settings.h"

#include "base/text.h"

namespace pcl5c::devhost {
namespace {

template <class Map, class Key>
const typename Map::mapped_type* Find(const Map& map, const Key& key) {
    // The result points into the map and is good until that entry is removed.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <class Char>
void Deliver(std::basic_string_view<Char> text, Char* buffer, uint32_t size) {
    // The size counts characters and includes the ending zero; copy returns how many it wrote,
    // which is where the zero goes. "abcdef" with a size of 4 becomes "abc". A size of 0 writes
    // nothing.
    if (size > 0) buffer[text.copy(buffer, size - 1)] = 0;
}

bool DeliverBytes(std::string_view bytes, void* buffer, uint32_t* size) {
    // A null buffer asks for the size alone. A short buffer fails before anything is written, and
    // leaves the caller's size as it was.
    if (buffer && *size < bytes.size()) return false;
    if (buffer) bytes.copy(static_cast<char*>(buffer), bytes.size());
    *size = static_cast<uint32_t>(bytes.size());
    return true;
}

bool ReadValue(const Settings::ValueStore& store, const char* name, void* buffer, uint32_t* size) {
    const std::string* value = Find(store, name);
    return value && DeliverBytes(*value, buffer, size);
}

void StoreValue(Settings::ValueStore& store, const char* name, const void* data, uint32_t size) {
    // The length is explicit, so zero bytes inside the data are kept. An older value of that name
    // is replaced.
    store[name] = std::string_view(static_cast<const char*>(data), size);
}

}  // namespace

void ModuleHelper::FormatModuleName(const char16_t* pattern, char16_t* buffer, uint32_t size) {
    std::u16string name = pattern;
    // Replaces the first place holder only; a pattern without one passes unchanged.
    if (const size_t place = name.find(u"%s"); place != std::u16string::npos) name.replace(place, 2, u"x86");
    Deliver<char16_t>(name, buffer, size);
}

void* Settings::GetPrivateRecord(PrivateRecord id, uint32_t) {
    // Any other id gets the private settings.
    if (id == PrivateRecord::kWatermark) return Lend(watermark);
    return Lend(priv);
}

const char* Settings::TransformCode(const char* code) {
    // Kept in a member so that the returned pointer outlives the call; the next call overwrites
    // it.
    m_transformedCode = transformCode ? transformCode(code) : code;
    return m_transformedCode.c_str();
}

void* Settings::GetListItem(ListKind kind, uint32_t index) {
    // The count guards the indexing below, so a list and its count must change together.
    if (index >= GetListCount(kind)) return nullptr;
    switch (kind) {
        case ListKind::kModel: return Lend(model);
        case ListKind::kPaper: return &papers[index];
        case ListKind::kMedia: return &hasMediaList;  // the module never looks inside a media item
        case ListKind::kSource: return &sources[index];
        case ListKind::kOutputBin: return &outputBins[index];
        case ListKind::kFdf: return &fontFiles[index];
    }
    return nullptr;
}

uint32_t Settings::GetListCount(ListKind kind) {
    const auto count = [](const auto& list) { return static_cast<uint32_t>(list.size()); };
    switch (kind) {
        // Stays 1 when the model record is withheld; the item itself is then null.
        case ListKind::kModel: return 1;
        case ListKind::kPaper: return count(papers);
        case ListKind::kMedia: return hasMediaList ? 1 : 0;
        case ListKind::kSource: return count(sources);
        case ListKind::kOutputBin: return count(outputBins);
        case ListKind::kFdf: return count(fontFiles);
    }
    return 0;
}

bool Settings::GetNamedValue(const char* name, void* buffer, uint32_t* size) {
    // A size query passes a null buffer and gets past this test.
    if (buffer && name == unreadableValue) return false;
    return ReadValue(namedValues, name, buffer, size);
}

bool Settings::GetNamedValueAlt(const char* name, void* buffer, uint32_t* size) {
    return ReadValue(namedValuesAlt, name, buffer, size);
}

bool Settings::SetNamedValue(const char* name, uint32_t, const void* data, uint32_t size) {
    if (!namedValuesReadOnly) StoreValue(namedValues, name, data, size);
    return !namedValuesReadOnly;
}

// Here the data comes before the type, unlike in SetNamedValue.
bool Settings::SetNamedValueAlt(const char* name, const void* data, uint32_t, uint32_t size) {
    if (!namedValuesReadOnly) StoreValue(namedValuesAlt, name, data, size);
    return !namedValuesReadOnly;
}

bool Settings::GetJobValue(const char* name, char* buffer) {
    const std::string* value = Find(jobValues, name);
    // The buffer must have room for kHostTextSize characters, as no size is passed.
    if (value) Deliver<char>(*value, buffer, kHostTextSize);
    return value != nullptr;
}

bool Settings::GetUserText(const char* name, char16_t* buffer, uint32_t* size, uint32_t) {
    const std::u16string* text = Find(userTexts, name);
    // The size is in bytes and counts the ending zero: "ab" takes 6.
    return text &&
           DeliverBytes({reinterpret_cast<const char*>(text->c_str()), (text->size() + 1) * sizeof(char16_t)},
                        buffer, size);
}

bool Settings::GetFeatureSet(const char* name, FeatureSetRecord* record) {
    const std::string* module = Find(featureSets, name);
    if (module) SetField(record->szModuleName, *module);
    return module != nullptr;
}

void Settings::GetPrintableSize(Size* size, uint32_t orientationSelector, uint32_t) {
    const auto& extent =
        GetOrientationCode(orientationSelector) == kLandscape ? form.wExtentLandscape : form.wExtent;
    // Form extents are in 600ths of an inch: 4800 gives 2400 pixels at 300 dpi. The product is
    // formed in 64 bits and the division rounds towards zero.
    const auto pixels = [&](int64_t units) { return static_cast<int32_t>(units * devmode.Dpi() / 600); };
    *size = {pixels(extent[0]), pixels(extent[1])};
}

int16_t Settings::GetOrientationCode(uint32_t orientationSelector) {
    const int16_t* code = Find(orientations, orientationSelector);
    return code ? *code : devmode.dmOrientation;
}

int16_t Settings::RemapSource(int16_t source) {
    const int16_t* remapped = Find(remappedSources, source);
    return remapped ? *remapped : source;
}

bool Settings::MapValue(uint32_t table, uint32_t, int32_t code, int32_t* value, uint32_t) {
    const int32_t* mapped = Find(mappedValues, std::pair(table, code));
    // Without an entry the caller's value is left alone.
    if (mapped) *value = *mapped;
    return mapped != nullptr;
}

uint32_t Settings::MapVariantCode(uint16_t variantCode) {
    const uint32_t* value = Find(variantValues, variantCode);
    return value ? *value : 0;
}

const char16_t* Settings::GetLocalizedString(uint32_t id, char16_t* buffer, uint32_t size, uint32_t, uint32_t,
                                             uint32_t) {
    const std::u16string* text = Find(strings, id);
    // An unknown id gives empty text, not a null pointer.
    Deliver(text ? std::u16string_view(*text) : u"", buffer, size);
    return buffer;
}

void Settings::WideToAnsi(char* buffer, const char16_t* text, uint32_t size) {
    Deliver<char>(Narrow(text), buffer, size);
}

void Settings::AnsiToWide(char16_t* buffer, const char* text, uint32_t size) {
    Deliver<char16_t>(Widen(text), buffer, size);
}

void Settings::CopyWide(char16_t* buffer, const char16_t* text) {
    // No size is known here, so the caller's buffer must hold the whole text.
    Deliver<char16_t>(text, buffer, UINT32_MAX);
}

}  // namespace pcl5c::devhost
