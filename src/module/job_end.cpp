// The end of a document: comments and totals, the job end for the printer, and the notices to the host.
#include <utility>

#include "base/numbers.h"
#include "jobsetup/direct_output.h"
#include "module/pdl_pcl5c.h"

namespace pcl5c {
namespace {

constexpr char kEndDoc[] = "CPdlPcl5C::EmitEndDoc()";
constexpr char kAccountingModule[] = "ZuAcnt.dll";
constexpr unsigned kModelClassWithOneExit = 15;

// How often each page is printed.
int32_t PrintsPerPage(const DmPrivate& priv) {
    if (priv.bCarbonCopy == 0) return priv.wCopies;
    int64_t prints = priv.wCarbonCopyCopies;
    for (const CarbonCopyEntry& entry : priv.aCarbonCopies) prints += entry.dwCopies;
    return ClampToInt32(prints);
}

int32_t Total(int32_t pages, int32_t copies) { return ClampToInt32(int64_t{pages} * copies); }

}  // namespace

// A step that runs out of memory must not cost the later ones: the printer waits for the job end, and the
// accounts for their totals.
int32_t CPdlPcl5C::EmitEndDoc(uint32_t) {
    return Emit(kEndDoc, [&] {
        CHostPrint& host = *m_pHostPrint;
        const JobRecords records = RecordsOf(host).value();
        const bool hadPages = !std::exchange(m_dwColorMode.preamblePending, false);
        if (m_bPageEndDeferred) CloseSheet(records);
        // A document may end in the middle of a page.
        ReturnToPcl();
        if (records.job.UsesPrintManagement()) Guarded(kEndDoc, [&] { SendDeviceComments(); });
        if (m_bDetectColor) Guarded(kEndDoc, [&] { SendColorTotals(records); });
        if (!hadPages) return;

        SendJobEnd(records.model);
        NotifyExtensions(PageEvent::kEndOfDocument, -1);
        if (m_bDetectColor) Guarded(kEndDoc, [&] { CreateColorCountLog(host, m_nColorPages, m_nMonoPages); });
        if (HasFeatureSet(host, kAccountingModule)) NotifyAccountingModule(host);
        if (records.job.bReportPageTotals != 0) ReportPageTotals(records.priv);
        if (records.model.dwModelCaps4.bracketsJob) SendScrivel_F_ON(host);
    });
}

void CPdlPcl5C::SendColorTotals(const JobRecords& records) {
    if (m_nColorPages == 0 && m_nMonoPages == 0) return;
    const int32_t copies = records.job.CopiesFromDevmode() ? records.devmode.dmCopies : records.priv.wCopies;
    WriteText(*m_pHostPrint, Format("!R! CMNT Color=%d, Mono=%d; EXIT;", Total(m_nColorPages, copies),
                                    Total(m_nMonoPages, copies)));
}

void CPdlPcl5C::SendJobEnd(const MdBase& model) {
    CHostPrint& host = *m_pHostPrint;
    if (!model.TakesColorInPjl()) InScrivelBlock(host, [&] { SendScrivel_RPG(host); });
    SendUEL(host);
    Guarded(kEndDoc, [&] { SendPJL_EOJ(host); });
    SendPJL_USTATUSOFF(host);
    if (model.dwModelCaps3.modelClass != kModelClassWithOneExit) SendUEL(host);
    SendScrivel_RESBlock(host);
}

void CPdlPcl5C::ReportPageTotals(const DmPrivate& priv) {
    const int32_t prints = PrintsPerPage(priv);
    m_pHostPrint->SetMonoPageTotal(Total(m_nMonoPages, prints));
    m_pHostPrint->SetColorPageTotal(IsMonochromeJob() ? 0 : Total(m_nColorPages, prints));
}

}  // namespace pcl5c
