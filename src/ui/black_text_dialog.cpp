/*
 * Shows a modal dialog with one check box and carries its state from the job record to the screen
 * and back. DoModal ties the object to the coming window and starts the platform's dialog loop;
 * DialogProc then finds the object again and passes each handled message to a member. OnInitDialog
 * reads the record into m_bChecked, OnCommand changes members only, and OnDestroy writes the
 * record if m_bAccepted is set.
 */
#include "ui/black_text_dialog.h"

#include "diag/trace.h"
#include "platform/version.h"

namespace pcl5c {
namespace {

constexpr uint16_t kTitleString = 66;
constexpr uint16_t kCheckBoxString = 129;

// The values are positional, so they must keep the field order of TemplateSet.
constexpr TemplateSet kTemplates = {IDD_BLACK_TEXT_MIRRORED, IDD_BLACK_TEXT_JAPANESE, IDD_BLACK_TEXT_KOREAN,
                                    IDD_BLACK_TEXT_SIMPLIFIED, IDD_BLACK_TEXT_TRADITIONAL};

}  // namespace

int32_t PCL5CDLG::DoModal(Window parent, void* instance, uint32_t, CHostDialogSite* site) {
    return Guarded("PCL5CDLG::DoModal()", -1, [&] {
        if (!Init(instance, site)) {
            DebugPrintf("PCL5CDLG::DoModal(): Error - The host lends no settings!\n");
            return -1;
        }
        // The window is bound to whichever object is current at its first message. Another
        // PCL5CDLG built since this one would have taken that place, so this must come before
        // RunDialog.
        m_current.MakeCurrent();
        // The object can be shown again, and an earlier OK must not make a later Cancel store the
        // box.
        m_bAccepted = false;
        return platform::RunDialog(m_bAnsi, m_hInstance, GetTemplateId(*Settings()), parent, DialogProc);
    });
}

uint16_t PCL5CDLG::GetTemplateId(CHostSettings& settings) {
    // The system version matters only to languages without a template of their own; a
    // right-to-left language gets the mirrored one on either.
    return kTemplates.For(DialogLanguage(settings),
                          IsWin2000OrLater() ? IDD_BLACK_TEXT : IDD_BLACK_TEXT_EARLY);
}

bool PCL5CDLG::IsWin2000OrLater() { return platform::Version().IsAtLeast(5, 0); }

intptr_t PLATFORM_CALL PCL5CDLG::DialogProc(Window dialog, uint32_t message, uintptr_t wParam,
                                            intptr_t lParam) {
    PCL5CDLG* self = CurrentDialog<PCL5CDLG>::Of(dialog);
    if (!self) return 0;
    switch (message) {
        case platform::kInitDialogMessage: self->OnInitDialog(dialog, wParam, lParam); return 0;
        case platform::kCommandMessage: self->OnCommand(dialog, wParam, lParam); return 0;
        case platform::kDestroyMessage: self->OnDestroy(dialog, wParam, lParam); return 0;
        case platform::kHelpMessage:
        // Reported as handled even when OnHelp finds nothing to show.
        case platform::kContextMenuMessage: self->OnHelp({message, wParam, lParam}); return 1;
        default: return 0;
    }
}

int32_t PCL5CDLG::OnInitDialog(Window dialog, uintptr_t, intptr_t) {
    return Guarded("PCL5CDLG::OnInitDialog()", 0, [&] {
        CHostSettings* settings = Settings();
        if (!settings) return 0;
        // The state comes first: whatever fails later, OK stores what the box shows.
        LoadState(*settings);
        platform::SetChecked(platform::DialogItem(dialog, IDC_BLACK_TEXT), m_bChecked);
        SetFonts(*settings, dialog);
        // The box and the texts are already set here; only the help lookup and the explicit
        // showing are skipped.
        if (!settings->GetMdBase()) return 0;
        const ContextHelp help(*settings, m_uCodePage);
        m_hostHelp = help.OwnFileLikeHosts().value_or(help.HostsFile());
        platform::SetVisible(dialog, true);
        return 1;
    });
}

void PCL5CDLG::SetFonts(CHostSettings& settings, Window dialog) {
    constexpr ControlText kTexts[] = {
        {IDC_OK, kOkString}, {IDC_CANCEL, kCancelString}, {IDC_BLACK_TEXT, kCheckBoxString}};
    SetDialogFont(settings, dialog, kTexts, kTitleString);
}

void PCL5CDLG::LoadState(CHostSettings& settings) {
    const JobOption* job = settings.GetJobOption();
    // Without a job record the box starts cleared.
    m_bChecked = job && job->wTextOpt.textAsBlack;
}

int32_t PCL5CDLG::OnCommand(Window dialog, uintptr_t wParam, intptr_t) {
    const int control = CommandControl(wParam);
    // The control is not read back at closing, so this member has to start out equal to what the
    // box shows.
    if (control == IDC_BLACK_TEXT) m_bChecked = !m_bChecked;
    if (control == IDC_OK || control == IDC_CANCEL) {
        // Set before the dialog closes, because OnDestroy decides by it whether to store.
        m_bAccepted = control == IDC_OK;
        platform::CloseDialog(dialog, m_bAccepted ? 1 : 0);
    }
    return 1;
}

int32_t PCL5CDLG::OnDestroy(Window, uintptr_t, intptr_t) {
    Guarded("PCL5CDLG::OnDestroy()", [&] {
        // After Cancel this stays null and the record is left untouched.
        CHostSettings* settings = m_bAccepted ? Settings() : nullptr;
        JobOption* job = settings ? settings->GetJobOption() : nullptr;
        if (!job) return;
        // Both bits must change together, although LoadState reads only this first one.
        job->wTextOpt.textAsBlack = m_bChecked;
        job->dwTextOpt.textAsBlack = m_bChecked;
    });
    return 0;
}

void PCL5CDLG::OnHelp(const HelpMessage& help) const {
    Guarded("PCL5CDLG::OnHelp()", [&] {
        if (CHostSettings* settings = Settings())
            ContextHelp(*settings, m_uCodePage).Answer(help, kHelpTopics);
    });
}

}  // namespace pcl5c
