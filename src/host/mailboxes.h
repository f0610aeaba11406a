// The virtual mailboxes that the host keeps among its named values. The job set-up and the mailbox
// dialog both load them from here.
#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include "host/lent.h"

namespace pcl5c {

struct VmbRecord {
    char16_t wszName[32];
    char szBins[32];  // items "n", "n-m" or "n-", separated by commas
    uint8_t bSelected;
    uint8_t host61;
};
HOST_OFFSET(VmbRecord, szBins, 64);
HOST_OFFSET(VmbRecord, bSelected, 96);
static_assert(sizeof(VmbRecord) == 98);

// DmPrivate::dwMailboxMask has a bit for this many records.
inline constexpr size_t kSelectableMailboxes = 256;

// The stored records, none selected. The count is trusted only as far as there are bytes for it.
inline std::vector<VmbRecord> LoadMailboxRecords(CHostSettings& settings) {
    uint32_t count = 0;
    uint32_t size = sizeof count;
    if (!settings.GetNamedValue("ZuVMBCount", &count, &size) || size == 0 || count == 0) return {};

    const uint64_t wanted = uint64_t{count} * sizeof(VmbRecord);
    std::vector<uint8_t> bytes = ReadNamedValue(settings, "ZuVMBData");
    if (bytes.empty()) return {};
    if (bytes.size() < wanted) {
        constexpr char kRestValue[] = "ZuVMBData2";
        uint32_t restSize = 0;
        settings.GetNamedValue(kRestValue, nullptr, &restSize);
        const std::vector<uint8_t> rest = ReadNamedValue(settings, kRestValue);
        // Without the rest, a bin list that was cut short could name other bins.
        if (rest.empty() && restSize != 0) return {};
        bytes.insert(bytes.end(), rest.begin(), rest.end());
    }
    if (bytes.size() > wanted) bytes.resize(static_cast<size_t>(wanted));

    std::vector<VmbRecord> records((bytes.size() + sizeof(VmbRecord) - 1) / sizeof(VmbRecord));
    std::memcpy(records.data(), bytes.data(), bytes.size());
    for (VmbRecord& record : records) record.bSelected = 0;
    return records;
}

}  // namespace pcl5c
