#include "platform/help.h"

#include "platform/library.h"
#include "platform/windows/win32.h"

namespace pcl5c::platform {

Window HelpMessageItem(intptr_t lParam) {
    return lParam != 0 ? reinterpret_cast<const HELPINFO*>(lParam)->hItemHandle : nullptr;
}

void ShowWinHelp(Window control, const std::string& file, HelpRequest request, const HelpTopic* topics) {
    const UINT command = request == HelpRequest::kHelpKey ? HELP_WM_HELP : HELP_CONTEXTMENU;
    WinHelpA(static_cast<HWND>(control), file.c_str(), command, reinterpret_cast<ULONG_PTR>(topics));
}

void ShowHtmlHelp(Window control, const std::string& file, HelpRequest request, const HelpTopic* topics) {
    constexpr UINT kPopupForContextMenu = 0x10;
    constexpr UINT kPopupForHelpKey = 0x11;
    // The pop-up outlives the call, so the library is never unloaded.
    static const Library& library = *new Library(Library::LoadSystem("hhctrl.ocx"));
    if (auto* show = library.Find<Window WINAPI(Window, const char*, UINT, const HelpTopic*)>("HtmlHelpA")) {
        show(control, file.c_str(),
             request == HelpRequest::kHelpKey ? kPopupForHelpKey : kPopupForContextMenu, topics);
    }
}

}  // namespace pcl5c::platform
