/*
 * Hands out the font list, or its absence, from the system model.
 */
#include "platform/font_list.h"

#include "platform/portable/system_model.h"

namespace pcl5c::platform {

std::optional<std::vector<InstalledFont>> InstalledFonts() { return System().installedFonts; }

}  // namespace pcl5c::platform
