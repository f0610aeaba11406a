// Orientation, binding and copies in the codes of the printer family's other languages.
#include "jobsetup/direct_output.h"
#include "jobsetup/duplex_terms.h"
#include "jobsetup/job_terms.h"

namespace pcl5c {

bool CPDLInit::IsPageRotated180(CHostPrint& host) const { return GetOrientationOfPage(host) >= 2; }

uint16_t CPDLInit::GetBindingVariant(CHostPrint& host) {
    constexpr uint16_t kNoBinding = 0xFFFF;
    if (!RecordsOf(host)) return 0;
    const int mode = GetDuplexMode(host);
    if (mode == kSimplex) return kNoBinding;
    return mode == kDuplexLongEdge ? 1 : 0;
}

uint16_t CPDLInit::GetBindingCode(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return 0;
    DropUnavailableDuplex(*records);
    if (!IsDuplexOn(*records)) return records->priv.wBinding.edge;
    return DuplexModeOfBinding(host, *records) == kDuplexShortEdge ? kBindShortEdge : kBindLongEdge;
}

int CPDLInit::GetCopiesOld(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || records->job.KeepsJobs()) return 1;
    return records->job.dwJobOpt0.deviceCollates && records->priv.dwJobFlags.deviceCopies ? GetCopies(host)
                                                                                          : 1;
}

void CPDLInit::SendPJL_SETQTYCOPIES(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return;
    const bool collated = IsCollated(*records);
    int copies = collated && !DeviceCanCopy(*records) ? 1 : records->priv.wCopies;
    if (records->job.CopiesFromDevmode()) copies = records->devmode.dmCopies;
    WritePjl(host, Format(collated ? "@PJL SET QTY=%d\r\n" : "@PJL SET COPIES=%d\r\n", copies));
}

}  // namespace pcl5c
