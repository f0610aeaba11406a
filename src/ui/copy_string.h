// Conversions between ANSI and UTF-16 text in the code page of a dialog or a job. Code page 0 stands for
// copying unit by unit, unless `convert` forces the system's ANSI code page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pcl5c {

// The system's ANSI code page where copying unit by unit would garble text, else 0.
uint32_t TextCodePage();

// A failed conversion gives an empty text and a debug line.
std::string CopyStringIn(uint32_t codePage, std::u16string_view text, bool convert = false);
std::u16string CopyStringIn(uint32_t codePage, std::string_view text, bool convert = false);

}  // namespace pcl5c
