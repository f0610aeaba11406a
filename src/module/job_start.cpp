// The start of a document, and the preamble that its first page writes.
#include "host/lent.h"
#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {

// Writes nothing, so that a document without pages does not reach the printer.
int32_t CPdlPcl5C::EmitStartDoc(uint32_t) {
    return Emit("CPdlPcl5C::EmitStartDoc()", [&] {
        const JobRecords records = RecordsOf(*m_pHostPrint).value();
        m_dwColorMode.preamblePending = true;
        m_bDocumentWithheld = false;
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

void CPdlPcl5C::SendJobPreamble(uint32_t pageArgument, uint32_t pageFlags) {
    constexpr char kName[] = "CPdlPcl5C::SendJobPreamble()";
    const CFuncTrace trace(kName);
    CHostPrint& host = *m_pHostPrint;
    m_nPageNumber = 1;
    m_bPageEndDeferred = false;
    SetHostInterface(&host);

    // The host may have abandoned the document before.
    ReturnToPcl();
    m_bDocumentWithheld = true;
    SendPJLHeader(host);
    m_bDocumentWithheld = false;
    // The host draws the page even when memory runs out from here on, so the page set-up must follow.
    m_pPrinter->SendReset();
    m_byPatternKind = BrushKind::kNone;  // the reset has deleted the pattern
    Guarded(kName, [&] { SendScrivelHeader(host); });
    m_pPrinter->PrimeDuplex(static_cast<uint8_t>(GetDuplexMode(host)));

    const DuplexWord duplex = RecordsOf(host).value().priv.wDuplex;
    const bool isSecondPass = (pageFlags & kPageSecondPass) != 0 && pageArgument == 1;
    if (duplex.manual && duplex.instructionPage && !isSecondPass) SendNoticePage();
}

}  // namespace pcl5c
