#include "pjl/local_address.h"

#include <new>

#include "base/format.h"
#include "jobsetup/pdl_init.h"
#include "pjl/companion.h"
#include "platform/version.h"

namespace pcl5c {
namespace {

constexpr platform::Ipv4Address kUnassigned = {0, 0, 0, 0};
constexpr platform::Ipv4Address kLoopback = {127, 0, 0, 1};

// The address library is told no size, so it gets far more room than any address needs.
constexpr size_t kAddressBufferSize = 4096;

std::string Dotted(const platform::Ipv4Address& address) {
    return Format("%d.%d.%d.%d", address[0], address[1], address[2], address[3]);
}

bool IsWindows2000() {
    const platform::SystemVersion version = platform::Version();
    return version.isNt && version.major == 5 && version.minor == 0;
}

}  // namespace

std::optional<platform::Ipv4Address> FirstUsableAddress(const platform::Library& ipHelper) try {
    for (const platform::Ipv4Address& address : platform::ReadAddressTable(ipHelper)) {
        if (address != kUnassigned && address != kLoopback) return address;
    }
    return std::nullopt;
} catch (const std::bad_alloc&) {
    return std::nullopt;  // a job prints without an address too
}

bool AskForIpv6Address(CHostSettings& settings, std::string& text) {
    using GetIPv6AddrStr = int32_t PLATFORM_CALL(char*);
    const platform::Library library = LoadCompanion(settings, u"ZVPLSWIP.DLL");
    auto* getAddress = library.Find<GetIPv6AddrStr>("GetIPv6AddrStr");
    if (!getAddress) return false;

    char buffer[kAddressBufferSize];
    SetField(buffer, text);
    const bool found = getAddress(buffer) != 0;
    text = FieldText(buffer);
    return found;
}

bool CPDLInit::GetIPAddressString(CHostPrint& host, std::string& text) {
    text = Dotted(kUnassigned);
    const auto ipHelper = platform::Library::LoadSystem(platform::kIpHelperLibrary);
    if (const auto address = FirstUsableAddress(ipHelper)) {
        text = Dotted(*address);
        return true;
    }
    if (const auto adapters = platform::ReadAdapters(ipHelper)) {
        for (const platform::Adapter& adapter : *adapters) {
            if (adapter.isEthernet) text = adapter.firstAddress;
        }
        return true;
    }
    CHostSettings* settings = host.GetSettings();
    return settings && !IsWindows2000() && AskForIpv6Address(*settings, text);
}

}  // namespace pcl5c
