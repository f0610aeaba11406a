// The machine's network addresses, read through the system's IP Helper library, which the caller loads.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/library.h"

namespace pcl5c::platform {

inline constexpr char kIpHelperLibrary[] = "iphlpapi";
inline constexpr char kAddressTableEntryPoint[] = "GetIpAddrTable";

// The octets in written order.
using Ipv4Address = std::array<uint8_t, 4>;

struct Adapter {
    bool isEthernet;
    std::string firstAddress;
};

// In the system's own order; empty when the table cannot be read.
std::vector<Ipv4Address> ReadAddressTable(const Library& ipHelper);

// Fails without an adapter, and with more than 16.
std::optional<std::vector<Adapter>> ReadAdapters(const Library& ipHelper);

}  // namespace pcl5c::platform
