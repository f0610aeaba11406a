#include "jobsetup/user_values.h"

#include <algorithm>

#include "diag/debug.h"
#include "host/lent.h"
#include "jobsetup/pdl_init.h"
#include "platform/identity.h"
#include "platform/registry.h"
#include "platform/version.h"

namespace pcl5c {
namespace {

using platform::Access;
using platform::Hive;
using platform::RegistryKey;

RegistryKey OpenUserKey(const std::u16string& path, Access access) {
    return RegistryKey::Open(Hive::kCurrentUser, path.c_str(), access);
}

// In the spooler's own processes the current user's hive may be that of the service account.
RegistryKey OpenUserKeyInAnyProcess(const std::u16string& path, Access access,
                                    std::u16string_view debugFormat) {
    if (RegistryKey key = OpenUserKey(path, access)) return key;
    DebugPrintfW(debugFormat, platform::ModulePath(nullptr));
    if (!RunsInProgram(kIsolationHostProgram) && !RunsInProgram(kPrintThunkProgram)) return {};
    return RegistryKey::OpenInOwnHive(path.c_str(), access);
}

std::optional<std::vector<uint8_t>> ReadBytes(const RegistryKey& key, const char16_t* name) {
    uint32_t size = 0;
    if (!key.Query(name, nullptr, size)) return std::nullopt;
    std::vector<uint8_t> bytes(size);
    if (!bytes.empty() && !key.Query(name, bytes.data(), size)) return std::nullopt;
    bytes.resize(size);
    return bytes;
}

std::optional<std::u16string> StoredPrinterName(const RegistryKey& userKey) {
    char16_t name[kHostTextSize] = {};
    uint32_t size = sizeof name;
    if (!userKey.Query(Widen(kPrinterNameValue).c_str(), name, size)) return std::nullopt;
    return std::u16string(FieldText(name));
}

// The key under the host's second name for the printer, if it has one.
std::optional<std::string> AlternateKeyPath(CHostSettings& settings) {
    const std::u16string alternate(TextOrEmpty(settings.GetPrinterNameAlt()));
    if (alternate == TextOrEmpty(settings.GetPrinterName(0))) return std::nullopt;
    char name[kHostTextSize] = {};
    settings.WideToAnsi(name, alternate.c_str(), kHostTextSize);
    return PrinterKeyPath(settings, FieldText(name));
}

std::u16string WidenedByHost(CHostSettings& settings, const std::string& text) {
    char16_t wide[kHostTextSize] = {};
    settings.AnsiToWide(wide, text.c_str(), kHostTextSize);
    return std::u16string(FieldText(wide));
}

std::u16string ValueNameOfHost(CHostSettings& settings, const char* name) {
    std::u16string built(std::string_view(name).size() + kHostTextSize, u'\0');
    settings.BuildValueName(built.data(), name, 0);
    return std::u16string(BoundedText(built.data(), built.size()));
}

// Looks under the printer's name, and then under its second name.
template <class OpenKey, class WidenAlternatePath>
std::vector<uint8_t> ReadPrinterValue(const CPDLInit& setup, CHostPrint& host, const char* name, OpenKey open,
                                      WidenAlternatePath widenAlternatePath) {
    CHostSettings* settings = host.GetSettings();
    const RegistryKey userKey = OpenUserKey(Widen(kUserKey), Access::kRead);
    if (!name || !settings || !userKey) return {};

    std::optional<std::u16string> printer;
    if (RunsInProgram(kPrintThunkProgram)) printer = StoredPrinterName(userKey);
    if (!printer) printer = TextOrEmpty(settings->GetPrinterName(0));

    const std::optional<std::string> alternatePath = AlternateKeyPath(*settings);
    RegistryKey key = open(setup.CopyString(PrinterKeyPath(*settings, setup.CopyString(*printer))));
    if (!key && alternatePath) key = open(widenAlternatePath(*settings, *alternatePath));
    if (!key) return {};

    auto bytes = ReadBytes(key, setup.CopyString(name).c_str());
    if (!bytes && alternatePath) {
        key = open(widenAlternatePath(*settings, *alternatePath));
        bytes = ReadBytes(key, ValueNameOfHost(*settings, name).c_str());
    }
    return std::move(bytes).value_or(std::vector<uint8_t>());
}

}  // namespace

// The name of a printer on a server has backslashes, which would make subkeys.
std::string PrinterKeyPath(CHostSettings& settings, std::string_view printerName) {
    char name[kHostTextSize];
    SetField(name, printerName);
    settings.NormalizePrinterName(name);
    std::ranges::replace(name, '\\', ',');
    return std::string(kUserKey).append("\\").append(FieldText(name));
}

bool RunsInProgram(std::u16string_view fileName) {
    return ContainsIgnoringCase(platform::ModulePath(nullptr), fileName);
}

std::vector<uint8_t> CPDLInit::GetJobAccountID(const char* name, CHostPrint& host) const {
    const auto open = [](const std::u16string& path) {
        return OpenUserKeyInAnyProcess(path, Access::kRead,
                                       u"CPDLInit::GetJobAccountID - wszModuleName: %s\n");
    };
    return ReadPrinterValue(*this, host, name, open, WidenedByHost);
}

std::vector<uint8_t> CPDLInit::GetUserRegValue(const char* name, CHostPrint& host) const {
    const auto open = [](const std::u16string& path) { return OpenUserKey(path, Access::kRead); };
    const auto widen = [this](CHostSettings&, const std::string& path) { return CopyString(path); };
    return ReadPrinterValue(*this, host, name, open, widen);
}

bool CPDLInit::DeleteUserReg(const char* name, CHostPrint& host) const {
    constexpr std::u16string_view kDebugFormat = u"CPDLInit::DeleteUserReg() - wszModuleName: %s\n";
    CHostSettings* settings = host.GetSettings();
    if (!name || !settings) return false;
    DebugPrintf("Enter CPrinterData::DeleteUserReg\n");
    const auto printer =
        StoredPrinterName(OpenUserKeyInAnyProcess(Widen(kUserKey), Access::kRead, kDebugFormat));
    if (!printer) return false;

    const std::u16string path = CopyString(PrinterKeyPath(*settings, CopyString(*printer)));
    const bool deleted =
        OpenUserKeyInAnyProcess(path, Access::kAll, kDebugFormat).DeleteValue(CopyString(name).c_str());
    DebugPrintf("Out CPrinterData::DeleteUserReg\n");
    return deleted;
}

bool CPDLInit::DeleteRegValue(const char* keyPath, const char* name) const {
    const std::u16string path = CopyString(keyPath);
    RegistryKey key = OpenUserKey(path, Access::kAll);
    if (!key) key = RegistryKey::Create(Hive::kCurrentUser, path.c_str());
    return key.DeleteValue(CopyString(name).c_str());
}

void CPDLInit::DiscardUserValue(const char* name, CHostPrint& host) const {
    if (!DeleteUserReg(name, host)) AskSettings(host, &CHostSettings::DeleteNamedValue, name);
}

void CPDLInit::ForgetStoredPrinterName() const { DeleteRegValue(kUserKey, kPrinterNameValue); }

bool CPDLInit::GetUseJobAccountClient(CHostPrint& host) const {
    const JobOption* job = JobOptionOf(host);
    return job && job->dwJobOpt1.accounting && !GetJobAccountID("QnUseJobAccountClient", host).empty();
}

bool CPDLInit::GetUseUserLoginClient(CHostPrint& host) const {
    const JobOption* job = JobOptionOf(host);
    return job && job->bUserLogin != 0 && !job->dwJobOpt1.accounting &&
           !GetJobAccountID("QnUseUserLoginClient", host).empty();
}

bool CPDLInit::IsWindows8OrLater() { return platform::Version().IsAtLeast(6, 2); }

}  // namespace pcl5c
