#include "jobsetup/outside_text.h"

#include <algorithm>

#include "platform/code_page.h"

namespace pcl5c {
namespace {

bool IsControl(char byte) { return static_cast<uint8_t>(byte) < 0x20; }

std::string Without(std::string_view text, std::string_view unwanted) {
    std::string kept(text);
    std::erase_if(
        kept, [&](char byte) { return IsControl(byte) || unwanted.find(byte) != std::string_view::npos; });
    return kept;
}

bool IsUtf8Continuation(char byte) { return (static_cast<uint8_t>(byte) & 0xC0) == 0x80; }

}  // namespace

bool IsQuotable(std::string_view text) {
    return std::ranges::none_of(text, [](char byte) { return IsControl(byte) || byte == '"'; });
}

std::string SafeName(std::string_view text) { return std::string(IsQuotable(text) ? text : ""); }

std::string SafeCode(std::string_view text) { return Without(text, ""); }

std::string SafeQuotedScrivelCode(std::string_view text) { return Without(text, "\""); }

std::string SafeScrivelValue(std::string_view text) {
    std::string value;
    for (const char byte : Without(text, ";\"'")) {
        if (byte != '!' || !value.ends_with("!R")) value += byte;
    }
    return value;
}

std::string_view CutAtCharacter(std::string_view text, size_t limit, uint32_t codePage) {
    if (text.size() <= limit) return text;
    size_t end = 0;
    if (codePage == platform::kUtf8) {
        for (end = limit; end > 0 && IsUtf8Continuation(text[end]);) --end;
    } else {
        // A trail byte can look like anything, so two-byte code pages are read from the start.
        for (size_t next = 0; next <= limit; next += platform::IsLeadByte(codePage, text[next]) ? 2 : 1)
            end = next;
    }
    return text.substr(0, end);
}

}  // namespace pcl5c
