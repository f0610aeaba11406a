// The toolchain's Windows headers, and the casts between their wide text and the module's.
#pragma once

#define NOMINMAX 1
#include <windows.h>

namespace pcl5c::platform {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline const wchar_t* AsWchar(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
inline wchar_t* AsWchar(char16_t* text) { return reinterpret_cast<wchar_t*>(text); }
inline const char16_t* AsChar16(const wchar_t* text) { return reinterpret_cast<const char16_t*>(text); }

}  // namespace pcl5c::platform
