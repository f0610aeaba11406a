// The lock value that printers expect with status reporting. The build supplies it.
#include "jobsetup/direct_output.h"

namespace pcl5c {

void CPDLInit::SendPJL_SETQLOCKKEY(CHostPrint& host) const {
    const DmPrivate* priv = PrivateOf(host);
    if (m_bSendStatus && priv && priv->dwStatusLock.on)
        WritePjl(host, "@PJL SET QLOCKKEY=" PCL5C_LOCK_VALUE " \r\n");
}

}  // namespace pcl5c
