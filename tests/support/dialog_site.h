// The host's side of the dialogs: a site, the strings, and stored mailboxes.
#pragma once

#include <string>
#include <vector>

#include "devhost/settings.h"
#include "host/dialog_site.h"
#include "host/mailboxes.h"

namespace pcl5c::test {

// Serves the dialogs from one Settings object, which it borrows, so that object must outlive the
// site.
class DialogSite final : public CHostDialogSite {
public:
    explicit DialogSite(devhost::Settings& settings) : m_info(settings) {
        settings.strings.insert({{66, u"Text Options"},
                                 {129, u"Print Text As Black"},
                                 {193, u"Defined Mailboxes:"},
                                 {194, u"Virtual Mailbox Selection"},
                                 {915, u"OK"},
                                 {916, u"Cancel"}});
    }

    CHostSettings* GetSettings() override { return &m_info.settings; }
    CHostSiteInfo* GetSiteInfo() override { return &m_info; }

private:
    // Holds a reference, not a copy, so changes that a test makes later are seen by the dialogs
    // and the other way round.
    struct Info final : CHostSiteInfo {
        explicit Info(devhost::Settings& lent) : settings(lent) {}
        int32_t GetPlatformKind() override { return settings.platformKind; }
        devhost::Settings& settings;
    } m_info;
};

// A name of 32 characters fills its field, without a terminator.
inline void StoreMailboxNames(devhost::Settings& settings, const std::vector<std::u16string>& names) {
    // The count is stored apart from the records; both are written here from the same list so that
    // they agree.
    settings.namedValues["ZuVMBCount"] = devhost::BytesOf(static_cast<uint32_t>(names.size()));
    // Starts from an empty value, so names from an earlier call do not remain in front of the new
    // ones.
    std::string& data = settings.namedValues["ZuVMBData"] = "";
    for (const std::u16string& name : names) {
        VmbRecord record = {{}, "1-3", 1, 0};
        // The copy stops at the size of the field and adds no terminator. A shorter name is ended
        // by the zeros that the record starts with.
        name.copy(record.wszName, std::size(record.wszName));
        data += devhost::BytesOf(record);
    }
}

}  // namespace pcl5c::test
