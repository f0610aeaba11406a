// The start of a document, and the preamble that its first page writes.
#include "host/lent.h"
#include "module/pdl_pcl5c.h"

namespace pcl5c {

// Writes nothing, so that a document without pages does not reach the printer.
int32_t CPdlPcl5C::EmitStartDoc(uint32_t) {
    return Emit("CPdlPcl5C::EmitStartDoc()", [&] {
        const JobRecords records = RecordsOf(*m_pHostPrint).value();
        m_dwColorMode.preamblePending = true;
        if (records.priv.PrintsMonochrome() || records.job.dwJobOpt0.forceMono)
            m_dwColorMode.monochrome = true;
        if (records.job.dwJobOpt1.countColorPages || records.model.dwModelCaps4.countsColorPages)
            m_bDetectColor = true;
        // The counts travel as SCRIVEL comments.
        if (records.model.dwModelCaps6.noScrivel) m_bDetectColor = false;
        m_wNextPatternId = kFirstPatternId;
        m_wPaletteId = 0;
    });
}

}  // namespace pcl5c
