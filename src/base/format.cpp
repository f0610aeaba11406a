#include "base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pcl5c {
namespace {

struct Conversion {
    char padding = ' ';
    size_t width = 0;
    int precision = 6;
};

template <class Number>
void TakeNumber(std::string_view& format, Number& number) {
    const char* end = std::from_chars(format.data(), format.data() + format.size(), number).ptr;
    format.remove_prefix(static_cast<size_t>(end - format.data()));
}

// Takes everything after the percent sign, up to and including the conversion letter.
Conversion TakeConversion(std::string_view& format) {
    Conversion conversion;
    if (format.starts_with('0')) conversion.padding = '0';
    TakeNumber(format, conversion.width);
    if (format.starts_with('.')) {
        format.remove_prefix(1);
        TakeNumber(format, conversion.precision);
    }
    if (!format.empty()) format.remove_prefix(1);
    return conversion;
}

void Append(std::string& out, const FormatArgument& argument, const Conversion& conversion) {
    char digits[400];  // the largest double has 309 digits before the point
    std::string_view text;
    if (const auto* integer = std::get_if<int32_t>(&argument.value)) {
        text = {digits, std::to_chars(digits, std::end(digits), *integer).ptr};
    } else if (const auto* real = std::get_if<double>(&argument.value)) {
        const double value = std::isfinite(*real) ? *real : 0.0;
        text = {digits,
                std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, conversion.precision)
                    .ptr};
    } else {
        text = std::get<std::string_view>(argument.value);
    }
    if (text.size() < conversion.width) out.append(conversion.width - text.size(), conversion.padding);
    out += text;
}

}  // namespace

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string out;
    const FormatArgument* next = arguments.begin();
    for (size_t percent; (percent = format.find('%')) != std::string_view::npos;) {
        out += format.substr(0, percent);
        format.remove_prefix(percent + 1);
        if (format.starts_with('%')) {
            out += '%';
            format.remove_prefix(1);
            continue;
        }
        const Conversion conversion = TakeConversion(format);
        if (next != arguments.end()) Append(out, *next++, conversion);
    }
    return out += format;
}

}  // namespace pcl5c
