// Testing, escaping and encoding the text of PJL values.
#include <bit>

#include "jobsetup/name_cut.h"
#include "jobsetup/outside_text.h"
#include "jobsetup/pdl_init.h"

namespace pcl5c {
namespace {

std::string WithBackslashBefore(std::string_view special, std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        if (special.find(byte) != std::string_view::npos) escaped += '\\';
        escaped += byte;
    }
    return escaped;
}

// The digits are 0x20 to 0x7E without the double quote, which would end the quoted value.
char Base94Digit(uint32_t value) {
    const uint32_t code = ' ' + value;
    return static_cast<char>(code < '"' ? code : code + 1);
}

// 0 for a byte that starts no sequence.
size_t Utf8SequenceLength(char lead) {
    const int ones = std::countl_one(static_cast<uint8_t>(lead));
    if (lead == 0 || ones == 1 || ones > 6) return 0;
    return ones == 0 ? 1 : ones;
}

}  // namespace

bool CPDLInit::ValidatePJLString(std::string_view text) { return IsQuotable(text); }

std::string CPDLInit::DoubleBackslashes(std::string_view text, size_t limit, uint32_t codePage) {
    const std::string doubled = WithBackslashBefore("\\", text);
    return std::string(CutName(doubled, limit, {codePage, true}));
}

std::string CPDLInit::EscapePJLString(std::string_view text) { return WithBackslashBefore("\"\\", text); }

std::string CPDLInit::EncodeBase94(uint32_t value, int digits) {
    constexpr uint32_t kBase = 94;
    std::string text;
    for (int place = 0; place < digits; ++place, value /= kBase)
        text.insert(text.begin(), Base94Digit(value % kBase));
    return text;
}

bool CPDLInit::IsUTF8TwoByteOnly(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t length = Utf8SequenceLength(text[at]);
        if (length == 0) break;
        if (length > 2) return false;
        at += length;
    }
    return true;
}

}  // namespace pcl5c
