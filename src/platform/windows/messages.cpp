#include "platform/messages.h"

#include "platform/windows/win32.h"

namespace pcl5c::platform {

void WriteToDebugger(const char* text) noexcept { OutputDebugStringA(text); }

void WriteToDebugger(const char16_t* text) noexcept { OutputDebugStringW(AsWchar(text)); }

void ShowErrorBox(const char* text, const char* caption) {
    MessageBoxA(nullptr, text, caption, MB_ICONERROR);
}

}  // namespace pcl5c::platform
