#pragma once

#include <string>

namespace pcl5c::test {

// On a machine that belongs to a domain, the header also names that.
inline std::string WithoutDomain(std::string bytes) {
    const size_t start = bytes.find("@PJL COMMENT=\"USERDOMAIN:");
    if (start != std::string::npos) bytes.erase(start, bytes.find('\n', start) + 1 - start);
    return bytes;
}

}  // namespace pcl5c::test
