// The PJL header of a job: which senders run, and in which order. Printers may rely on that order.
#include "base/table.h"
#include "host/lent.h"
#include "jobsetup/pdl_init.h"

namespace pcl5c {
namespace {

constexpr int32_t kNoPage = -1;
constexpr int kVariantWithoutQuietMode = 11;

bool TakesColorBalance(const MdBase& model, const DmPrivate& priv) {
    return model.IsColorModel() && IsOneOf(priv.wColorMode.mode, {0, 4});
}

}  // namespace

void CPDLInit::SendPJLHeader(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return;
    // Not copies: some senders make the job monochrome, and every later test must see that.
    const MdBase& model = records->model;
    const DmPrivate& priv = records->priv;
    const JobOption& job = records->job;

    if (model.dwModelCaps4.bracketsJob) SendScrivel_F_OF(host);
    NotifyPageEvent(host, PageEvent::kStartOfJob, kNoPage);
    SendScrivel_SEM6(host);
    SendUEL(host);
    SendPJL_OPMSG(host);
    const bool reportsStatus = priv.dwStatusSend.on;
    if (reportsStatus) SendStatusBeforeJob(host);
    SendPJL_JOB(host);
    if (reportsStatus) SendStatusInJob(host);
    if (SpeaksPcl()) SendPJL_SETDUPLEX(host);
    SendPJL_SETTIMEOUT(host);
    SendPJL_RDYMSG(host);

    SendPJL_SETRESOLUTION(host);
    if (model.wDepthClass != 0) SendPJL_SETQRESOLUTIONCONVERSION(host);
    SendPJL_SETBITSPERPIXEL(host);

    if (job.dwJobOpt1.countColorPages) SendPJL_COMMENT_INFO(host);
    SendPJL_DOMAINNAME(host);
    if (priv.bCarbonCopy != 0) SendPJL_COMMENT_CARBONCOPY(host);
    SendIdentificationBlock(host);
    if (TakesCipherType(model)) SendPJL_SETQCIPHERTYPE(host);

    SendTonerSaving(host);
    SendPJL_SETQBOOKLETFOLD(host);
    SendPJL_SETQROTATEDCOLLATION(host);

    SendPJL_SETQJOBMANAGERCODE(host);
    if (model.dwModelCaps0.accounting) SendPJL_SETWJOBMANAGERCODE(host);
    SendPJL_SETVLXA2(host);
    SendPJL_SETQLOGIN(host);
    SendPJL_SETUSERBOX(host);
    SendPJL_JobStorage(host);

    if (model.dwModelCaps0.tandem) SendPJL_SETWTANDEM(host);

    if (priv.dwJobFlags.environmentReport) SendPJL_EnvironmentInfo(host);
    if (TakesColorBalance(model, priv)) SendColorBalance(host);
    if (model.dwModelCaps6.finishNotice) SendPJL_SETQJOBFINISHNOTICE(host);
    if (model.dwModelCaps6.suspendMode) SendPJL_SETQJOBSUSPENDMODE(host);
    if (model.dwModelCaps6.quietMode && job.bVariantCode != kVariantWithoutQuietMode)
        SendPJL_SETQQUIETMODE(host);
    SendPJL_ENTERLANGUAGE(host);
}

bool CPDLInit::TakesCipherType(const MdBase& model) {
    const auto isBetween = [&](int first, int last) {
        return model.wModelId >= first && model.wModelId <= last;
    };
    return IsOneOf(model.Series(), {3, 4}) && (isBetween(10, 13) || isBetween(88, 94) || isBetween(97, 99) ||
                                               (isBetween(62, 65) && model.dwModelCaps7.optionalCipher));
}

}  // namespace pcl5c
