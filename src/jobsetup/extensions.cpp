// Notices to the plug-ins that the host has loaded beside the module.
#include "base/format.h"
#include "host/lent.h"
#include "jobsetup/pdl_init.h"

namespace pcl5c {
namespace {

// A list of one entry holds no extension.
std::span<const ExtensionEntry> ExtensionsOf(CHostPrint& host) {
    const ExtensionList* list = host.GetExtensionList();
    if (!list || !list->pEntries || list->nEntries < 2) return {};
    return {list->pEntries, list->nEntries};
}

}  // namespace

CHostExtension* CPDLInit::FindExtension(CHostPrint& host, ExtensionKind kind) {
    for (const ExtensionEntry& entry : ExtensionsOf(host)) {
        if (entry.pExtension && entry.pExtension->IsKind(kind)) return entry.pExtension;
    }
    return nullptr;
}

void CPDLInit::NotifyPageEvent(CHostPrint& host, PageEvent event, int32_t page) {
    const auto records = RecordsOf(host);
    if (!records) return;
    for (const ExtensionEntry& entry : ExtensionsOf(host)) {
        CHostExtension* extension = entry.pExtension;
        if (!extension) continue;
        if (extension->IsKind(ExtensionKind::kPageEventsEx))
            extension->OnPageEventEx(records->job.bVariantCode, &records->priv, event, page);
        if (extension->IsKind(ExtensionKind::kPageEvents))
            extension->OnPageEvent(records->job.bVariantCode, &records->priv, event, page);
    }
}

bool CPDLInit::HasFeatureSet(CHostPrint& host, std::string_view moduleName) {
    if (ExtensionsOf(host).empty() || !AskSettings(host, &CHostSettings::GetModuleHelper)) return false;
    for (uint32_t number = 2;; ++number) {
        FeatureSetRecord record = {};
        if (!AskSettings(host, &CHostSettings::GetFeatureSet, Format("FeatureSet%d", number).c_str(),
                         &record))
            return false;
        if (FieldText(record.szModuleName) == moduleName) return true;
    }
}

bool CPDLInit::NotifyAccountingModule(CHostPrint& host) {
    CHostExtension* accounting = FindExtension(host, ExtensionKind::kAccounting);
    return accounting && accounting->Invoke(&host);
}

}  // namespace pcl5c
