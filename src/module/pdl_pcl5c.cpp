#include "module/pdl_pcl5c.h"

#include "host/lent.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {

CPdlPcl5C::CPdlPcl5C() : m_pPrinter(std::make_unique<CPcl5cPrinter>()) { m_nPdlType = PdlType::kPcl; }

CPdlPcl5C::~CPdlPcl5C() = default;

void CPdlPcl5C::SetHostInterface(CHostPrint* host) {
    m_pHostPrint = host;
    m_pPrinter->SetHost(host);
    RefreshDrawingHelper();
}

void CPdlPcl5C::RefreshDrawingHelper() {
    Guarded("CPdlPcl5C::RefreshDrawingHelper()", [&] {
        if (m_pHostPrint) m_pHostDraw = m_pHostPrint->GetDrawHelper();
    });
}

void CPdlPcl5C::SetBrightnessContrast(int32_t brightness, int32_t contrast) {
    m_nBrightness = brightness;
    m_nContrast = contrast;
}

bool CPdlPcl5C::HasJobRecords(const char* operation) const {
    if (m_pHostPrint && RecordsOf(*m_pHostPrint)) return true;
    DebugPrintf("%s: Error - No host, or the host lends no settings!\n", operation);
    return false;
}

bool CPdlPcl5C::CanDraw(const char* operation, const void* record) const {
    if (m_bDocumentWithheld) return false;
    if (record && m_pHostDraw) return true;
    DebugPrintf("%s: Error - No record, or no drawing services!\n", operation);
    return false;
}

}  // namespace pcl5c
