// The fonts that are installed on the system.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pcl5c::platform {

struct InstalledFont {
    std::u16string face;
    bool trueType = false;
};

// The screen's fonts, each face once for every character set that it has. Nothing on failure.
std::optional<std::vector<InstalledFont>> InstalledFonts();

}  // namespace pcl5c::platform
