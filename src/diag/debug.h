// Diagnostics for the system debugger, written only while the machine-wide "Debug" value is 1.
// Passwords and access codes must never be passed here.
#pragma once

#include <string_view>

namespace pcl5c {

// The registry is asked once in the life of the process.
bool IsDebugEnabled() noexcept;
// Has the next question ask the registry again, as a fresh load of the library would.
void ForgetDebugSwitch() noexcept;

// Adds a prefix but no line end, and cuts the line at 511 bytes.
[[gnu::format(printf, 1, 2)]] void DebugPrintf(const char* format, ...) noexcept;

// Puts the text in the place of the format's "%s". No prefix; cut at 511 characters.
void DebugPrintfW(std::u16string_view format, std::u16string_view text) noexcept;

}  // namespace pcl5c
