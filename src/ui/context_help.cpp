/*
 * Opens help for a dialog's controls from files in the driver's directory. Answer picks the file
 * by interface language and tries the English one second. OwnFileLikeHosts and HostsFile start
 * from the host's help file name instead, and their result goes to Show, which picks the viewer by
 * its html flag.
 */
#include "ui/context_help.h"

#include "base/table.h"
#include "host/lent.h"
#include "platform/files.h"
#include "ui/copy_string.h"
#include "ui/dialog_support.h"

namespace pcl5c {
namespace {

using platform::HelpRequest;

constexpr std::string_view kEnglishFile = "ZVWTEN86.HLP";
constexpr std::string_view kJapaneseFile = "ZVWTJP86.HLP";

constexpr Mapping<language::Code, std::string_view> kHelpFiles[] = {
    {language::kCzech, "ZVWTCZ86.HLP"},
    {language::kGerman, "ZVWTDE86.HLP"},
    {language::kEnglish, kEnglishFile},
    {language::kSpanish, "ZVWTSP86.HLP"},
    {language::kFrench, "ZVWTFR86.HLP"},
    {language::kItalian, "ZVWTIT86.HLP"},
    {language::kJapanese, kJapaneseFile},
    {language::kPolish, "ZVWTPL86.HLP"},
    {language::kPortuguese, "ZVWTPT86.HLP"},
    {language::kRussian, "ZVWTRU86.HLP"},
    {language::kSimplifiedChinese, "ZVWTCS86.HLP"},
    {language::kTraditionalChinese, "ZVWTCT86.HLP"},
};

}  // namespace

void ContextHelp::Answer(const HelpMessage& help, const platform::HelpTopic* topics) const {
    const bool helpKey = help.message == platform::kHelpMessage;
    // Only the help key is ignored on the ANSI platform; context-menu messages are still answered.
    if (helpKey && IsAnsiPlatform(m_settings)) return;
    platform::Window control =
        helpKey ? platform::HelpMessageItem(help.lParam) : reinterpret_cast<platform::Window>(help.wParam);
    if (!control) return;

    // A language without a row, such as Korean, gets the English file in both places. If neither
    // file can be read, the loop ends and nothing is shown.
    for (const std::string_view file :
         {Lookup(kHelpFiles, DialogLanguage(m_settings)).value_or(kEnglishFile), kEnglishFile}) {
        const std::string path = InDriverDirectory(file);
        if (!platform::CanReadFile(path)) continue;
        platform::ShowWinHelp(control, path, helpKey ? HelpRequest::kHelpKey : HelpRequest::kContextMenu,
                              topics);
        return;
    }
}

std::optional<HostHelp> ContextHelp::OwnFileLikeHosts() const {
    // The letters may stand anywhere in the name, and EN is tested first: "ajen.hlp" contains both
    // and gives the English file.
    if (ContainsIgnoringCase(HostsFileName(), u"EN")) return HostHelp{InDriverDirectory(kEnglishFile)};
    if (ContainsIgnoringCase(HostsFileName(), u"J")) return HostHelp{InDriverDirectory(kJapaneseFile)};
    return std::nullopt;
}

HostHelp ContextHelp::HostsFile() const {
    const std::string path = InDriverDirectory(CopyStringIn(m_codePage, HostsFileName()));
    // The suffix addresses a text file inside the compiled help: "x.chm" becomes
    // "x.chm::/context.txt". The flag makes Show use the HTML viewer.
    if (path.ends_with("CHM") || path.ends_with("chm")) return {path + "::/" + "context.txt", true};
    return {path};
}

bool ContextHelp::ModelHasContextHelp() const {
    const MdBase* model = m_settings.GetMdBase();
    return model && model->dwModelCaps2.contextHelp;
}

void ContextHelp::Show(const HostHelp& help, platform::Window control, const platform::HelpTopic* topics) {
    (help.html ? platform::ShowHtmlHelp : platform::ShowWinHelp)(control, help.path,
                                                                 HelpRequest::kContextMenu, topics);
}

std::string ContextHelp::InDriverDirectory(std::string_view file) const {
    // No separator is added, so the directory text has to end with one.
    return CopyStringIn(m_codePage, TextOrEmpty(m_settings.GetDriverDirectory())).append(file);
}

std::u16string_view ContextHelp::HostsFileName() const {
    return BoundedText(m_settings.GetHelpFileName(), 31);
}

}  // namespace pcl5c
