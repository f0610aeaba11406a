// The sheet ahead of a manual-duplex job that tells the user how to turn the stack over.
#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {

// It needs no page end: the set-up of the first page ejects it.
void CPdlPcl5C::SendNoticePage() {
    CHostPrint& host = *m_pHostPrint;
    const HostPtr<CHostBitmap> page(host.CreateBitmap(0));
    const BitmapHeader* header = page ? page->GetHeader() : nullptr;
    if (!header) {
        DebugPrintf("CPdlPcl5C::SendNoticePage(): Error - The host made no bitmap!\n");
        return;
    }
    DrawInstructionPage(host, *page);

    SendPaperBlock(false);
    SendPageResolution();
    m_pPrinter->SetCopies(1);

    BitBltRecord record = {};
    record.pTarget = host.GetTargetSurface();
    record.pSource = page.get();
    record.cxBlt = header->biWidth;
    record.cyBlt = header->biHeight;
    record.dwRop = kRopCopySource;
    record.dwRopBack = kRopCopySource;
    EmitBitBlt(0, &record);
}

}  // namespace pcl5c
