// The account that a job is charged to. Older models take its id bare, newer ones transformed and quoted.
#include "jobsetup/direct_output.h"
#include "jobsetup/outside_text.h"
#include "pjl/credentials.h"

namespace pcl5c {
namespace {

constexpr char kAccountValue[] = "QnJobAccountClient";
constexpr size_t kStoredIdLength = 15;

bool IsCharged(const CPDLInit& setup, CHostPrint& host, const JobOption& job) {
    return job.dwJobOpt1.accounting && (job.szAccountId[0] != '\0' || setup.GetUseJobAccountClient2(host));
}

std::vector<uint8_t> NamedId(const JobRecords& records) {
    if (records.job.bStoredAccountId == 0) return {};
    return ReadNamedValue(records.settings, kAccountValue);
}

std::string AccountId(const CPDLInit& setup, CHostPrint& host, const JobRecords& records, bool inSandbox) {
    std::vector<uint8_t> stored;
    if (UserValuesAllowed(records.settings)) {
        stored = setup.GetJobAccountID(kAccountValue, host);
        if (stored.empty() && inSandbox && !setup.GetUseJobAccountClient(host)) stored = NamedId(records);
        setup.ForgetStoredPrinterName();
    } else {
        stored = NamedId(records);
    }
    return stored.empty() ? std::string(FieldText(records.job.szAccountId))
                          : PlainText(stored, kStoredIdLength);
}

}  // namespace

void CPDLInit::SendPJL_SETWJOBMANAGERCODE(CHostPrint& host) const {
    const auto records = RecordsOf(host);
    if (!records || !IsCharged(*this, host, records->job) || records->model.dwModelCaps2.quotedAccountCode)
        return;
    const std::string id = AccountId(*this, host, *records, /*inSandbox=*/false);
    WritePjl(host, "@PJL SET WJOBMANAGERCODE=", SafeCode(id), "\r\n");
}

void CPDLInit::SendPJL_SETQJOBMANAGERCODE(CHostPrint& host) const {
    const auto records = RecordsOf(host);
    if (!records || !IsCharged(*this, host, records->job)) return;
    if (!records->model.dwModelCaps2.quotedAccountCode || !records->model.dwModelCaps0.accounting) return;
    const std::string id = AccountId(*this, host, *records, RunsInSandboxedBrowser());
    WritePjl(host, QuotedCodeLine("QJOBMANAGERCODE", TransformedCode(records->settings, id)));
}

}  // namespace pcl5c
