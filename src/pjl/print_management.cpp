// The login of a job that is printed under the print-management client, in place of the user's own.
#include "base/scoped.h"
#include "base/table.h"
#include "diag/debug.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/user_values.h"
#include "pjl/companion.h"
#include "pjl/credentials.h"
#include "platform/code_page.h"
#include "platform/registry.h"

namespace pcl5c {
namespace {

// The client's numbers for its values.
constexpr uint32_t kPolicyKeyPath = 8;
constexpr uint32_t kClientPassword = 19;

constexpr size_t kStoredIdLength = 1039;
constexpr size_t kStoredPasswordLength = 259;

std::u16string ClientFileName(CHostModuleHelper& helper) {
    char16_t name[kHostTextSize] = {};
    helper.FormatModuleName(u"ZVPC60_%s.dll", name, kHostTextSize);
    return std::u16string(FieldText(name));
}

std::vector<uint8_t> UserCredential(const CPDLInit& setup, CHostPrint& host, const JobOption& job,
                                    const char* name) {
    return job.dwPmJobCredentials == 0 ? setup.GetJobAccountID(name, host) : std::vector<uint8_t>();
}

std::string LoginId(const CPDLInit& setup, CHostPrint& host, const JobRecords& records) {
    const auto stored = UserCredential(setup, host, records.job, "QnORJEUserID");
    if (!stored.empty()) return PlainText(stored, kStoredIdLength);
    return CPDLInit::WideToMultiByte(FieldText(records.priv.wszPmUserId), platform::kUtf8);
}

bool ClientKeepsPassword(const MdBase& model) {
    return model.Series() == 2 && IsOneOf(model.Number(), {18, 21});
}

std::string LoginPassword(const CPDLInit& setup, CHostPrint& host, const JobRecords& records,
                          CPrintMgmtClient& client) {
    const bool asksClient = ClientKeepsPassword(records.model);
    if (asksClient) client.SetValue(kPolicyKeyPath, CPDLInit::GetPolicyManagerKeyPath(host).c_str());

    const auto stored = UserCredential(setup, host, records.job, "QnORJEPassword");
    if (!stored.empty()) return PlainText(stored, kStoredPasswordLength);
    if (!asksClient) return DecipheredText(records.priv.abPmPassword, sizeof records.priv.abPmPassword);

    char16_t password[kHostTextSize] = {};
    uint32_t size = kHostTextSize;
    client.GetValue(kClientPassword, password, &size);
    return setup.CopyString(FieldText(password));
}

std::u16string UserText(CHostSettings& settings, const char* name) {
    uint32_t size = 0;
    settings.GetUserText(name, nullptr, &size, 0);
    std::u16string text(size, u'\0');  // room enough, whether the host counts bytes or characters
    if (text.empty() || !settings.GetUserText(name, text.data(), &size, 0)) return {};
    return std::u16string(BoundedText(text.data(), text.size()));
}

std::string SiteServerLine(const CPDLInit& setup, CHostSettings& settings) {
    const std::u16string stored = UserText(settings, "QnWudSiteServerHost");
    if (!stored.empty()) DebugPrintfW(u"PDLInit::SendPJL_SETVLXA2 - wszSiteServerIP = %s\n", stored);
    const std::string server = setup.CopyString(stored);
    DebugPrintf("PDLInit::SendPJL_SETVLXA2 - szSiteServerIP = %s\n", server.c_str());
    return QuotedCodeLine("SITESERVERIP", server);
}

}  // namespace

void CPDLInit::SendPJL_SETVLXA2(CHostPrint& host) {
    const auto records = RecordsOf(host);
    CHostModuleHelper* helper = records ? records->settings.GetModuleHelper() : nullptr;
    if (!helper || records->job.bPmClient == 0) return;

    // The client's code must still be loaded when it destroys itself.
    const OnExit release([this] {
        m_pPrintMgmtClient.reset();
        m_hPrintMgmtClient = {};
    });
    const std::u16string fileName = ClientFileName(*helper);
    m_hPrintMgmtClient = LoadCompanion(records->settings, fileName);
    if (auto* getClass = m_hPrintMgmtClient.Find<CPrintMgmtClient*(const char16_t*)>("GetClass"))
        m_pPrintMgmtClient.reset(getClass(fileName.c_str()));
    if (!m_pPrintMgmtClient || records->job.bPmLogin == 0) return;

    const std::string id = LoginId(*this, host, *records);
    std::string lines = LoginLines(id, LoginPassword(*this, host, *records, *m_pPrintMgmtClient));
    if (records->job.bPmSiteServer != 0) lines += SiteServerLine(*this, records->settings);
    WritePjl(host, lines);
}

std::u16string CPDLInit::GetPolicyManagerKeyPath(CHostPrint& host) {
    CHostSettings* settings = host.GetSettings();
    if (!settings) return {};

    // The host's three copying calls are told no size, so each gets room for the longest result.
    const std::u16string printer(TextOrEmpty(settings->GetPrinterName(0)));
    std::string printerAnsi(printer.size() * 4 + kHostTextSize, '\0');
    settings->CopyPrinterName(printerAnsi.data(), printer.c_str());

    const std::string key = PrinterKeyPath(*settings, BoundedText(printerAnsi.data(), printerAnsi.size()));
    std::u16string wideKey(key.size() + kHostTextSize, u'\0');
    settings->BuildValueName(wideKey.data(), key.c_str(), 0);
    if (!platform::RegistryKey::Create(platform::Hive::kCurrentUser, wideKey.c_str())) return {};

    char16_t hive[kHostTextSize] = {};
    settings->CopyWide(hive, u"HKEY_CURRENT_USER\\");
    return std::u16string(FieldText(hive))
        .append(BoundedText(wideKey.data(), wideKey.size()))
        .append(u"\\PolicyManager");
}

}  // namespace pcl5c
