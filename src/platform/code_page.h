// Conversions between UTF-16 and the system's code pages. A character that a code page lacks becomes "?".
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pcl5c::platform {

inline constexpr uint32_t kSystemAnsi = 0;
inline constexpr uint32_t kSystemOem = 1;
inline constexpr uint32_t kShiftJis = 932;
inline constexpr uint32_t kUtf8 = 65001;

// The code page that kSystemAnsi stands for.
uint32_t AnsiCodePage();

// Whether the byte starts a two-byte character.
bool IsLeadByte(uint32_t codePage, char byte);

// These allocate nothing. They answer the characters written: 0 on failure, or when `out` is too small.
size_t ToMultiByte(uint32_t codePage, std::u16string_view text, std::span<char> out);
size_t ToWide(uint32_t codePage, std::string_view text, std::span<char16_t> out);

inline std::optional<std::string> ToMultiByte(uint32_t codePage, std::u16string_view text) {
    std::string out(text.size() * 4, '\0');
    out.resize(ToMultiByte(codePage, text, out));
    if (out.empty() && !text.empty()) return std::nullopt;
    return out;
}

inline std::optional<std::u16string> ToWide(uint32_t codePage, std::string_view text) {
    std::u16string out(text.size(), u'\0');
    out.resize(ToWide(codePage, text, out));
    if (out.empty() && !text.empty()) return std::nullopt;
    return out;
}

}  // namespace pcl5c::platform
