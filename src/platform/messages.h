// Text for people: the system debugger, and a message box.
#pragma once

namespace pcl5c::platform {

void WriteToDebugger(const char* text) noexcept;
void WriteToDebugger(const char16_t* text) noexcept;

void ShowErrorBox(const char* text, const char* caption);

}  // namespace pcl5c::platform
