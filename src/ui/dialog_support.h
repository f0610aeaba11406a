// What both dialogs need: their language, their binding to a window, and the handling of controls.
#pragma once

#include <atomic>
#include <string>

#include "host/host_settings.h"
#include "host/language.h"
#include "platform/dialogs.h"

namespace pcl5c {

// The host's strings, and the room it gets for them.
inline constexpr uint16_t kOkString = 915;
inline constexpr uint16_t kCancelString = 916;
inline constexpr uint32_t kControlTextSize = 400;
inline constexpr uint32_t kTitleSize = 260;

// The job record's language when it overrides the host's.
language::Code DialogLanguage(CHostSettings& settings);

// The templates of one dialog.
struct TemplateSet {
    uint16_t mirrored;
    uint16_t japanese;
    uint16_t korean;
    uint16_t simplifiedChinese;
    uint16_t traditionalChinese;

    uint16_t For(language::Code code, uint16_t otherwise) const;
};

// On the ANSI path the text is converted in the given code page.
void SetLocalizedText(platform::Window window, const std::u16string& text, bool ansi, uint32_t codePage);
// The system draws a title in its own code page.
void SetTitle(platform::Window dialog, const std::u16string& title, bool ansi);

platform::WindowRect ScreenRectToClient(platform::Window dialog, const platform::WindowRect& onScreen);
// To the right and downward, in pixels.
void GrowDlgItem(platform::Window dialog, int id, int dx, int dy);
void ShiftDlgItem(platform::Window dialog, int id, int dx, int dy);
void GrowWindow(platform::Window dialog, int dx, int dy);

// The two halves of a command's wParam.
inline int CommandControl(uintptr_t wParam) { return static_cast<uint16_t>(wParam); }
inline int CommandNotification(uintptr_t wParam) { return static_cast<uint16_t>(wParam >> 16); }

// A dialog procedure has no object. A member of this type makes its owner the process's current dialog,
// and a window is bound to whichever dialog is current at its first message.
template <class Dialog>
class CurrentDialog {
public:
    explicit CurrentDialog(Dialog* owner) : m_owner(owner) { MakeCurrent(); }
    ~CurrentDialog() { s_current.compare_exchange_strong(m_owner, nullptr); }
    CurrentDialog(const CurrentDialog&) = delete;
    CurrentDialog& operator=(const CurrentDialog&) = delete;

    void MakeCurrent() const { s_current = m_owner; }

    // May be null.
    static Dialog* Of(platform::Window window) {
        if (!platform::UserData(window)) platform::SetUserData(window, s_current);
        return static_cast<Dialog*>(platform::UserData(window));
    }

private:
    static inline std::atomic<Dialog*> s_current = nullptr;
    Dialog* m_owner;
};

}  // namespace pcl5c
