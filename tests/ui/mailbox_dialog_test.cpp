#include "ui/mailbox_dialog.h"

#include "support/dialog_site.h"
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

using platform::WindowModel;

constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kList = 1008;
constexpr int kLabel = 1009;

struct MailboxDialog : HostTest {
    // Opens the dialog, lets the user act on the list and press a button, and keeps the window as it then is.
    int Show(const std::function<void(WindowModel& list)>& act = {}, int button = kOk) {
        system.dialogs.user = [&](WindowModel& open) {
            if (act) act(open.controls[kList]);
            open.Send(platform::kCommandMessage, 0x10000 | kList);
            open.Send(platform::kCommandMessage, button);
            window = open;
        };
        return dialog.DoModal(nullptr, nullptr, &host);
    }

    std::u16string Listed() {
        std::u16string names;
        for (const auto& item : window.controls[kList].items) names += item.text + u'|';
        return names;
    }

    DialogSite site{settings};
    CVMBSelectDlg dialog;
    WindowModel window;
};

TEST_F(MailboxDialog, StoresRecordsNotRowsAndCancelStoresToo) {
    StoreMailboxNames(settings, {u"C", u"A", u"B"});
    priv.dwMailboxMask[7] = 1;
    EXPECT_EQ(Show(), 1);
    EXPECT_EQ(Listed(), u"A|B|C|");
    EXPECT_EQ(window.text + window.controls[kLabel].text, u"Virtual Mailbox SelectionDefined Mailboxes:");
    EXPECT_EQ(std::tuple(priv.dwMailboxMask[0], priv.dwMailboxMask[7], priv.bMailboxSelected),
              std::tuple(0b010U, 0U, 1));

    EXPECT_EQ(Show([](WindowModel& list) { list.items[2].selected = true; }, kCancel), 0);
    EXPECT_EQ(priv.dwMailboxMask[0], 0b011U);

    Show([](WindowModel& list) {
        list.items[0].selected = false;
        list.caret = 1;
    });
    EXPECT_EQ(priv.dwMailboxMask[0], 0b100U) << "an empty selection falls back to the caret";

    settings.namedValues.clear();
    Show();
    EXPECT_EQ(std::tuple(priv.dwMailboxMask[0], priv.bMailboxSelected), std::tuple(0U, 0));
}

TEST_F(MailboxDialog, JoinsBothValuesAndTakesNoMoreThanTheCount) {
    const std::u16string full(32, u'x');
    StoreMailboxNames(settings, {full, u"y", u"z"});
    std::string& first = settings.namedValues["ZuVMBData"];
    settings.namedValues["ZuVMBData2"] = first.substr(99);
    first.resize(99);
    settings.namedValues["ZuVMBCount"] = devhost::BytesOf(2U);
    Show();
    EXPECT_EQ(Listed(), full + u"|y|");

    settings.namedValues["ZuVMBCount"] = devhost::BytesOf(0xFFFFFFFFU);
    Show();
    EXPECT_EQ(Listed(), full + u"|y|z|");
}

TEST_F(MailboxDialog, ARecordBeyondTheMaskSetsNoBit) {
    std::vector<std::u16string> names(300, u"b");
    names[256] = u"a";
    StoreMailboxNames(settings, names);
    const std::string before = devhost::BytesOf(priv);
    Show();
    EXPECT_EQ(devhost::BytesOf(priv), before);
}

TEST_F(MailboxDialog, TemplateCodePageAndWidthFollowTheLanguage) {
    const struct {
        uint16_t language;
        bool ansi;
        uint16_t templateId;
        std::u16string name, listed;
        int wider, okShift;
    } cases[] = {
        {9, false, 130, u"€", u"€", 0, 0},      {7, true, 129, u"€", u"\u0080", 35, 18},
        {12, false, 130, u"a", u"a", 90, 45},   {27, true, 129, u"č", u"\u009F", 0, 0},
        {13, true, 128, u"א", u"\u00E0", 0, 0}, {17, true, 124, std::u16string(20, u'亜'), {}, 0, 0},
    };
    for (auto c : cases) {
        // Of two-byte characters, 15 fit.
        while (c.language == 17 && c.listed.size() < 30) c.listed += u"\u0088\u009F";
        SCOPED_TRACE(c.language);
        settings.uiLanguage = c.language;
        settings.platformKind = c.ansi ? 3 : 2;
        StoreMailboxNames(settings, {c.name});
        Show();
        EXPECT_EQ(window.templateId, c.templateId);
        EXPECT_EQ(Listed(), c.listed + u'|');
        EXPECT_EQ(std::tuple(window.rect.right, window.controls[kList].rect.right,
                             window.controls[kOk].rect.left, window.controls[kLabel].rect.right),
                  std::tuple(100 + c.wider, 100 + c.wider, c.okShift, 140));
    }
}

TEST_F(MailboxDialog, OffersTheHostsHelpAndAHitTestThatIncludesTheEdges) {
    settings.helpFileName = u"corej.chm";
    model.dwModelCaps2.contextHelp = 1;
    Show([&](WindowModel& list) {
        dialog.ShowHelpAlt(&list);
        dialog.ShowHostHelp(&list);
    });
    const auto& calls = system.dialogs.helpCalls;
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[0].file, "C:\\Drivers\\ZVWTJP86.HLP");
    EXPECT_EQ(calls[1].file, "C:\\Drivers\\corej.chm::/context.txt");
    EXPECT_EQ(calls[1].contexts, (std::map<int, int>{{1009, 628}, {1008, 628}, {1, 124}, {2, 125}}));

    EXPECT_EQ(CVMBSelectDlg::HitTestDlgItem(kList, 20 << 16 | 100, &window), kList);
    EXPECT_EQ(CVMBSelectDlg::HitTestDlgItem(kList, 21 << 16 | 100, &window), 0);
    EXPECT_EQ(dialog.DoModal(nullptr, nullptr, nullptr), -1);
}

}  // namespace
}  // namespace pcl5c::test
