// Two ways to send the adjustments outside the job header. No job calls them.
#include "base/table.h"
#include "host/lent.h"
#include "jobsetup/pdl_init.h"

namespace pcl5c {
namespace {

bool ExcludesAdjustment(const JobRecords& records) {
    const auto& [settings, devmode, priv, model, job] = records;
    const bool offered =
        model.dwModelCaps6.adjustmentExclusion && model.IsColorModel() && job.bVariantCode == 3;
    const bool chosen = priv.wColorOpt2 != 0 && job.wJobOpt4.adjustmentExclusion;
    const bool overruled = priv.dwJobFlags.clipExact || job.dwJobOpt2.rawImages || priv.dwJobFlags.printGrays;
    return offered && chosen && !overruled;
}

}  // namespace

void CPDLInit::SendPJL_ColorAdjustment(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (records && !ExcludesAdjustment(*records)) SendChosenColorAdjustment(host);
}

void CPDLInit::SendPJL_MonoAdjustment(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || records->priv.wColorMode.mode != kColorModeMono) return;
    if (!records->model.IsColorModel() && !IsOneOf(records->job.bVariantCode, {0, 3})) return;
    SendPJL_SETQLIGHTNESSMono(host);
    SendPJL_SETQCONTRASTMono(host);
}

}  // namespace pcl5c
