// Files, by ANSI paths with backslashes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/handle.h"

namespace pcl5c::platform {

// Without a closing backslash.
std::optional<std::string> SystemDirectory();

bool CanReadFile(const std::string& path);

// A file opened, or created, for reading and writing and shared with nobody.
class ExclusiveFile {
public:
    explicit ExclusiveFile(const std::string& path);

    explicit operator bool() const { return m_handle != nullptr; }
    // The file did not open because somebody else holds it.
    bool IsBusy() const { return m_busy; }

    std::optional<uint32_t> Size() const;
    // The first `size` bytes.
    std::optional<std::string> Read(uint32_t size) const;
    bool WriteAt(uint32_t offset, std::string_view bytes) const;
    bool Truncate(uint32_t size) const;

private:
    Handle m_handle;
    bool m_busy = false;
};

}  // namespace pcl5c::platform
