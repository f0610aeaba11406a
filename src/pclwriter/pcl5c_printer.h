// The only writer of PCL and HP-GL/2 bytes.
#pragma once

#include "host/host_print.h"

namespace pcl5c {

class CPcl5cPrinter {
public:
    void SetHost(CHostPrint* host) { m_pHost = host; }

private:
    CHostPrint* m_pHost = nullptr;
};

}  // namespace pcl5c
