#include "platform/registry.h"

#include "platform/windows/win32.h"

namespace pcl5c::platform {
namespace {

HKEY Root(Hive hive) { return hive == Hive::kLocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }
HKEY Key(const Handle& handle) { return static_cast<HKEY>(handle.get()); }

// Runs a system call that opens a key into its argument.
template <class Call>
Handle OpenWith(Call call) {
    HKEY key = nullptr;
    if (call(&key) != ERROR_SUCCESS) return {};
    return Handle(key, {[](void* open) { RegCloseKey(static_cast<HKEY>(open)); }});
}

template <class Call, class Char>
bool QueryWith(Call call, const Handle& key, const Char* name, void* data, uint32_t& size) {
    DWORD bytes = size;
    if (!key || call(Key(key), name, nullptr, nullptr, static_cast<BYTE*>(data), &bytes) != ERROR_SUCCESS)
        return false;
    size = bytes;
    return true;
}

}  // namespace

RegistryKey RegistryKey::Open(Hive hive, const char* path, Access access) {
    return RegistryKey(OpenWith(
        [&](HKEY* key) { return RegOpenKeyExA(Root(hive), path, 0, static_cast<REGSAM>(access), key); }));
}

RegistryKey RegistryKey::Open(Hive hive, const char16_t* path, Access access) {
    return RegistryKey(OpenWith([&](HKEY* key) {
        return RegOpenKeyExW(Root(hive), AsWchar(path), 0, static_cast<REGSAM>(access), key);
    }));
}

RegistryKey RegistryKey::OpenInOwnHive(const char16_t* path, Access access) {
    const REGSAM rights = static_cast<REGSAM>(access) | KEY_WOW64_64KEY;
    const Handle hive = OpenWith([&](HKEY* key) { return RegOpenCurrentUser(rights, key); });
    if (!hive) return {};
    return RegistryKey(
        OpenWith([&](HKEY* key) { return RegOpenKeyExW(Key(hive), AsWchar(path), 0, rights, key); }));
}

RegistryKey RegistryKey::Create(Hive hive, const char16_t* path) {
    return RegistryKey(OpenWith([&](HKEY* key) {
        return RegCreateKeyExW(Root(hive), AsWchar(path), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                               nullptr, key, nullptr);
    }));
}

bool RegistryKey::Query(const char* name, void* data, uint32_t& size) const {
    return QueryWith(RegQueryValueExA, m_handle, name, data, size);
}

bool RegistryKey::Query(const char16_t* name, void* data, uint32_t& size) const {
    return QueryWith(RegQueryValueExW, m_handle, AsWchar(name), data, size);
}

bool RegistryKey::DeleteValue(const char16_t* name) const {
    return m_handle && RegDeleteValueW(Key(m_handle), AsWchar(name)) == ERROR_SUCCESS;
}

}  // namespace pcl5c::platform
