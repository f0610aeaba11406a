/*
 * Flags the job record when its variant code, mapped by the host's settings, equals the control
 * set's value.
 */
#include "ui/control_set.h"

#include "diag/trace.h"
#include "host/host_settings.h"

namespace pcl5c {

void CPdl5CControlSet::UpdateJobRecord(CHostSettings* settings) {
    constexpr uint32_t kVariantMatched = 2;
    Guarded("CPdl5CControlSet::UpdateJobRecord()", [&] {
        JobOption* job = settings ? settings->GetJobOption() : nullptr;
        // Without a match the old flags stay.
        if (job && settings->MapVariantCode(job->bVariantCode) == m_dwValue)
            job->dwVariantFlags = kVariantMatched;
    });
}

}  // namespace pcl5c
