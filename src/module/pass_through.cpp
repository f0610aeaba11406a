// What passes through the module: an application's own SCRIVEL commands, and calls for the host's extensions.
#include "host/lent.h"
#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {

int32_t CPdlPcl5C::Emitpassthrough(uint32_t, PassthroughRecord* record) {
    return Emit("CPdlPcl5C::Emitpassthrough", [&] {
        constexpr size_t kPrefixSize = 2;
        if (m_bDocumentWithheld) return;
        ReturnToPcl();
        std::string_view data;
        if (record && record->nPassLength > 0)
            data = {record->abPassData, static_cast<size_t>(record->nPassLength)};
        // Anything but SCRIVEL would change the printer behind the writer's back.
        if (!record || data.find("!R!") == std::string_view::npos) {
            DebugPrintf("RETURN HERE");
            return;
        }
        m_nCachedPathRecords = 0;  // the data may reset the printer or fill its polygon buffer
        WriteText(*m_pHostPrint, data.substr(record->dwPassFlags.prefixed ? kPrefixSize : 0));
    });
}

bool CPdlPcl5C::ForwardToExtension(uint32_t first, ForwardedValues values, float real, uint32_t seventh,
                                   uint32_t eighth) {
    Guarded("CPdlPcl5C::ForwardToExtension()", [&] {
        CHostExtension* extension =
            m_pHostPrint ? FindExtension(*m_pHostPrint, ExtensionKind::kForwarding) : nullptr;
        if (!extension) return;
        reinterpret_cast<CHostForwardingExtension*>(extension)->Invoke(1, this, m_pHostPrint, first, values,
                                                                       real, seventh, eighth);
    });
    return true;
}

void CPdlPcl5C::NotifyExtensions(PageEvent event, int32_t page) {
    NotifyPageEvent(*m_pHostPrint, event, page);
}

void CPdlPcl5C::ReturnToPcl() {
    m_pPrinter->LeaveHPGL();
    m_pPrinter->CloseCommand();
}

}  // namespace pcl5c
