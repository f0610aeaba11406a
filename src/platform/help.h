// Pop-up help for the controls of a dialog.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dialogs.h"

namespace pcl5c::platform {

// One row of a table that ends with a row of zeros.
struct HelpTopic {
    int32_t control;
    int32_t context;
};

enum class HelpRequest { kHelpKey, kContextMenu };

// The control that a help message asks about, or null.
Window HelpMessageItem(intptr_t lParam);

void ShowWinHelp(Window control, const std::string& file, HelpRequest request, const HelpTopic* topics);
void ShowHtmlHelp(Window control, const std::string& file, HelpRequest request, const HelpTopic* topics);

}  // namespace pcl5c::platform
