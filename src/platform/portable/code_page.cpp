/*
 * Converts between 8-bit code pages and UTF-16 through iconv, and tells which bytes begin a
 * double-byte character. The public functions first turn the placeholders for the system's code
 * pages into real numbers from the system model, then fetch a cached converter and run the shared
 * loop in Convert. A count of 0 means failure, but also empty input or an empty buffer.
 */
#include "platform/code_page.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "base/format.h"
#include "base/table.h"
#include "platform/portable/system_model.h"

namespace pcl5c::platform {
namespace {

enum class Direction { kToWide, kFromWide };

// Must come before any lookup or comparison, since the placeholders are not code pages that iconv
// knows.
uint32_t Resolve(uint32_t codePage) {
    if (codePage == kSystemAnsi) return System().ansiCodePage;
    return codePage == kSystemOem ? System().oemCodePage : codePage;
}

// Null for an unknown code page. Converters are kept, since text is converted a character at a time.
iconv_t Converter(uint32_t codePage, Direction direction) {
    static std::map<std::pair<uint32_t, Direction>, Handle> converters;
    // An unknown code page leaves a null entry, so opening it is tried again on the next call.
    Handle& converter = converters[{codePage, direction}];
    if (!converter) {
        const std::string name = codePage == kUtf8 ? "UTF-8" : Format("CP%d", codePage);
        iconv_t opened = direction == Direction::kToWide ? iconv_open("UTF-16LE", name.c_str())
                                                         : iconv_open(name.c_str(), "UTF-16LE");
        // iconv_open reports failure as -1, which would otherwise look like a valid handle.
        if (reinterpret_cast<intptr_t>(opened) != -1)
            converter = Handle(opened, {[](void* open) { iconv_close(open); }});
    }
    return converter.get();
}

// Like Windows, writes a replacement for each unit that cannot be converted.
template <class From, class To>
size_t Convert(iconv_t converter, std::basic_string_view<From> text, std::span<To> out,
               std::basic_string_view<To> replacement) {
    if (!converter || text.empty() || out.empty()) return 0;
    auto* source = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
    auto* target = reinterpret_cast<char*>(out.data());
    size_t left = text.size() * sizeof(From);
    size_t room = out.size_bytes();
    const size_t replacementBytes = replacement.size() * sizeof(To);
    constexpr auto kFailed = static_cast<size_t>(-1);

    // The converter is shared between calls; this clears any shift state that the previous text
    // left in it.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    while (left > 0) {
        const bool stuck = iconv(converter, &source, &left, &target, &room) == kFailed;
        // Output that does not fit fails as a whole; the caller gets no count for a shortened
        // text.
        if (stuck && errno == E2BIG) return 0;
        // Some code pages hold a letter back until they know that no accent follows.
        if (iconv(converter, nullptr, nullptr, &target, &room) == kFailed) return 0;
        if (!stuck || left == 0) break;
        if (room < replacementBytes) return 0;
        std::memcpy(target, replacement.data(), replacementBytes);
        target += replacementBytes;
        room -= replacementBytes;
        // Steps over one unit of the input and resumes behind it, so a letter that the code page
        // lacks turns "aXb" into "a?b".
        source += sizeof(From);
        left -= sizeof(From);
    }
    // Counts units, not bytes: 10 wide units with 8 bytes left over make 6 written.
    return out.size() - room / sizeof(To);
}

}  // namespace

uint32_t AnsiCodePage() { return System().ansiCodePage; }

// In Shift-JIS the gap from 0xA0 to 0xDF is left out because half-width katakana are single bytes
// there. Code pages other than the four handled here, UTF-8 included, have no lead bytes.
bool IsLeadByte(uint32_t codePage, char byte) {
    const auto value = static_cast<uint8_t>(byte);
    const uint32_t resolved = Resolve(codePage);
    if (resolved == kShiftJis) return (value >= 0x81 && value <= 0x9F) || (value >= 0xE0 && value <= 0xFC);
    return IsOneOf(static_cast<int>(resolved), {936, 949, 950}) && value >= 0x81 && value <= 0xFE;
}

size_t ToMultiByte(uint32_t codePage, std::u16string_view text, std::span<char> out) {
    const uint32_t resolved = Resolve(codePage);
    return Convert(Converter(resolved, Direction::kFromWide), text, out,
                   std::string_view(resolved == kUtf8 ? "\xEF\xBF\xBD" : "?"));
}

size_t ToWide(uint32_t codePage, std::string_view text, std::span<char16_t> out) {
    const uint32_t resolved = Resolve(codePage);
    return Convert(Converter(resolved, Direction::kToWide), text, out,
                   std::u16string_view(resolved == kUtf8 ? u"\uFFFD" : u"?"));
}

}  // namespace pcl5c::platform
