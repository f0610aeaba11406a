#include "jobsetup/name_cut.h"

#include "base/text.h"
#include "jobsetup/outside_text.h"

namespace pcl5c {
namespace {

bool EndsInLoneBackslash(std::string_view text) {
    bool lone = false;
    for (; text.ends_with('\\'); text.remove_suffix(1)) lone = !lone;
    return lone;
}

}  // namespace

std::string_view CutName(std::string_view name, size_t limit, NameEncoding encoding) {
    if (name.size() <= limit) return name;
    std::string_view start = CutAtCharacter(name, limit, encoding.codePage);
    if (encoding.doubledBackslashes && EndsInLoneBackslash(start)) start.remove_suffix(1);
    return start;
}

std::string_view CutNameAtOrAfter(std::string_view name, size_t limit, NameEncoding encoding) {
    size_t size = limit;
    while (size < name.size() && CutName(name, size, encoding).size() != size) ++size;
    return name.substr(0, size);
}

std::u16string_view CutWideName(std::u16string_view name, size_t limit) {
    if (name.size() <= limit) return name;
    return name.substr(0, limit > 0 && IsHighSurrogate(name[limit - 1]) ? limit - 1 : limit);
}

std::u16string_view FirstCharacter(std::u16string_view name) {
    return name.substr(0, !name.empty() && IsHighSurrogate(name.front()) ? 2 : 1);
}

}  // namespace pcl5c
