// The address by which the printer's job log knows this workstation.
#pragma once

#include <optional>

#include "platform/network.h"

namespace pcl5c {

// The first entry of the system's address table that is neither 0.0.0.0 nor 127.0.0.1.
std::optional<platform::Ipv4Address> FirstUsableAddress(const platform::Library& ipHelper);

}  // namespace pcl5c
