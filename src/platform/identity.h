// The process the module runs in, and its user.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pcl5c::platform {

// The file of a loaded module; null stands for the process's program. Empty when it cannot be had.
std::u16string ModulePath(void* instance);
std::string ModulePathAnsi(void* instance);

std::optional<std::u16string> UserName();
std::optional<std::string> UserNameAnsi();

enum class NameFormat { kSamCompatible = 2, kDnsDomain = 12 };

inline constexpr uint32_t kErrorNoneMapped = 1332;

struct QualifiedName {
    std::string text;      // domain, backslash, user
    uint32_t error = 0;    // the system's code; 0: `text` is valid
    bool retried = false;  // the name was long, and was asked for a second time
};
QualifiedName QualifiedUserName(NameFormat format);

}  // namespace pcl5c::platform
