// The way of an id, access code or password from where the host's settings pages stored it into a PJL line.
// A stored value may have any size: it is cut, or padded with zeros, to the size that is read.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "host/host_settings.h"

namespace pcl5c {

// Whether the settings pages store in the user's key of the printer, rather than among the named values.
bool UserValuesAllowed(CHostSettings& settings);

// From Windows 8 on the browser runs in a sandbox, where the settings pages may not reach the user's key.
bool RunsInSandboxedBrowser();

// A value that holds its text as typed, of at most `limit` bytes.
std::string PlainText(std::span<const uint8_t> stored, size_t limit);

// A value that was enciphered into `size` bytes. Empty when it is blank or cannot be deciphered.
std::string DecipheredText(std::span<const uint8_t> stored, size_t size);

// A code in the form that the model takes, which the host knows.
std::string TransformedCode(CHostSettings& settings, const std::string& code);

// The whole line that sets a variable to a code between double quotes.
std::string QuotedCodeLine(std::string_view variable, std::string_view code);

// The two lines of a login. The printer expects escapes in the id, but none in the password.
std::string LoginLines(std::string_view id, std::string_view password);

}  // namespace pcl5c
