// The dialogs as real windows, from the templates in the DLL.
#include <gtest/gtest.h>

#include <functional>

#include "devhost/print_job.h"
#include "support/dialog_site.h"
#include "ui/dialog_base.h"
#include "ui/mailbox_dialog.h"
#include "windows/dll.h"

namespace pcl5c::test {
namespace {

constexpr int kList = 1008;
constexpr int kCheckBox = 1523;

// Has the next modal loop hand its dialog to the user.
void WhenOpen(std::function<void(HWND)> user) {
    static std::function<void(HWND)> waiting;
    waiting = std::move(user);
    SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR timer, DWORD) WINAPI {
        HWND dialog = FindWindowA("#32770", nullptr);
        if (!dialog) return;
        KillTimer(nullptr, timer);
        waiting(dialog);
    });
}

void Click(HWND dialog, int id) { SendDlgItemMessageA(dialog, id, BM_CLICK, 0, 0); }

std::u16string TextOf(HWND window) {
    char16_t text[100] = {};
    GetWindowTextW(window, platform::AsWchar(text), std::size(text));
    return text;
}

struct RealDialogs : ::testing::Test {
    devhost::Host host;
    devhost::Settings& settings = host.settings;
    DialogSite site{settings};
};

TEST_F(RealDialogs, TheDllHasEveryTemplateInItsLanguage) {
    const std::pair<int, int> templates[] = {{102, 1033}, {103, 1041}, {104, 1042}, {105, 2052}, {106, 1028},
                                             {107, 1033}, {108, 1033}, {124, 1041}, {125, 1042}, {126, 2052},
                                             {127, 1028}, {128, 1033}, {129, 1033}, {130, 1033}};
    for (const auto& [id, language] : templates) {
        LONG_PTR found = 0;
        const auto note = [](HMODULE, LPCSTR, LPCSTR, WORD code, LONG_PTR place)
                              WINAPI -> BOOL { return *reinterpret_cast<LONG_PTR*>(place) += code; };
        EnumResourceLanguagesA(Dll(), RT_DIALOG, MAKEINTRESOURCEA(id), note,
                               reinterpret_cast<LONG_PTR>(&found));
        EXPECT_EQ(found, language) << id;
        HWND dialog = CreateDialogParamW(Dll(), MAKEINTRESOURCEW(id), nullptr, nullptr, 0);
        ASSERT_TRUE(dialog) << id;
        const bool cancelShows = (GetWindowLongA(GetDlgItem(dialog, IDCANCEL), GWL_STYLE) & WS_VISIBLE) != 0;
        EXPECT_EQ(cancelShows, id < 124) << id;
        DestroyWindow(dialog);
    }
}

TEST_F(RealDialogs, TheCheckBoxIsStoredByOkAndNotByCancel) {
    const auto dialog = devhost::CreateObject<CApiPDLDlg>(DllGetClass(), "PDLDLG");
    const struct {
        int32_t platformKind;
        uint16_t language;
        int button;
        bool opensChecked, stored;
    } showings[] = {
        {2, 0x0409, IDOK, false, true}, {3, 0x0407, IDCANCEL, true, true}, {2, 0x0411, IDOK, true, false}};
    for (const auto& showing : showings) {
        settings.platformKind = showing.platformKind;
        settings.uiLanguage = showing.language;
        WhenOpen([&](HWND window) {
            EXPECT_EQ(TextOf(window) + TextOf(GetDlgItem(window, IDCANCEL)), u"Text OptionsCancel");
            EXPECT_EQ(IsWindowUnicode(window) != 0, showing.platformKind != 3);
            EXPECT_EQ(IsDlgButtonChecked(window, kCheckBox) != 0, showing.opensChecked);
            Click(window, kCheckBox);
            Click(window, showing.button);
        });
        EXPECT_EQ(dialog->DoModal(nullptr, Dll(), 0, &site), showing.button == IDOK ? 1 : 0);
        EXPECT_EQ(settings.job.wTextOpt.textAsBlack != 0, showing.stored);
        EXPECT_EQ(settings.job.dwTextOpt.textAsBlack != 0, showing.stored);
    }
}

TEST_F(RealDialogs, TheSortedMailboxListStoresRecordsWithEitherButton) {
    StoreMailboxNames(settings, {u"Sales", u"Accounts", u"Research"});
    CVMBSelectDlg dialog;
    WhenOpen([](HWND window) {
        SendDlgItemMessageA(window, kList, LB_SETSEL, TRUE, 2);
        Click(window, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(nullptr, Dll(), &host), 1);
    EXPECT_EQ(settings.priv.dwMailboxMask[0], 0b011U);

    settings.platformKind = 3;
    WhenOpen([](HWND window) {
        SendDlgItemMessageA(window, kList, LB_SETSEL, FALSE, 0);
        SendDlgItemMessageA(window, kList, LB_SETCARETINDEX, 1, FALSE);
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(kList, LBN_SELCHANGE), 0);
        SendMessageA(window, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(dialog.DoModal(nullptr, Dll(), &host), 0);
    EXPECT_EQ(settings.priv.dwMailboxMask[0], 0b100U);
}

}  // namespace
}  // namespace pcl5c::test
