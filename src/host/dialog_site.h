// The host's side of a settings dialog. All slots are provisional.
#pragma once

#include <cstdint>

#include "host/abi.h"
#include "host/host_settings.h"

namespace pcl5c {

class CHostSiteInfo {
public:
    UNUSED_SLOTS(0)
    virtual int32_t GetPlatformKind() = 0;

protected:
    ~CHostSiteInfo() = default;
};

class CHostDialogSite {
public:
    UNUSED_SLOTS(0)
    virtual CHostSettings* GetSettings() = 0;
    virtual CHostSiteInfo* GetSiteInfo() = 0;

protected:
    ~CHostDialogSite() = default;
};

}  // namespace pcl5c
