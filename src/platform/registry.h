// The system registry. 8-bit names go through the ANSI calls, which also narrow string values.
#pragma once

#include <cstdint>

#include "platform/handle.h"

namespace pcl5c::platform {

// The driver's machine-wide key.
inline constexpr char kDriverKey[] = "SOFTWARE\\Talvora\\Quennet";

enum class Hive { kLocalMachine, kCurrentUser };
enum class Access : uint32_t { kQueryValue = 0x1, kRead = 0x20019, kAll = 0xF003F };

// A key that could not be opened is false, and every operation on it fails.
class RegistryKey {
public:
    RegistryKey() = default;

    static RegistryKey Open(Hive hive, const char* path, Access access);
    static RegistryKey Open(Hive hive, const char16_t* path, Access access);
    // Opens in the 64-bit view of the hive of the user whom the thread impersonates. In a service
    // process that is not Hive::kCurrentUser.
    static RegistryKey OpenInOwnHive(const char16_t* path, Access access);
    // Opens with all access, creating the key when it is missing.
    static RegistryKey Create(Hive hive, const char16_t* path);

    explicit operator bool() const { return m_handle != nullptr; }

    // `size` brings the room in `data` and takes the value's size. Null `data` asks for the size alone;
    // too little room fails.
    bool Query(const char* name, void* data, uint32_t& size) const;
    bool Query(const char16_t* name, void* data, uint32_t& size) const;
    bool DeleteValue(const char16_t* name) const;

private:
    explicit RegistryKey(Handle handle) : m_handle(std::move(handle)) {}

    Handle m_handle;
};

}  // namespace pcl5c::platform
