#include "platform/network.h"

#include <bit>

#include "base/text.h"
#include "platform/windows/win32.h"

#include <iphlpapi.h>

namespace pcl5c::platform {

std::vector<Ipv4Address> ReadAddressTable(const Library& ipHelper) {
    auto* getTable = ipHelper.Find<decltype(GetIpAddrTable)>(kAddressTableEntryPoint);
    ULONG size = 0;
    if (!getTable || getTable(nullptr, &size, FALSE) != ERROR_INSUFFICIENT_BUFFER) return {};
    std::vector<std::byte> memory(size);
    auto* table = reinterpret_cast<MIB_IPADDRTABLE*>(memory.data());
    if (getTable(table, &size, FALSE) != NO_ERROR) return {};

    std::vector<Ipv4Address> addresses;
    const MIB_IPADDRROW* rows = table->table;
    for (DWORD i = 0; i < table->dwNumEntries; ++i)
        addresses.push_back(std::bit_cast<Ipv4Address>(rows[i].dwAddr));
    return addresses;
}

std::optional<std::vector<Adapter>> ReadAdapters(const Library& ipHelper) {
    auto* getAdapters = ipHelper.Find<decltype(GetAdaptersInfo)>("GetAdaptersInfo");
    std::vector<IP_ADAPTER_INFO> records(16);
    ULONG size = records.size() * sizeof(IP_ADAPTER_INFO);
    if (!getAdapters || getAdapters(records.data(), &size) != NO_ERROR) return std::nullopt;

    std::vector<Adapter> adapters;
    for (const IP_ADAPTER_INFO* record = records.data(); record; record = record->Next) {
        adapters.push_back({record->Type == MIB_IF_TYPE_ETHERNET,
                            std::string(FieldText(record->IpAddressList.IpAddress.String))});
    }
    return adapters;
}

}  // namespace pcl5c::platform
