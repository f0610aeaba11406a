// printf-style formatting for text that goes to the printer. Unlike the C library it ignores the locale of
// the hosting process, and the type of an argument decides how it is written.
//
// Understood: %d, %s, %f and %%, with a width ("%4d", "%02d") and a precision ("%.2f"). An integer is
// written as a signed 32-bit number. A real number that is not finite, which no printer reads, is written
// as zero.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace pcl5c {

struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<int32_t>(number)) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::convertible_to<std::string_view> auto const& text) : value(std::string_view(text)) {}

    std::variant<int32_t, double, std::string_view> value;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FormatList(format, {FormatArgument(arguments)...});
}

}  // namespace pcl5c
