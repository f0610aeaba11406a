// The address by which the printer's job log knows this workstation.
#pragma once

#include <optional>
#include <string>

#include "host/host_settings.h"
#include "platform/network.h"

namespace pcl5c {

// The first entry of the system's address table that is neither 0.0.0.0 nor 127.0.0.1.
std::optional<platform::Ipv4Address> FirstUsableAddress(const platform::Library& ipHelper);

// Lets the companion address library write over `text`. True when it says that it wrote an address.
bool AskForIpv6Address(CHostSettings& settings, std::string& text);

}  // namespace pcl5c
