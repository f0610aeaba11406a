// The user's login at the printer. What the user stored goes before what the job record holds.
#include "base/table.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/outside_text.h"
#include "pjl/credentials.h"
#include "platform/code_page.h"

namespace pcl5c {
namespace {

constexpr char kIdValue[] = "QnUserLoginIDClient";
constexpr char kPasswordValue[] = "QnUserLoginPassClient";
constexpr size_t kStoredIdLength = 1024;
constexpr size_t kStoredPasswordSize = 2051;
// With its quotes and the line end, a password takes at most 2047 bytes.
constexpr size_t kSentPasswordLength = 2043;

// MdBase::wLoginFieldSet: the fields of the job record that the model's login uses.
constexpr uint16_t kFieldSetA = 0;
constexpr uint16_t kFieldSetB = 1;

bool StoresPlainText(const JobOption& job) { return job.bLoginPlainA != 0 || job.bLoginPlainB != 0; }

struct LoginValue {
    const char* name;
    bool namedValueCounts;
    bool followsSandbox;  // a sandboxed browser may have left the named value in place of the user's
};

std::vector<uint8_t> StoredValue(const CPDLInit& setup, CHostPrint& host, CHostSettings& settings,
                                 LoginValue value) {
    if (UserValuesAllowed(settings)) {
        std::vector<uint8_t> stored = setup.GetUserRegValue(value.name, host);
        if (!stored.empty()) return stored;
        if (!value.followsSandbox || !RunsInSandboxedBrowser() || setup.GetUseUserLoginClient(host))
            return {};
    }
    return value.namedValueCounts ? ReadNamedValue(settings, value.name) : std::vector<uint8_t>();
}

std::string LoginId(const CPDLInit& setup, CHostPrint& host, const JobRecords& records) {
    const JobOption& job = records.job;
    const uint16_t fieldSet = records.model.wLoginFieldSet;
    const bool usesFieldC = records.model.wLoginIdFieldC != 0;
    if (!usesFieldC && fieldSet != kFieldSetA && fieldSet != kFieldSetB) return {};

    const auto stored = StoredValue(
        setup, host, records.settings,
        {.name = kIdValue, .namedValueCounts = !StoresPlainText(job), .followsSandbox = usesFieldC});
    if (!stored.empty()) return PlainText(stored, kStoredIdLength);
    if (usesFieldC) return std::string(FieldText(job.szLoginIdC));
    return std::string(FieldText(fieldSet == kFieldSetA ? job.szLoginIdA : job.szLoginIdB));
}

std::string LoginPassword(const CPDLInit& setup, CHostPrint& host, const JobRecords& records) {
    const JobOption& job = records.job;
    const uint16_t fieldSet = records.model.wLoginFieldSet;
    const auto stored = StoredValue(
        setup, host, records.settings,
        {.name = kPasswordValue, .namedValueCounts = true, .followsSandbox = fieldSet == kFieldSetB});
    if (stored.empty())
        return std::string(FieldText(fieldSet == kFieldSetA ? job.szLoginPasswordA : job.szLoginPasswordB));
    return StoresPlainText(job) ? PlainText(stored, kStoredPasswordSize - 1)
                                : DecipheredText(stored, kStoredPasswordSize);
}

std::string SentPassword(const CPDLInit& setup, CHostPrint& host, const JobRecords& records) {
    if (!IsOneOf(records.model.wLoginFieldSet, {kFieldSetA, kFieldSetB})) return {};
    const std::string password = TransformedCode(records.settings, LoginPassword(setup, host, records));
    return std::string(CutAtCharacter(password, kSentPasswordLength, platform::AnsiCodePage()));
}

}  // namespace

void CPDLInit::SendPJL_SETQCIPHERTYPE(CHostPrint& host) {
    WritePjl(host, "@PJL SET QCIPHERTYPE=CIPHER_AES_256\r\n");
}

void CPDLInit::SendPJL_SETQLOGIN(CHostPrint& host) const {
    const auto records = RecordsOf(host);
    if (!records || records->job.bUserLogin == 0 || records->job.bPmLogin != 0) return;
    const std::string id = LoginId(*this, host, *records);
    WritePjl(host, LoginLines(id, SentPassword(*this, host, *records)));
}

}  // namespace pcl5c
