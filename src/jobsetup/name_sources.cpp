#include "jobsetup/name_sources.h"

#include "jobsetup/pdl_init.h"
#include "platform/version.h"

namespace pcl5c {

bool TakesUnicodeNames(CHostPrint& host) {
    const MdBase* model = ModelOf(host);
    return model && model->dwModelCaps4.unicodeNames && CPDLInit::IsUnicodeModel(host);
}

std::string_view CustomJobName(const DmPrivate& priv) {
    const std::string_view name = FieldText(priv.szCustomJobName);
    return name.empty() ? FieldText(priv.szCustomJobNameAlt) : name;
}

std::string NarrowedName(std::u16string_view name) {
    const std::string bytes = Narrow(name);
    return bytes.substr(0, bytes.find('\0'));
}

std::string LogonUserName(CHostPrint& host) {
    const bool isNt = platform::Version().isNt;
    const char* key = isNt ? R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Winlogon)" : R"(Network\Logon)";
    char name[31] = {};
    if (!host.ReadRegistryValue(kHiveLocalMachine, key, isNt ? "DefaultUserName" : "username", name,
                                sizeof name))
        return {};
    return std::string(FieldText(name));
}

std::string UnknownUserName(const MdBase& model) { return NumbersJobs(model) ? kUnknownName : kNoUserName; }

}  // namespace pcl5c
