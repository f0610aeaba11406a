// Finds the help files in the driver's directory and answers a dialog's help messages from them.
#pragma once

#include <optional>
#include <string>

#include "host/host_settings.h"
#include "platform/help.h"

namespace pcl5c {

// A help-key or context-menu message as the dialog procedure got it.
struct HelpMessage {
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
};

// The help that the host's own help file name points to.
struct HostHelp {
    std::string path;
    bool html = false;
};

class ContextHelp {
public:
    // Paths are narrowed in the dialog's code page.
    ContextHelp(CHostSettings& settings, uint32_t codePage) : m_settings(settings), m_codePage(codePage) {}

    // From the file of the interface language, else from the English one.
    void Answer(const HelpMessage& help, const platform::HelpTopic* topics) const;

    // The English or Japanese file, when the host's help file name says that it is either.
    std::optional<HostHelp> OwnFileLikeHosts() const;
    HostHelp HostsFile() const;
    bool ModelHasContextHelp() const;
    static void Show(const HostHelp& help, platform::Window control, const platform::HelpTopic* topics);

private:
    std::string InDriverDirectory(std::string_view file) const;
    std::u16string_view HostsFileName() const;

    CHostSettings& m_settings;
    uint32_t m_codePage;
};

}  // namespace pcl5c
