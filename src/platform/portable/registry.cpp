/*
 * An in-memory registry: each hive maps full key paths to their values, and RegistryKey works on
 * keys that the hive owns. Paths and value names are folded to lower case on the way in and on
 * every lookup, so case does not matter for ASCII letters. Strings are stored as UTF-16 bytes, and
 * the 8-bit Query converts them when they are read.
 */
#include "platform/registry.h"

#include "base/text.h"
#include "platform/code_page.h"
#include "platform/portable/system_model.h"

namespace pcl5c::platform {
namespace {

std::u16string Folded(std::u16string_view name) {
    std::u16string folded(name);
    std::ranges::transform(folded, folded.begin(), LowerAscii<char16_t>);
    return folded;
}

// For a service process the user's hive is that of the service account.
RegistryModel& HiveModel(Hive hive) {
    if (hive == Hive::kLocalMachine) return System().localMachine;
    return System().isServiceProcess ? System().serviceAccount : System().currentUser;
}

// The closer does nothing because the hive owns the key. A null key gives a false handle, which is
// how a missing key is reported.
Handle Borrow(RegistryModel::Key* key) {
    return Handle(key, {[](void*) {}});
}

RegistryModel::Key& KeyOf(const Handle& handle) { return *static_cast<RegistryModel::Key*>(handle.get()); }

const RegistryModel::Value* FindValue(const Handle& key, std::u16string_view name) {
    if (!key) return nullptr;
    const auto found = KeyOf(key).find(Folded(name));
    return found == KeyOf(key).end() ? nullptr : &found->second;
}

// Without a buffer only the size is reported. A buffer that is too small fails and leaves `size`
// as it was.
bool Deliver(std::string_view bytes, void* data, uint32_t& size) {
    if (data && bytes.size() > size) return false;
    if (data) bytes.copy(static_cast<char*>(data), bytes.size());
    size = static_cast<uint32_t>(bytes.size());
    return true;
}

}  // namespace

void RegistryModel::SetBytes(std::u16string_view path, std::u16string_view name, std::string_view bytes) {
    CreateKey(path)[Folded(name)] = {std::string(bytes)};
}

void RegistryModel::SetDword(std::u16string_view path, std::u16string_view name, uint32_t number) {
    SetBytes(path, name, {reinterpret_cast<const char*>(&number), sizeof number});
}

void RegistryModel::SetString(std::u16string_view path, std::u16string_view name, std::u16string_view text) {
    std::string bytes(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
    // The terminating zero is stored too, so "ab" takes 6 bytes.
    CreateKey(path)[Folded(name)] = {bytes.append(sizeof(char16_t), '\0'), true};
}

bool RegistryModel::HasValue(std::u16string_view path, std::u16string_view name) {
    const Key* key = FindKey(path);
    return key && key->contains(Folded(name));
}

RegistryModel::Key* RegistryModel::FindKey(std::u16string_view path) {
    const auto found = m_keys.find(Folded(path));
    return found == m_keys.end() ? nullptr : &found->second;
}

RegistryModel::Key& RegistryModel::CreateKey(std::u16string_view path) {
    // Creates the parents as well: A\B\C adds A and A\B before the key itself. Existing keys keep
    // their values.
    for (size_t end = 0; (end = path.find(u'\\', end + 1)) != std::u16string_view::npos;)
        m_keys[Folded(path.substr(0, end))];
    return m_keys[Folded(path)];
}

RegistryKey RegistryKey::Open(Hive hive, const char* path, Access access) {
    return Open(hive, Widen(path).c_str(), access);
}

RegistryKey RegistryKey::Open(Hive hive, const char16_t* path, Access) {
    return RegistryKey(Borrow(HiveModel(hive).FindKey(path)));
}

// Unlike Open, this goes to the current user's hive even in a service process.
RegistryKey RegistryKey::OpenInOwnHive(const char16_t* path, Access) {
    return RegistryKey(Borrow(System().currentUser.FindKey(path)));
}

RegistryKey RegistryKey::Create(Hive hive, const char16_t* path) {
    return RegistryKey(Borrow(&HiveModel(hive).CreateKey(path)));
}

bool RegistryKey::Query(const char* name, void* data, uint32_t& size) const {
    const RegistryModel::Value* value = FindValue(m_handle, Widen(name));
    if (!value) return false;
    // Only strings are converted; other values are delivered byte for byte.
    if (!value->isString) return Deliver(value->bytes, data, size);
    std::u16string text(value->bytes.size() / sizeof(char16_t), u'\0');
    value->bytes.copy(reinterpret_cast<char*>(text.data()), value->bytes.size());
    // The terminator is converted along with the text, so a stored "ab" arrives as 3 bytes,
    // against 6 from the wide Query.
    return Deliver(ToMultiByte(kSystemAnsi, text).value_or(""), data, size);
}

bool RegistryKey::Query(const char16_t* name, void* data, uint32_t& size) const {
    const RegistryModel::Value* value = FindValue(m_handle, name);
    return value && Deliver(value->bytes, data, size);
}

bool RegistryKey::DeleteValue(const char16_t* name) const {
    // False when the key did not open or has no such value.
    return m_handle && KeyOf(m_handle).erase(Folded(name)) != 0;
}

}  // namespace pcl5c::platform
