/*
 * Settles a dialog's language and template, and changes the texts and edges of its windows.
 * Controls are measured on the screen, converted to the dialog's client area and placed again with
 * an offset for each edge. Texts go out as UTF-16, or are narrowed first on the ANSI path.
 */
#include "ui/dialog_support.h"

#include "platform/code_page.h"
#include "ui/copy_string.h"

namespace pcl5c {
namespace {

using platform::Window;
using platform::WindowRect;

WindowRect operator+(const WindowRect& a, const WindowRect& b) {
    return {a.left + b.left, a.top + b.top, a.right + b.right, a.bottom + b.bottom};
}

// Growing by (0, 2) turns the edges {10, 10, 60, 24} into {10, 10, 60, 26}; shifting by (5, 0)
// gives {15, 10, 65, 24}. A child window is placed relative to its parent, hence the conversion.
void MoveEdges(Window dialog, int id, const WindowRect& by) {
    Window control = platform::DialogItem(dialog, id);
    platform::Place(control, ScreenRectToClient(dialog, platform::ScreenRect(control)) + by);
}

}  // namespace

language::Code DialogLanguage(CHostSettings& settings) {
    const JobOption* job = settings.GetJobOption();
    // A language in the job record counts only while the override flag is set.
    return language::CodeOf(job && job->bLanguageOverride != 0 ? job->dwLanguage : settings.GetUiLanguage());
}

uint16_t TemplateSet::For(language::Code code, uint16_t otherwise) const {
    switch (code) {
        case language::kJapanese: return japanese;
        case language::kKorean: return korean;
        case language::kSimplifiedChinese: return simplifiedChinese;
        case language::kTraditionalChinese: return traditionalChinese;
        default: return language::ReadsRightToLeft(code) ? mirrored : otherwise;
    }
}

void SetLocalizedText(Window window, const std::u16string& text, bool ansi, uint32_t codePage) {
    if (ansi) {
        platform::SetText(window, CopyStringIn(codePage, text));
    } else {
        platform::SetText(window, text);
    }
}

void SetTitle(Window dialog, const std::u16string& title, bool ansi) {
    // A dialog's own code page can be 0, which would mean a plain copy, so the real ANSI code page
    // is passed.
    SetLocalizedText(dialog, title, ansi, platform::AnsiCodePage());
}

WindowRect ScreenRectToClient(Window dialog, const WindowRect& onScreen) {
    const auto [left, top] = platform::ToClient(dialog, {onScreen.left, onScreen.top});
    const auto [right, bottom] = platform::ToClient(dialog, {onScreen.right, onScreen.bottom});
    return {left, top, right, bottom};
}

void GrowDlgItem(Window dialog, int id, int dx, int dy) { MoveEdges(dialog, id, {0, 0, dx, dy}); }

void ShiftDlgItem(Window dialog, int id, int dx, int dy) { MoveEdges(dialog, id, {dx, dy, dx, dy}); }

void GrowWindow(Window dialog, int dx, int dy) {
    // The dialog itself is placed in screen coordinates, so nothing is converted here.
    platform::Place(dialog, platform::ScreenRect(dialog) + WindowRect{0, 0, dx, dy});
}

}  // namespace pcl5c
