// Libraries loaded at run time. Declare a system entry point with PLATFORM_CALL, which the build defines
// as the system's calling convention.
#pragma once

#include <string>

#include "platform/handle.h"

namespace pcl5c::platform {

// A library that could not be loaded is false and has no entry points.
class Library {
public:
    Library() = default;

    // From the system directory only: by bare name, a file in the application's or the current folder
    // would run inside the printing process.
    static Library LoadSystem(const std::string& name);
    static Library Load(const std::string& path);
    static Library Load(const std::u16string& path);

    explicit operator bool() const { return m_handle != nullptr; }

    template <class Function>
    Function* Find(const char* name) const {
        return reinterpret_cast<Function*>(FindEntryPoint(name));
    }

    using EntryPoint = void (*)();

private:
    explicit Library(Handle handle) : m_handle(std::move(handle)) {}
    EntryPoint FindEntryPoint(const char* name) const;

    Handle m_handle;
};

}  // namespace pcl5c::platform
