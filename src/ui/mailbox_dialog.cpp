#include "ui/mailbox_dialog.h"

#include "base/table.h"
#include "diag/trace.h"
#include "platform/code_page.h"

namespace pcl5c {
namespace {

using namespace language;
using platform::DialogItem;
using platform::ListBox;

constexpr uint16_t kLabelString = 193;
constexpr uint16_t kTitleString = 194;
constexpr int kSelectionChanged = 1;
constexpr size_t kLongestAnsiName = 31;

constexpr TemplateSet kTemplates = {IDD_MAILBOX_MIRRORED, IDD_MAILBOX_JAPANESE, IDD_MAILBOX_KOREAN,
                                    IDD_MAILBOX_SIMPLIFIED, IDD_MAILBOX_TRADITIONAL};

constexpr Mapping<Code, uint32_t> kCodePages[] = {
    {kArabic, 1256},
    {kFarsi, 1256},
    {kBulgarian, 1251},
    {kRussian, 1251},
    {kCatalan, 1252},
    {kDanish, 1252},
    {kGerman, 1252},
    {kEnglish, 1252},
    {kSpanish, 1252},
    {kFinnish, 1252},
    {kFrench, 1252},
    {kItalian, 1252},
    {kDutch, 1252},
    {kNorwegian, 1252},
    {kPortuguese, 1252},
    {kSwedish, 1252},
    {kCzech, 1250},
    {kHungarian, 1250},
    {kPolish, 1250},
    {kGreek, 1253},
    {kHebrew, 1255},
    {kJapanese, 932},
    {kKorean, 949},
    {kSlovak, 852},
    {kThai, 874},
    {kTurkish, 1254},
    {kLithuanian, 1257},
    {kVietnamese, 1258},
    {kSimplifiedChinese, 936},
    {kTraditionalChinese, 950},
};

// In pixels, for the languages whose title is long.
constexpr Mapping<Code, int> kExtraWidths[] = {{kGerman, 35}, {kFrench, 90}};

void MakeRoomForTexts(platform::Window dialog, Code code) {
    GrowDlgItem(dialog, IDC_MAILBOX_LABEL, 40, 0);
    if (const auto extra = Lookup(kExtraWidths, code)) {
        GrowWindow(dialog, *extra, 0);
        GrowDlgItem(dialog, IDC_MAILBOX_LIST, *extra, 0);
        ShiftDlgItem(dialog, IDC_OK, (*extra + 1) / 2, 0);
    }
}

}  // namespace

int32_t CVMBSelectDlg::DoModal(Window parent, void* instance, CHostPrint* host) {
    return Guarded("CVMBSelectDlg::DoModal()", -1, [&] {
        if (!Init(host)) {
            DebugPrintf("CVMBSelectDlg::DoModal(): Error - The host lends no settings!\n");
            return -1;
        }
        m_current.MakeCurrent();
        return platform::RunDialog(m_bAnsi, instance, GetTemplateId(), parent, DialogProc);
    });
}

bool CVMBSelectDlg::Init(CHostPrint* host) {
    m_pSettings = host ? host->GetSettings() : nullptr;
    m_bAnsi = m_pSettings && IsAnsiPlatform(*m_pSettings);
    m_bClosed = false;
    m_records.clear();
    return m_pSettings != nullptr;
}

uint16_t CVMBSelectDlg::GetTemplateId() {
    const Code code = DialogLanguage(*m_pSettings);
    m_uCodePage = Lookup(kCodePages, code).value_or(platform::AnsiCodePage());
    return kTemplates.For(code, m_bAnsi ? IDD_MAILBOX_EARLY : IDD_MAILBOX);
}

intptr_t PLATFORM_CALL CVMBSelectDlg::DialogProc(Window dialog, uint32_t message, uintptr_t wParam,
                                                 intptr_t lParam) {
    CVMBSelectDlg* self = CurrentDialog<CVMBSelectDlg>::Of(dialog);
    return self && Guarded("CVMBSelectDlg::DialogProc()", true, [&] {
               switch (message) {
                   case platform::kInitDialogMessage: self->OnInitDialog(dialog); return true;
                   case platform::kCommandMessage: self->OnCommand(dialog, wParam); return true;
                   case platform::kDestroyMessage: self->OnDestroy(dialog); return true;
                   case platform::kHelpMessage:
                   case platform::kContextMenuMessage: self->OnHelp({message, wParam, lParam}); return true;
                   default: return false;
               }
           });
}

void CVMBSelectDlg::OnInitDialog(Window dialog) {
    SetTexts(dialog);
    LoadMailboxData();
    Window listWindow = DialogItem(dialog, IDC_MAILBOX_LIST);
    const ListBox list(listWindow);
    FillList(list);
    list.Select(0);
    platform::GiveFocus(listWindow);
    platform::SetVisible(dialog, true);
    platform::BringToFront(dialog);
    MakeRoomForTexts(dialog, DialogLanguage(*m_pSettings));
}

void CVMBSelectDlg::SetTexts(Window dialog) const {
    constexpr Mapping<int, uint16_t> kTexts[] = {
        {IDC_OK, kOkString}, {IDC_CANCEL, kCancelString}, {IDC_MAILBOX_LABEL, kLabelString}};
    for (const auto [id, stringId] : kTexts) {
        SetLocalizedText(DialogItem(dialog, id), LocalizedString(*m_pSettings, stringId, kControlTextSize),
                         m_bAnsi, m_uCodePage);
    }
    SetTitle(dialog, LocalizedString(*m_pSettings, kTitleString, kTitleSize), m_bAnsi);
}

void CVMBSelectDlg::LoadMailboxData() { m_records = LoadMailboxRecords(*m_pSettings); }

void CVMBSelectDlg::FillList(const ListBox& list) const {
    for (uint32_t index = 0; index < m_records.size(); ++index) {
        std::u16string name(FieldText(m_records[index].wszName));
        if (m_bAnsi) {
            while (CopyString(name).size() > kLongestAnsiName) name.pop_back();
            list.Add(CopyString(name), index);
        } else {
            list.Add(name, index);
        }
    }
}

void CVMBSelectDlg::OnCommand(Window dialog, uintptr_t wParam) {
    const int control = CommandControl(wParam);
    if (control == IDC_OK || control == IDC_CANCEL) {
        // The Cancel button is hidden, so Escape and the close box keep the selection too.
        m_bClosed = true;
        platform::CloseDialog(dialog, control == IDC_OK ? 1 : 0);
    } else if (control == IDC_MAILBOX_LIST && CommandNotification(wParam) == kSelectionChanged) {
        const ListBox list(DialogItem(dialog, IDC_MAILBOX_LIST));
        if (list.SelectedCount() == 0) list.Select(list.Caret());
    }
}

void CVMBSelectDlg::OnDestroy(Window dialog) {
    DmPrivate* priv = m_pSettings->GetDmPrivate();
    if (!m_bClosed || !priv) return;
    ReadSelection(ListBox(DialogItem(dialog, IDC_MAILBOX_LIST)));
    std::ranges::fill(priv->dwMailboxMask, 0);
    priv->bMailboxSelected = 0;
    for (size_t index = 0; index < std::min(m_records.size(), kSelectableMailboxes); ++index) {
        if (m_records[index].bSelected != 0) SetMailboxBit(*priv, index);
    }
}

void CVMBSelectDlg::ReadSelection(const ListBox& list) {
    for (int item = 0; item < list.Count(); ++item) {
        const uint32_t index = list.DataOf(item);
        if (index < m_records.size()) m_records[index].bSelected = list.IsSelected(item) ? 1 : 0;
    }
}

void CVMBSelectDlg::SetMailboxBit(DmPrivate& priv, size_t record) {
    priv.dwMailboxMask[record / 32] |= 1U << (record % 32);
    priv.bMailboxSelected = 1;
}

void CVMBSelectDlg::OnHelp(const HelpMessage& help) const {
    ContextHelp(*m_pSettings, m_uCodePage).Answer(help, kHelpTopics);
}

}  // namespace pcl5c
