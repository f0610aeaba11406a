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
    SendHeaderStart(host, *records);
    SendResolutionAndDepth(host, model);

    if (job.dwJobOpt1.countColorPages) SendPJL_COMMENT_INFO(host);
    if (job.dwJobOpt1.applicationComment) SendPJL_COMMENT_APP(host);
    SendPJL_DOMAINNAME(host);
    if (priv.bCarbonCopy != 0) SendPJL_COMMENT_CARBONCOPY(host);
    SendIdentificationBlock(host);
    if (TakesCipherType(model)) SendPJL_SETQCIPHERTYPE(host);

    SendTonerSaving(host);
    SendPJL_SETQBOOKLETFOLD(host);
    SendFinishing(host, *records);
    SendPJL_SETQROTATEDCOLLATION(host);

    SendPJL_SETQJOBMANAGERCODE(host);
    if (model.dwModelCaps0.accounting) SendPJL_SETWJOBMANAGERCODE(host);
    SendPJL_SETVLXA2(host);
    SendPJL_SETQLOGIN(host);
    SendPJL_SETUSERBOX(host);
    SendPJL_JobStorage(host);

    if (model.dwModelCaps5.spoolPrint) SendPJL_SETQJOBSPOOLPRINT(host);
    if (model.dwModelCaps0.tandem) SendPJL_SETWTANDEM(host);
    SendColorAndDeviceVariables(host, *records);

    if (priv.dwJobFlags.environmentReport) SendPJL_EnvironmentInfo(host);
    if (priv.wDuplex.manual && m_nPdlType == PdlType::kPclVariant) SendManualDuplexPass(host);
    SendGrayHandling(host, model);
    if (TakesColorBalance(model, priv)) SendColorBalance(host);
    if (model.dwModelCaps6.finishNotice) SendPJL_SETQJOBFINISHNOTICE(host);
    if (model.dwModelCaps6.suspendMode) SendPJL_SETQJOBSUSPENDMODE(host);
    if (model.dwModelCaps6.screens && model.IsColorModel()) SendPJL_SETQSCREEN(host);
    if (model.dwModelCaps7.moirePrevention && model.IsColorModel()) SendPJL_SETQMOIREPREVENTION(host);
    if (model.dwModelCaps7.superResolution && !job.dwJobOpt2.rawImages) SendPJL_SETQSUPERRESOLUTION(host);
    if (model.dwModelCaps6.quietMode && job.bVariantCode != kVariantWithoutQuietMode)
        SendPJL_SETQQUIETMODE(host);
    SendPJL_ENTERLANGUAGE(host);
}

void CPDLInit::SendHeaderStart(CHostPrint& host, const JobRecords& records) {
    NotifyPageEvent(host, PageEvent::kStartOfJob, kNoPage);
    SendScrivel_SEM6(host);
    SendUEL(host);
    SendPJL_OPMSG(host);
    const bool reportsStatus = records.priv.dwStatusSend.on;
    if (reportsStatus) SendStatusBeforeJob(host);
    SendPJL_JOB(host);
    if (reportsStatus) SendStatusInJob(host);
    if (SpeaksPcl()) SendPJL_SETDUPLEX(host);
    SendPJL_SETTIMEOUT(host);
    SendPJL_RDYMSG(host);
}

void CPDLInit::SendResolutionAndDepth(CHostPrint& host, const MdBase& model) const {
    SendPJL_SETRESOLUTION(host);
    if (model.wDepthClass != 0) SendPJL_SETQRESOLUTIONCONVERSION(host);
    SendPJL_SETBITSPERPIXEL(host);
}

void CPDLInit::SendFinishing(CHostPrint& host, const JobRecords& records) {
    if (records.model.dwModelCaps5.feedEdge) {
        SendPJL_SETQFEEDEDGE(host);
        SendPJL_SETQMIXEDBIND(host);
    }
    SendPJL_SETOUTBIN(host);
    SendPJL_SETFINISH_QFOLD(host);
    if (records.settings.HasFinishingPositions()) {
        SendPJL_SETSTAPLEOPTIONEx(host);
        SendPJL_SETQPUNCHPOSITION(host);
    } else {
        SendPJL_SETSTAPLEOPTION(host);
        SendPJL_SETQPUNCHOPTION(host);
    }
}

void CPDLInit::SendColorAndDeviceVariables(CHostPrint& host, const JobRecords& records) const {
    const MdBase& model = records.model;
    const bool takesColor = model.IsColorModel() && model.TakesColorInPjl();
    if (takesColor) {
        SendPJL_SETQCOLORMODE(host);
        SendPJL_SETQGLOSS(host);
        SendChosenColorAdjustment(host);
    }
    const bool printerAdjustsMono = m_nPdlType == PdlType::kPclXl || m_nPdlType == PdlType::kQpdl;
    if (records.priv.wColorMode.mode == kColorModeMono && printerAdjustsMono &&
        model.dwModelCaps7.monoAdjustment) {
        SendPJL_SETQLIGHTNESSMono(host);
        SendPJL_SETQCONTRASTMono(host);
    }
    if (model.dwModelCaps5.trapping) SendPJL_SETQTRAPPING(host);
    if (model.dwModelCaps5.pagesPerSheet) SendPJL_SETQPAGESPERSHEET(host);
    if (model.dwModelCaps5.securityWatermark) SendPJL_SETQSECURITYWATERMARK(host);
    if (model.dwModelCaps5.halfSpeed) SendPJL_SETQHALFSPEEDMODE(host);
    if (model.dwModelCaps6.barcodeWidth) SendPJL_SETQBARCODEWIDTHADJMODE(host);
    if (takesColor) SendPJL_SETQCOLORPRODUCT(host);
}

// The host prints the fronts and the backs as two documents, and only the second waits for the turned stack.
void CPDLInit::SendManualDuplexPass(CHostPrint& host) {
    if (m_bManualDuplexToggle) SendPJL_SETQMANUALDUPLEX(host);
    m_bManualDuplexToggle = !m_bManualDuplexToggle;
}

// Each of the two tests for itself whether the job's grays may be reworked.
void CPDLInit::SendGrayHandling(CHostPrint& host, const MdBase& model) {
    model.dwModelCaps7.grayCompensation ? SendPJL_SETQGRAYCOMP(host) : SendPJL_SETQPRINTGRAYS(host);
}

bool CPDLInit::TakesCipherType(const MdBase& model) {
    const auto isBetween = [&](int first, int last) {
        return model.wModelId >= first && model.wModelId <= last;
    };
    return IsOneOf(model.Series(), {3, 4}) && (isBetween(10, 13) || isBetween(88, 94) || isBetween(97, 99) ||
                                               (isBetween(62, 65) && model.dwModelCaps7.optionalCipher));
}

}  // namespace pcl5c
