// The version of the operating system.
#pragma once

#include <cstdint>

namespace pcl5c::platform {

struct SystemVersion {
    uint32_t major;
    uint32_t minor;
    bool isNt;

    bool IsAtLeast(uint32_t wantedMajor, uint32_t wantedMinor) const {
        return major > wantedMajor || (major == wantedMajor && minor >= wantedMinor);
    }
};

// All zero when the system does not answer.
SystemVersion Version();

}  // namespace pcl5c::platform
