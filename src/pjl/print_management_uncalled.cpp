#include "host/lent.h"
#include "jobsetup/pdl_init.h"

namespace pcl5c {

bool CPDLInit::GetUseVlxaClient(CHostPrint& host) const {
    constexpr char kSwitchValue[] = "QnUseVlxaClient";
    const JobOption* job = JobOptionOf(host);
    if (!job || job->bPmLogin == 0 || GetJobAccountID(kSwitchValue, host).empty()) return false;
    DiscardUserValue(kSwitchValue, host);
    return true;
}

}  // namespace pcl5c
