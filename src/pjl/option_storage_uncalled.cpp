// The job-process variables of the option-table header, and the older way to choose how a job is kept.
#include "base/table.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/name_cut.h"
#include "jobsetup/name_sources.h"
#include "pjl/access_settings.h"
#include "pjl/storage.h"
#include "platform/code_page.h"

namespace pcl5c {
namespace {

constexpr unsigned kPrivateData = 2;
constexpr unsigned kFormGallery = 3;
constexpr Mapping<unsigned, std::string_view> kJobProcesses[] = {{0, "QUICKPRT \r\n"},
                                                                 {1, "SHAREDDATA \r\n"},
                                                                 {kPrivateData, "PRIVATEDATA \r\n"},
                                                                 {kFormGallery, "FORMGALLERY \r\n"}};

// In bytes.
constexpr size_t kProcessNameLimit = 16;
constexpr size_t kJobNameLimit = 80;
constexpr size_t kDocumentNameLimit = 31;
constexpr size_t kUserNameLimit = 259;
constexpr size_t kAccessCodeLimit = 4;

std::string AnsiName(std::string_view name, size_t limit) {
    return SafeName(CutAtCharacter(name, limit, platform::kSystemAnsi));
}

std::string CustomName(const DmPrivate& priv, size_t limit) {
    return SafeName(CutAtCharacter(CustomJobName(priv), limit, platform::kUtf8));
}

std::string UserName(const JobOption& job, size_t limit) {
    const std::string_view name = FieldText(job.szUserName);
    return AnsiName(name.empty() ? kNoUserName : name, limit);
}

void WriteNames(CHostPrint& host, std::string_view user, std::string_view job) {
    WritePjlName(host, "@PJL SET USERNAME=\"", user);
    WritePjlName(host, "@PJL SET JOBNAME=\"", job);
}

void WriteJobProcess(CHostPrint& host, std::optional<std::string_view> process) {
    WritePjl(host, "@PJL SET WJOBPROCESS=", process.value_or("OFF \r\n"));
}

std::string AccessCode(CHostSettings& settings, const char* name) {
    char code[kHostTextSize] = {};
    if (!settings.GetJobValue(name, code)) return DefaultAccessCode();
    return std::string(BoundedText(code, kAccessCodeLimit));
}

void SendOlderHold(CPDLInit& setup, CHostPrint& host, const JobRecords& records) {
    switch (records.priv.dwStorage.mode) {
        case storage::kStored:
            return CPDLInit::SendPJL_SETHOLD_STORE(host, AccessCode(records.settings, "JobJSId"));
        case storage::kPrivate:
            return CPDLInit::SendPJL_SETHOLD_PRIVATE(host, AccessCode(records.settings, "JobId"));
        default: return setup.SendHoldWithoutCode(host, records.priv);
    }
}

void SendOlderNames(CHostPrint& host, const JobRecords& records) {
    const bool custom = records.priv.dwCustomJobName.on;
    std::string user = UserName(records.job, kUserNameLimit);
    std::string job;
    if (custom) {
        job = CustomName(records.priv, kJobNameLimit);
    } else if (const std::string title =
                   CPDLInit::WideToMultiByte(DocumentNameOf(host), platform::kSystemAnsi);
               title.size() <= kJobNameLimit) {
        job = AnsiName(title, kDocumentNameLimit);
    }
    if (TakesUnicodeNames(host)) {
        user = CPDLInit::ConvertJobNameToUTF8(user, host, false);
        if (!custom) job = CPDLInit::ConvertJobNameToUTF8(job, host, true);
    }
    WriteNames(host, user, job);
}

}  // namespace

void CPDLInit::SendPJL_SETWJOBPROCESS(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    if (!priv) return;
    const ModeSwitch process = priv->dwJobProcess;
    WriteJobProcess(host, process.on ? Lookup(kJobProcesses, process.mode) : std::nullopt);
    SendPJL_SETUSERNAMEJOBNAME(host);
    if (process.on && process.mode == kPrivateData) SendPJL_SETWBOX(host);
}

void CPDLInit::SendPJL_SETUSERNAMEJOBNAME(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return;
    const std::u16string_view title = CutWideName(DocumentNameOf(host), kProcessNameLimit);
    WriteNames(host, UserName(records->job, kProcessNameLimit),
               records->priv.dwCustomJobName.on
                   ? CustomName(records->priv, kProcessNameLimit)
                   : AnsiName(WideToMultiByte(title, platform::kSystemAnsi), kProcessNameLimit));
}

void CPDLInit::SendPJL_SETWBOX(CHostPrint& host) {
    if (const DmPrivate* priv = PrivateOf(host))
        WritePjl(host, "@PJL SET WBOX=", Format("%s\r\n", SafeCode(FieldText(priv->szJobProcessBox))));
}

void CPDLInit::SendPJL_SETWJOBRESERVE(CHostPrint& host) {
    if (const DmPrivate* priv = PrivateOf(host))
        WritePjl(host, priv->dwTandem.noJobReserve ? "@PJL SET WJOBRESERVE=OFF \r\n"
                                                   : "@PJL SET WJOBRESERVE=ON \r\n");
}

void CPDLInit::SendPJL_JobStorageOld(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return;
    const ModeSwitch process = records->priv.dwJobProcess;
    if (records->priv.dwStorage.on && records->job.dwJobOpt0.holdsJobs) {
        SendOlderHold(*this, host, *records);
    } else if (process.on) {
        const bool known = process.mode == kPrivateData || process.mode == kFormGallery;
        WriteJobProcess(host, known ? Lookup(kJobProcesses, process.mode) : std::nullopt);
        if (process.mode == kPrivateData) SendPJL_SETWBOX(host);
    }
    SendOlderNames(host, *records);
    WritePjl(host, QuantityLine(records->devmode.dmCopies));
}

}  // namespace pcl5c
