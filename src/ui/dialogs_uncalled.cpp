// Services of the dialog classes that neither dialog uses.
#include "ui/black_text_dialog.h"
#include "ui/mailbox_dialog.h"

namespace pcl5c {

using platform::DialogItem;

void CApiPDLDlg::DisableDlgItem(Window dialog, int id) {
    platform::SetEnabled(DialogItem(dialog, id), false);
}

void CApiPDLDlg::EnableDlgItem(Window dialog, int id) { platform::SetEnabled(DialogItem(dialog, id), true); }

void CApiPDLDlg::ShowDlgItem(Window dialog, int id) { platform::SetVisible(DialogItem(dialog, id), true); }

void CApiPDLDlg::HideDlgItem(Window dialog, int id) { platform::SetVisible(DialogItem(dialog, id), false); }

// Widens ANSI text; the private overload for UTF-16 text goes the other way, and the argument's
// type chooses between them.
std::u16string CApiPDLDlg::CopyString(std::string_view text, bool convert) const {
    return CopyStringIn(m_uCodePage, text, convert);
}

// This form and the narrow one below copy without any code page.
std::u16string CApiPDLDlg::CopyStringW(std::u16string_view text) { return std::u16string(text); }

std::string CApiPDLDlg::CopyStringA(std::string_view text) { return std::string(text); }

// Relies on OnInitDialog having filled m_hostHelp; until then its path is empty. Nothing is shown
// for a model without context help.
void PCL5CDLG::ShowHelpAlt(Window control) const {
    CHostSettings* settings = Settings();
    if (settings && ContextHelp(*settings, m_uCodePage).ModelHasContextHelp())
        ContextHelp::Show(m_hostHelp, control, kHelpTopics);
}

// Looks the file up at each call and shows nothing when the host's file name suggests neither
// English nor Japanese. m_pSettings must be set before the call, since it is used without a test.
void CVMBSelectDlg::ShowHelpAlt(Window control) const {
    const ContextHelp help(*m_pSettings, m_uCodePage);
    const auto file = help.OwnFileLikeHosts();
    if (file && help.ModelHasContextHelp()) ContextHelp::Show(*file, control, kHelpTopics);
}

// Opens the host's file whether or not the model claims context help.
void CVMBSelectDlg::ShowHostHelp(Window control) const {
    ContextHelp::Show(ContextHelp(*m_pSettings, m_uCodePage).HostsFile(), control, kHelpTopics);
}

// `point` holds screen coordinates, x in the low half and y in the high one: 0x0014FFF6 is x =
// -10, y = 20. The answer is the control's id on a hit and 0 on a miss, so an id of 0 could not be
// told from a miss.
int CVMBSelectDlg::HitTestDlgItem(int id, uint32_t point, Window dialog) {
    // Screens left of or above the main one have negative coordinates.
    const auto x = static_cast<int16_t>(point);
    const auto y = static_cast<int16_t>(point >> 16);
    const platform::WindowRect rect = platform::ScreenRect(DialogItem(dialog, id));
    // All four edges count as inside, so a point on an edge shared by two controls hits both.
    return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom ? id : 0;
}

std::u16string CVMBSelectDlg::CopyString(std::string_view text, bool convert) const {
    return CopyStringIn(m_uCodePage, text, convert);
}

std::u16string CVMBSelectDlg::CopyStringW(std::u16string_view text) { return CApiPDLDlg::CopyStringW(text); }

std::string CVMBSelectDlg::CopyStringA(std::string_view text) { return CApiPDLDlg::CopyStringA(text); }

}  // namespace pcl5c
