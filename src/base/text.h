// Bounded reading and plain conversion of 8-bit and UTF-16 text. Nothing here knows a code page or locale.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace pcl5c {

// The text up to its terminator, reading at most `size` characters; empty for a null pointer.
template <class Char>
std::basic_string_view<Char> BoundedText(const Char* text, size_t size) {
    size_t length = 0;
    while (text && length < size && text[length] != 0) ++length;
    return {text, length};
}

// A text field of a record, which the host may have filled to its last character.
template <class Char, size_t N>
std::basic_string_view<Char> FieldText(const Char (&field)[N]) {
    return BoundedText(field, N);
}

template <class Char>
std::basic_string_view<Char> TextOrEmpty(const Char* text) {
    return text ? std::basic_string_view<Char>(text) : std::basic_string_view<Char>();
}

// Fills a text field with as much of the text as fits before a terminator.
template <class Char, size_t N>
void SetField(Char (&field)[N], std::type_identity_t<std::basic_string_view<Char>> text) {
    std::fill(field + text.copy(field, N - 1), field + N, Char{});
}

// The low byte of every unit.
inline std::string Narrow(std::u16string_view text) {
    std::string narrow(text.size(), '\0');
    std::ranges::transform(text, narrow.begin(), [](char16_t unit) { return static_cast<char>(unit); });
    return narrow;
}

// Every byte as the unit of the same value.
inline std::u16string Widen(std::string_view text) {
    std::u16string wide(text.size(), u'\0');
    std::ranges::transform(text, wide.begin(), [](char byte) { return static_cast<unsigned char>(byte); });
    return wide;
}

template <class Char>
constexpr Char LowerAscii(Char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c + ('a' - 'A')) : c;
}

constexpr bool IsHighSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xD800; }

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerAscii<char>, LowerAscii<char>);
}

inline bool ContainsIgnoringCase(std::u16string_view text, std::u16string_view part) {
    const auto same = [](char16_t a, char16_t b) { return LowerAscii(a) == LowerAscii(b); };
    return !part.empty() &&
           std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

}  // namespace pcl5c
