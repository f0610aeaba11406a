// The printer family's companion libraries, which are installed beside the driver.
#pragma once

#include <string_view>

#include "host/lent.h"
#include "platform/library.h"

namespace pcl5c {

// From the host's driver directory and nowhere else. By a bare name, a file in the application's or the
// current folder would run inside the printing process; a path narrowed to ANSI could name another folder.
inline platform::Library LoadCompanion(CHostSettings& settings, std::u16string_view fileName) {
    std::u16string path(TextOrEmpty(settings.GetDriverDirectory()));
    if (path.find_first_of(u"\\/") == std::u16string::npos) return {};
    return platform::Library::Load(path.append(fileName));
}

}  // namespace pcl5c
