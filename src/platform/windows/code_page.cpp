#include "platform/code_page.h"

#include "platform/windows/win32.h"

namespace pcl5c::platform {

uint32_t AnsiCodePage() { return GetACP(); }

bool IsLeadByte(uint32_t codePage, char byte) {
    return IsDBCSLeadByteEx(codePage, static_cast<BYTE>(byte)) != 0;
}

// Given no room at all, both system calls would answer the room they need.

size_t ToMultiByte(uint32_t codePage, std::u16string_view text, std::span<char> out) {
    if (text.empty() || out.empty()) return 0;
    return static_cast<size_t>(WideCharToMultiByte(codePage, 0, AsWchar(text.data()),
                                                   static_cast<int>(text.size()), out.data(),
                                                   static_cast<int>(out.size()), nullptr, nullptr));
}

size_t ToWide(uint32_t codePage, std::string_view text, std::span<char16_t> out) {
    if (text.empty() || out.empty()) return 0;
    return static_cast<size_t>(MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()),
                                                   AsWchar(out.data()), static_cast<int>(out.size())));
}

}  // namespace pcl5c::platform
