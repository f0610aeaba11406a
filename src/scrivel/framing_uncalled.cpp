/*
 * Sends SEM9 as a complete block, so no other may be open.
 */
#include "jobsetup/direct_output.h"

namespace pcl5c {

void CPDLInit::SendScrivel_SEM9(CHostPrint& host) { WriteScrivel(host, "!R!SEM9;EXIT;"); }

}  // namespace pcl5c
