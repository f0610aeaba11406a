// The plug-ins that the host loads beside the module.
#pragma once

#include <cstdint>

#include "host/abi.h"

namespace pcl5c {

class CApiPDL;
class CHostPrint;
struct DmPrivate;

enum class ExtensionKind : uint32_t { kPageEvents = 1, kForwarding = 2, kAccounting = 5, kPageEventsEx = 10 };
enum class PageEvent : int32_t { kStartOfJob = 1, kEndOfDocument = 2, kSheetBegins = 3, kSheetClosed = 4 };

// Four words that pass through the module unread.
struct ForwardedValues {
    uint32_t values[4];
};

// The arguments of Invoke depend on the extension's kind, so the interface has two views.
template <class... InvokeArguments>
class HostExtensionView {
public:
    UNUSED_SLOTS(0, 1, 2, 3, 4, 5)
    virtual bool IsKind(ExtensionKind kind) = 0;
    virtual bool Invoke(InvokeArguments... arguments) = 0;
    UNUSED_SLOTS(8)
    virtual void OnPageEvent(uint8_t variantCode, DmPrivate* settings, PageEvent event, int32_t page) = 0;
    UNUSED_SLOTS(10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24)
    virtual void OnPageEventEx(uint8_t variantCode, DmPrivate* settings, PageEvent event, int32_t page) = 0;

protected:
    ~HostExtensionView() = default;
};

using CHostExtension = HostExtensionView<CHostPrint*>;
using CHostForwardingExtension =
    HostExtensionView<uint32_t, CApiPDL*, CHostPrint*, uint32_t, ForwardedValues, float, uint32_t, uint32_t>;

struct ExtensionEntry {
    CHostExtension* pExtension;  // may be null
    uint8_t host4[0x4];
};
HOST_OFFSET_32(ExtensionEntry, pExtension, 0x0);
static_assert(!kHostPointers || sizeof(ExtensionEntry) == 8);

struct ExtensionList {
    ExtensionEntry* pEntries;
    uint32_t nEntries;
};
HOST_OFFSET_32(ExtensionList, pEntries, 0x0);
HOST_OFFSET_32(ExtensionList, nEntries, 0x4);

}  // namespace pcl5c
