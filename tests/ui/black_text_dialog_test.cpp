#include "ui/black_text_dialog.h"

#include <filesystem>
#include <fstream>

#include "support/dialog_site.h"
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

using platform::FontModel;
using platform::WindowModel;

constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kCheckBox = 1523;

struct BlackTextDialog : HostTest {
    // Opens the dialog, sends the commands, and keeps the window as it then is.
    int Show(std::vector<int> commands = {kCancel}) {
        system.dialogs.user = [&](WindowModel& open) {
            for (const int control : commands) open.Send(platform::kCommandMessage, control);
            window = open;
        };
        return dialog->DoModal(nullptr, nullptr, 0, &site);
    }

    void Renew() { dialog = devhost::CreateObject<CApiPDLDlg>(GetClass, "PDLDLG"); }
    auto StoredWords() const {
        return std::pair<uint32_t, uint32_t>(RawWord(jobOption.wTextOpt), RawWord(jobOption.dwTextOpt));
    }

    DialogSite site{settings};
    devhost::ModulePtr<CApiPDLDlg> dialog = devhost::CreateObject<CApiPDLDlg>(GetClass, "pdldlg");
    WindowModel window;
};

TEST_F(BlackTextDialog, OnlyOkStoresTheCheckBoxAndOnlyItsTwoBits) {
    jobOption.wTextOpt = std::bit_cast<TextOptions16>(uint16_t{0xFFFF});
    jobOption.dwTextOpt = std::bit_cast<TextOptions32>(0xF0U);
    EXPECT_EQ(Show({kCheckBox, kCancel}), 0);
    EXPECT_TRUE(window.controls[kCheckBox].checked);
    EXPECT_EQ(StoredWords(), std::pair(0xFFFFU, 0xF0U));

    EXPECT_EQ(Show({kCheckBox, kCheckBox, kOk}), 1);
    EXPECT_EQ(StoredWords(), std::pair(0xFFFFU, 0xF2U));

    Show({kCheckBox});  // its parent is destroyed: the OK of the last showing does not count
    EXPECT_EQ(StoredWords(), std::pair(0xFFFFU, 0xF2U));

    settings.withheld = {&model};
    Show({kCheckBox, kOk});
    EXPECT_EQ(StoredWords(), std::pair(0xFFF7U, 0xF0U));
}

TEST_F(BlackTextDialog, TemplateAndFontFollowTheLanguageTheSystemAndThePath) {
    settings.strings[1885] = u"Native";
    const struct {
        uint16_t language;
        uint32_t major;
        bool ansi;
        uint16_t templateId;
        std::optional<FontModel> font;
    } cases[] = {
        {0x0409, 6, false, 107, FontModel{-11, 1, u"Segoe UI"}},
        {0x040C, 6, false, 107, FontModel{-11, 1, u"Segoe UI"}},
        {0x0C0C, 6, false, 107, FontModel{-11, 1, u"Microsoft Sans Serif"}},
        {0x0816, 6, false, 107, FontModel{-11, 1, u"Microsoft Sans Serif"}},
        {0x0409, 5, false, 107, FontModel{-11, 1, u"Microsoft Sans Serif"}},
        {0x0429, 6, false, 108, FontModel{-11, 1, u"Microsoft Sans Serif"}},
        {0x0411, 6, false, 103, FontModel{-12, 128, u"Ms UI Gothic"}},
        {0x0412, 6, false, 104, FontModel{-12, 129, u"Gulim"}},
        {0x00C0, 6, false, 105, FontModel{-12, 134, u"Simsun"}},
        {0x00C1, 6, false, 106, FontModel{-12, 136, u"PMingliu"}},
        {0x0411, 4, true, 103, FontModel{-12, 128, u"Native"}},
        {0x0405, 4, true, 102, FontModel{-11, 1, u"Sans Serif"}},
        {0x0407, 4, true, 102, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        settings.uiLanguage = c.language;
        settings.platformKind = c.ansi ? 3 : 2;
        system.version.major = c.major;
        Renew();
        Show();
        EXPECT_EQ(std::pair(window.templateId, window.ansi), std::pair(c.templateId, c.ansi));
        EXPECT_EQ(window.controls[kOk].font, c.font);
        EXPECT_EQ(window.controls[kCheckBox].rect.bottom, c.font && c.font->height == -12 ? 22 : 20);
    }
}

TEST_F(BlackTextDialog, TheJobRecordOverridesTheLanguageButNotTheTestForTheNewFace) {
    jobOption.bLanguageOverride = 2;
    jobOption.dwLanguage = 0x0C0C;
    Show();
    EXPECT_EQ(window.controls[kOk].font->face, u"Segoe UI");
    jobOption.dwLanguage = 17;
    Show();
    EXPECT_EQ(window.templateId, 103);
}

TEST_F(BlackTextDialog, ShowsTheHostsTextsWideOrConverted) {
    settings.strings[66] = settings.strings[129] = u"€";
    Show();
    EXPECT_EQ(window.text + window.controls[kCheckBox].text + window.controls[kOk].text +
                  window.controls[kCancel].text,
              u"€€OKCancel");
    // In a western code page the controls get low bytes, but the title is converted.
    settings.platformKind = 3;
    Show();
    EXPECT_EQ(window.text + window.controls[kCheckBox].text, u"\u0080\u00AC");
}

TEST_F(BlackTextDialog, ReleasesItsFontAndIsNotCurrentOnceDestroyed) {
    Show();
    Show();
    EXPECT_EQ(system.dialogs.liveFonts, 1);
    dialog.reset();
    EXPECT_EQ(system.dialogs.liveFonts, 0);
    window.userData = nullptr;
    EXPECT_EQ(window.Send(platform::kContextMenuMessage, 1), 0);
}

TEST_F(BlackTextDialog, WithoutASiteItOpensNothing) {
    system.dialogs.user = [](WindowModel&) { ADD_FAILURE(); };
    EXPECT_EQ(dialog->DoModal(nullptr, nullptr, 0, nullptr), -1);
    EXPECT_EQ(dialog->OnInitDialog(nullptr, 0, 0), 0);
    EXPECT_EQ(dialog->OnCommand(nullptr, kOk, 0), 1);
    EXPECT_EQ(dialog->OnDestroy(nullptr, 0, 0), 0);
}

TEST_F(BlackTextDialog, HelpComesFromTheLanguagesFileOrElseTheEnglishOne) {
    const std::string directory = "dialog_help/" + std::string(200, 'a') + '/' + std::string(200, 'b') + '/';
    std::filesystem::remove_all("dialog_help");
    std::filesystem::create_directories(directory);
    settings.driverDirectory = Widen(directory);
    settings.uiLanguage = 0x0405;
    auto& calls = system.dialogs.helpCalls;
    const auto askedFiles = [&] {
        calls.clear();
        system.dialogs.user = [](WindowModel& open) {
            EXPECT_EQ(open.Send(platform::kHelpMessage, 0, 7), 1);
            open.Send(platform::kContextMenuMessage, 8);
            open.Send(platform::kContextMenuMessage, 0);
        };
        dialog->DoModal(nullptr, nullptr, 0, &site);
        std::string files;
        for (const auto& call : calls)
            files += call.file.substr(directory.size()) +
                     (call.request == platform::HelpRequest::kHelpKey ? " key " : " menu");
        return files;
    };

    EXPECT_EQ(askedFiles(), "");
    std::ofstream(directory + "ZVWTEN86.HLP").flush();
    EXPECT_EQ(askedFiles(), "ZVWTEN86.HLP key ZVWTEN86.HLP menu");
    std::ofstream(directory + "ZVWTCZ86.HLP").flush();
    settings.platformKind = 3;
    ASSERT_EQ(askedFiles(), "ZVWTCZ86.HLP menu");
    EXPECT_EQ(calls[0].contexts, (std::map<int, int>{{1523, 825}, {1277, -1}, {1, 124}, {2, 125}}));
    std::filesystem::remove_all("dialog_help");
}

TEST_F(BlackTextDialog, TheAlternativeHelpFollowsTheHostsFileName) {
    const auto& own = static_cast<PCL5CDLG&>(*dialog);
    Show();
    own.ShowHelpAlt(nullptr);
    EXPECT_TRUE(system.dialogs.helpCalls.empty());

    model.dwModelCaps2.contextHelp = 1;
    const std::tuple<std::u16string, std::string, bool> cases[] = {
        {u"core_en.chm", "ZVWTEN86.HLP", false},
        {u"corej.hlp", "ZVWTJP86.HLP", false},
        {u"core.hlp", "core.hlp", false},
        {u"core.CHM", "core.CHM::/context.txt", true}};
    for (const auto& [name, file, html] : cases) {
        settings.helpFileName = name;
        Show();
        own.ShowHelpAlt(nullptr);
        EXPECT_EQ(system.dialogs.helpCalls.back().file, "C:\\Drivers\\" + file);
        EXPECT_EQ(system.dialogs.helpCalls.back().html, html);
    }
}

}  // namespace
}  // namespace pcl5c::test
