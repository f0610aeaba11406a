// The one rule for text that comes from a document, a user or the registry and enters a PJL line or a
// SCRIVEL command, where it could otherwise end the line and add commands of its own. Clean text passes
// byte for byte. Apply it last, to the bytes that are sent: narrowing can make a control byte of a letter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pcl5c {

// No control byte and no double quote.
bool IsQuotable(std::string_view text);

// A name or message between double quotes: sent empty unless it is quotable.
std::string SafeName(std::string_view text);

// A code, id, password or unquoted PJL value: loses its control bytes. A double quote stays, since
// printers may rely on it in a password.
std::string SafeCode(std::string_view text);

// A code between the double quotes of a SCRIVEL command: also loses double quotes.
std::string SafeQuotedScrivelCode(std::string_view text);

// An unquoted SCRIVEL value: also loses semicolons, both kinds of quote, and the last byte of "!R!", which
// starts a block.
std::string SafeScrivelValue(std::string_view text);

// The longest start of a text in the given code page that has at most `limit` bytes and splits no character.
std::string_view CutAtCharacter(std::string_view text, size_t limit, uint32_t codePage);

}  // namespace pcl5c
