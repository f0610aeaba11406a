// The dialog that picks the virtual mailboxes of a job and stores the choice in the host's private
// record. No class name offers it.
#pragma once

#include <vector>

#include "host/mailboxes.h"
#include "ui/context_help.h"
#include "ui/copy_string.h"
#include "ui/dialog_support.h"
#include "ui/resource_ids.h"

namespace pcl5c {

class CVMBSelectDlg {
public:
    using Window = platform::Window;

    // ui/mailbox_dialog.cpp
    // Answers 1 after OK, 0 after Cancel, and -1 when the dialog cannot be shown.
    int32_t DoModal(Window parent, void* instance, CHostPrint* host);

    // ui/dialogs_uncalled.cpp; the first two need an open dialog
    void ShowHelpAlt(Window control) const;
    void ShowHostHelp(Window control) const;
    // The id when the point, x in the low and y in the high half, lies on the control, else 0.
    static int HitTestDlgItem(int id, uint32_t point, Window dialog);
    std::u16string CopyString(std::string_view text, bool convert = false) const;
    static std::u16string CopyStringW(std::u16string_view text);
    static std::string CopyStringA(std::string_view text);

private:
    static constexpr platform::HelpTopic kHelpTopics[] = {
        {IDC_MAILBOX_LABEL, 628}, {IDC_MAILBOX_LIST, 628}, {IDC_OK, 124}, {IDC_CANCEL, 125}, {0, 0}};

    bool Init(CHostPrint* host);
    // Also chooses the code page.
    uint16_t GetTemplateId();
    static intptr_t PLATFORM_CALL DialogProc(Window dialog, uint32_t message, uintptr_t wParam,
                                             intptr_t lParam);
    void OnInitDialog(Window dialog);
    void OnCommand(Window dialog, uintptr_t wParam);
    void OnDestroy(Window dialog);
    void OnHelp(const HelpMessage& help) const;
    void SetTexts(Window dialog) const;
    void LoadMailboxData();
    void FillList(const platform::ListBox& list) const;
    void ReadSelection(const platform::ListBox& list);
    static void SetMailboxBit(DmPrivate& priv, size_t record);
    std::string CopyString(std::u16string_view text, bool convert = false) const {
        return CopyStringIn(m_uCodePage, text, convert);
    }

    CurrentDialog<CVMBSelectDlg> m_current{this};
    CHostSettings* m_pSettings = nullptr;  // lent while the dialog is open
    std::vector<VmbRecord> m_records;
    uint32_t m_uCodePage = 0;
    bool m_bAnsi = false;
    bool m_bClosed = false;  // by the user
};

}  // namespace pcl5c
