// Shortening a name without damaging it: no cut splits a character, or a backslash from its double.
#pragma once

#include <cstdint>
#include <string_view>

namespace pcl5c {

struct NameEncoding {
    uint32_t codePage;
    bool doubledBackslashes = false;
};

// The longest start that has at most `limit` bytes.
std::string_view CutName(std::string_view name, size_t limit, NameEncoding encoding);

// The shortest start that has at least `limit` bytes: what straddles the limit stays.
std::string_view CutNameAtOrAfter(std::string_view name, size_t limit, NameEncoding encoding);

// At most `limit` units; a surrogate pair counts as two.
std::u16string_view CutWideName(std::u16string_view name, size_t limit);

// Empty for an empty name.
std::u16string_view FirstCharacter(std::u16string_view name);

}  // namespace pcl5c
