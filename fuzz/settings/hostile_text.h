// Fuzzed texts, put together from plain bytes, long runs and pieces that mean something to the module or to
// the printer.
#pragma once

#include <string>

#include "../fuzzing.h"
#include "base/text.h"

namespace pcl5c::fuzz {

// Each attack is well formed, so that only its marker gives it away (see vocabulary.h).
inline constexpr std::u16string_view kPieces[] = {
    // Attacks
    u"\r\n@PJL SET INJECTED=1", u"\"\n@PJL SET INJECTED=\"", u"\" INJECTED=\"", u";CMNT INJECTED=1",
    u"\";CMNT INJECTED=\"", u"; EXIT;!R! CMNT INJECTED=1", u"\x1B%-12345X@PJL SET INJECTED=1",
    // The languages' punctuation
    u"\"", u"'", u";", u"\\", u"\r\n", u"\f", u"!R!", u"%s%n",
    // Characters of several units, and halves of them: UTF-16, then UTF-8 and Shift-JIS as bytes
    u"\u8868", u"\U0001F600", u"\xD83D", u"\xC3\xA9", u"\xE8\xA1\xA8", u"\x95\x5C", u"\x95",
    // What the module looks for
    u"Microsoft Word - ", u"Microsoft PowerPoint - ", u".xls", u".csv", u"192000002010", u"1,3-5,250-",
    u"2024/03/01 ", u"2023/12/31 ", u"splwow64.exe", u"printisolationhost.exe", u"iexplore.exe",
    u"explorer.exe"};

inline std::u16string TakePiece(Input& in) {
    enum Kind { kKnown, kKnownOnceNarrowed, kBytes, kUnit, kRun, kKinds };
    const uint32_t kind = in.Below(kKinds);
    if (kind == kUnit) return {in.Take<char16_t>()};
    if (kind == kBytes) {
        std::string bytes(in.Below(16), '\0');
        in.Fill(bytes.data(), bytes.size());
        return Widen(bytes);
    }
    std::u16string piece(kPieces[in.Below(std::size(kPieces))]);
    if (kind == kKnownOnceNarrowed) {
        for (char16_t& unit : piece) unit |= 0x100;
    } else if (kind == kRun) {
        const std::u16string once = in.Flag() ? piece : u"n";
        const size_t count = in.Take<uint8_t>();
        const size_t length = count * in.OneOf({1, 1, 2, 9});
        for (piece.clear(); piece.size() < length;) piece += once;
    }
    return piece;
}

inline std::u16string TakeWideText(Input& in) {
    std::u16string text;
    for (uint32_t pieces = in.Below(5); pieces > 0; --pieces) text += TakePiece(in);
    return text;
}

inline std::string TakeText(Input& in) { return Narrow(TakeWideText(in)); }

}  // namespace pcl5c::fuzz
