// The "Print Text As Black" dialog. Its one check box lives in two bits of the host's job record, which
// are written only when the user leaves with OK.
#pragma once

#include "ui/context_help.h"
#include "ui/dialog_base.h"
#include "ui/dialog_support.h"
#include "ui/resource_ids.h"

namespace pcl5c {

class PCL5CDLG final : public CApiPDLDlg {
public:
    // ui/black_text_dialog.cpp
    void* Destroy(uint32_t flags) override { return DestroyObject(this, flags); }
    int32_t OnCommand(Window dialog, uintptr_t wParam, intptr_t lParam) override;
    int32_t OnInitDialog(Window dialog, uintptr_t wParam, intptr_t lParam) override;
    int32_t OnDestroy(Window dialog, uintptr_t wParam, intptr_t lParam) override;
    int32_t DoModal(Window parent, void* instance, uint32_t hostValue, CHostDialogSite* site) override;

    // ui/dialogs_uncalled.cpp
    void ShowHelpAlt(Window control) const;

private:
    static constexpr platform::HelpTopic kHelpTopics[] = {
        {IDC_BLACK_TEXT, 825}, {IDC_BLACK_TEXT_GROUP, -1}, {IDC_OK, 124}, {IDC_CANCEL, 125}, {0, 0}};

    static intptr_t PLATFORM_CALL DialogProc(Window dialog, uint32_t message, uintptr_t wParam,
                                             intptr_t lParam);
    static uint16_t GetTemplateId(CHostSettings& settings);
    static bool IsWin2000OrLater();
    void SetFonts(CHostSettings& settings, Window dialog);
    void LoadState(CHostSettings& settings);
    void OnHelp(const HelpMessage& help) const;

    CurrentDialog<PCL5CDLG> m_current{this};
    bool m_bAccepted = false;
    bool m_bChecked = false;
    HostHelp m_hostHelp;
};

}  // namespace pcl5c
