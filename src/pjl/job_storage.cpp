// Chooses how the printer keeps a job, and finds the access code that protects it.
#include "jobsetup/direct_output.h"
#include "jobsetup/job_terms.h"
#include "jobsetup/outside_text.h"
#include "pjl/access_settings.h"
#include "pjl/credentials.h"
#include "pjl/storage.h"

namespace pcl5c {
namespace {

constexpr size_t kShortCodeLength = 4;
constexpr size_t kLongCodeLength = 32;
constexpr uint8_t kVariantWithoutCopies = 7;

// The per-user values that may hold a code.
struct CodeValues {
    const char* forOneJob;  // plain, and deleted once used
    const char* lasting;    // enciphered
};
constexpr CodeValues kStoredJobCode = {"QnJobStorageAccessCode", "JobJStorageId"};
constexpr CodeValues kPrivatePrintCode = {"QnPrivatePrintAccessCode", "JobPPId"};

// A short code is stored as the values of its digits, so a zero byte does not end it.
std::string ShortCode(const std::vector<uint8_t>& stored) {
    std::string values(stored.begin(), stored.end());
    values.resize(kShortCodeLength);
    return CPDLInit::DigitValuesToChars(values);
}

std::optional<std::string> StoredAccessCode(const CPDLInit& setup, CHostPrint& host, const MdBase& model,
                                            CodeValues names, bool askedForOneJob) {
    const bool isLong = model.dwModelCaps6.longAccessCodes;
    if (askedForOneJob) {
        if (const auto plain = setup.GetJobAccountID(names.forOneJob, host); !plain.empty()) {
            setup.DiscardUserValue(names.forOneJob, host);
            return isLong ? PlainText(plain, kLongCodeLength) : ShortCode(plain);
        }
    }
    const auto enciphered = setup.GetJobAccountID(names.lasting, host);
    if (enciphered.empty()) return std::nullopt;
    return DecipheredText(enciphered, (isLong ? kLongCodeLength : kShortCodeLength) + 1);
}

void SendStoredJob(const CPDLInit& setup, CHostPrint& host, const JobRecords& records) {
    const bool asked = records.priv.wJobStorageCodeFlags.perUserFirst;
    auto code = StoredAccessCode(setup, host, records.model, kStoredJobCode, asked);
    if (!code && asked) code = DefaultAccessCode();
    CPDLInit::SendPJL_SETHOLD_STORE(host, code.value_or(""));
    setup.ForgetStoredPrinterName();
}

void SendPrivateJob(const CPDLInit& setup, CHostPrint& host, const JobRecords& records) {
    const bool asked = records.priv.wPrivatePrintCodeFlags.perUserFirst;
    const auto code = StoredAccessCode(setup, host, records.model, kPrivatePrintCode, asked);
    CPDLInit::SendPJL_SETHOLD_PRIVATE(host, code ? *code : DefaultAccessCode());
    setup.ForgetStoredPrinterName();
}

bool CanHold(const JobRecords& records) {
    const JobOptions0 options = records.job.dwJobOpt0;
    return options.holdsJobs || options.storesJobs ||
           (options.spoolsJobs && records.model.dwModelCaps2.storesSpooledJobs);
}

void SendHold(CPDLInit& setup, CHostPrint& host, const JobRecords& records) {
    switch (records.priv.dwStorage.mode) {
        case storage::kStored: return SendStoredJob(setup, host, records);
        case storage::kPrivate: return SendPrivateJob(setup, host, records);
        default: return setup.SendHoldWithoutCode(host, records.priv);
    }
}

// Empty for the modes that do not hand the job to a process of the printer.
std::string JobProcessLines(const DmPrivate& priv) {
    switch (priv.dwStorage.mode) {
        case storage::kDataBox:
            return Format("@PJL SET WBOX=%s\r\n@PJL SET WJOBPROCESS=PRIVATEDATA \r\n",
                          SafeCode(FieldText(priv.szStorageBoxName)));
        case storage::kFormGallery: return "@PJL SET WJOBPROCESS=FORMGALLERY \r\n";
        default: return {};
    }
}

void SendNames(CPDLInit& setup, CHostPrint& host) {
    setup.SendPJL_SETUSERNAME(host);
    setup.SendPJL_SETJOBNAME(host);
}

void SendKeptJob(CPDLInit& setup, CHostPrint& host, const JobRecords& records) {
    const std::string process = JobProcessLines(records.priv);
    if (!process.empty()) {
        WritePjl(host, process);
    } else if (CanHold(records)) {
        SendHold(setup, host, records);
    }
    SendNames(setup, host);
    const bool single = !process.empty() && !records.priv.dwJobFlags.deviceCopies;
    WritePjl(host, QuantityLine(single ? 1 : records.devmode.dmCopies));
}

void SendOrdinaryJob(CPDLInit& setup, CHostPrint& host, const JobRecords& records) {
    if (records.model.dwModelCaps4.namesWithoutStorage) SendNames(setup, host);
    if (records.job.bVariantCode == kVariantWithoutCopies) return;
    if (IsCollated(records) && DeviceCanCopy(records)) {
        WritePjl(host, QuantityLine(records.devmode.dmCopies));
    } else if (records.job.dwJobOpt0.deviceCollates) {
        WritePjl(host, Format("@PJL SET COPIES=%d\r\n", records.devmode.dmCopies));
    }
}

}  // namespace

void CPDLInit::SendPJL_JobStorage(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !records->model.HasFinisherForms()) return;
    if (records->priv.dwStorage.on) {
        SendKeptJob(*this, host, *records);
    } else {
        SendOrdinaryJob(*this, host, *records);
    }
}

void CPDLInit::SendHoldWithoutCode(CHostPrint& host, const DmPrivate& priv) {
    switch (priv.dwStorage.mode) {
        case storage::kPublic: return SendPJL_SETHOLD_PUBLIC(host);
        case storage::kProof: return SendPJL_SETHOLD_PROOF(host);
        case storage::kTemporary: return SendPJL_SETHOLD_QTEMPORARY(host, priv);
        case storage::kPermanent: return SendPJL_SETHOLD_QPERMANENT(host, priv);
        case storage::kVirtualMailbox: return SendPJL_SETHOLD_QVIRTUALMAILBOX(host);
        default: return;  // the user box has a sender of its own
    }
}

}  // namespace pcl5c
