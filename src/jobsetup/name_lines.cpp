// The PJL lines that say whose job this is, and who is told when it ends.
#include "base/table.h"
#include "diag/debug.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/name_sources.h"
#include "platform/code_page.h"
#include "platform/identity.h"

namespace pcl5c {
namespace {

using platform::kUtf8;

constexpr char kUserNameLine[] = "@PJL SET USERNAME=\"";
constexpr size_t kMaxUserName = 259;
constexpr size_t kMaxLoginName = 511;
constexpr char kNoticeAddressValue[] = "QnJobEmailClient";

std::string Utf8Name(std::u16string_view name, size_t limit) {
    return std::string(CutAtCharacter(CPDLInit::WideToMultiByte(name, kUtf8), limit, kUtf8));
}

std::string UserNameOf(CHostPrint& host, const JobRecords& records) {
    const ModelCaps4 caps = records.model.dwModelCaps4;
    if (const std::string_view stored = FieldText(records.job.szUserName); !stored.empty())
        return std::string(CutAtCharacter(stored, kMaxUserName, kUtf8));
    if (caps.logonUserName) return LogonUserName(host);
    if (!caps.systemUserName) return kNoUserName;
    const auto name = platform::UserName();
    return name ? Utf8Name(*name, kMaxUserName) : UnknownUserName(records.model);
}

void LogDomainFailure(const platform::QualifiedName& name) {
    const int error = static_cast<int>(name.error);
    if (name.retried) {
        DebugPrintf("    *** Cannot retrieve domain name. Error = %d.\n", error);
    } else if (name.error != platform::kErrorNoneMapped) {
        DebugPrintf("    *** Cannot retrieve domain name. Error = %d\n", error);
    } else if (const uint32_t second =
                   platform::QualifiedUserName(platform::NameFormat::kSamCompatible).error) {
        DebugPrintf("    *** Cannot retrieve domain name. Error1 = %d, Error2 = %d\n", error,
                    static_cast<int>(second));
    }
}

std::optional<std::string> UserDomain() {
    const platform::QualifiedName name = platform::QualifiedUserName(platform::NameFormat::kDnsDomain);
    if (name.error != 0) {
        LogDomainFailure(name);
        return std::nullopt;
    }
    DebugPrintf("CPDLInit::SendPJL_DOMAINNAME() complete domainname-username = %s", name.text.c_str());
    const size_t end = name.text.find('\\');
    if (end != std::string::npos) return name.text.substr(0, end);
    DebugPrintf("    *** No domain name retrieved. \n");
    return std::nullopt;
}

bool TakesLongAddresses(const MdBase& model) {
    return model.Series() == 3 && IsOneOf(model.Number(), {36, 42, 43, 54, 55, 56, 57});
}

}  // namespace

std::string CPDLInit::JobNameForModel(CHostPrint& host, const JobRecords& records) {
    std::string name = ModifyJobNameCommon(host);
    if (!TakesUnicodeNames(host) || m_uCodePage != 0 || records.priv.dwCustomJobName.on) return name;
    // A fixed name or a stamp text can leave bytes in a UTF-8 name that are not UTF-8.
    if (m_bJobNameUtf8) return Utf8Name(MultiByteToWide(name, kUtf8), 519);
    return ConvertJobNameToUTF8(name, host, true);
}

void CPDLInit::SendPJL_SETJOBNAME(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return;
    const std::string name = JobNameForModel(host, *records);
    WritePjlName(host, "@PJL SET JOBNAME=\"", name);
    if (TakesUnicodeNames(host)) {
        DebugPrintf("PDLInit Set JOB Name1 = %s\n", m_szJobName.c_str());
        DebugPrintf("PDLInit Set JOB Name3 = %s\n", name.c_str());
    } else {
        DebugPrintf("PDLInit Set JOB Name4 = %s\n", name.c_str());
    }
}

void CPDLInit::SendPJL_SETUSERNAME(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return;
    if (records->job.bPmLogin == 0 && records->job.bLoginUserName != 0) {
        SendPJL_SETUSERNAMELogin(host);
    } else {
        WritePjlName(host, kUserNameLine, UserNameOf(host, *records));
    }
}

void CPDLInit::SendPJL_SETUSERNAMELogin(CHostPrint& host) {
    if (const JobOption* job = JobOptionOf(host))
        WritePjlName(host, kUserNameLine, Utf8Name(FieldText(job->wszLoginUserName), kMaxLoginName));
}

void CPDLInit::SendPJL_DOMAINNAME(CHostPrint& host) {
    std::optional<std::string> domain = UserDomain();
    if (!domain) return;
    if (TakesUnicodeNames(host)) domain = ConvertJobNameToUTF8(*domain, host, true);
    WritePjl(host, "@PJL COMMENT=\"USERDOMAIN:", SafeName(*domain), ";", "\"", "\r\n");
}

void CPDLInit::SendPJL_SETQJOBFINISHNOTICE(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return;
    m_nModelSeries = records->model.Series();
    m_nModelNumber = records->model.Number();
    const JobOption& job = records->job;
    if (job.bFinishNotice == 0) return;

    const bool isLong = TakesLongAddresses(records->model);
    const std::u16string_view jobAddress =
        isLong ? FieldText(job.wszNoticeAddressLong) : FieldText(job.wszNoticeAddress);
    std::string address;
    if (job.bNoticeAddressFromUser != 0) {
        const std::vector<uint8_t> stored = GetJobAccountID(kNoticeAddressValue, host);
        address = stored.empty() ? CopyString(jobAddress) : std::string(stored.begin(), stored.end());
    } else if (job.bNoticeAddressClear != 0) {
        address = CopyString(jobAddress);
        DiscardUserValue(kNoticeAddressValue, host);
    }
    const std::string_view sent = CutAtCharacter(BoundedText(address.data(), address.size()),
                                                 isLong ? 255 : 127, platform::AnsiCodePage());
    WritePjl(host, "@PJL SET QJOBFINISHNOTICE=", Format("\"%s\"\r\n", SafeName(sent)));
}

void CPDLInit::SendPJL_SETQJOBSUSPENDMODE(CHostPrint& host) {
    const JobOption* job = JobOptionOf(host);
    if (job && job->bFinishNotice != 0 && job->bSuspendJob != 0)
        WritePjl(host, "@PJL SET QJOBSUSPENDMODE=ON \r\n");
}

}  // namespace pcl5c
