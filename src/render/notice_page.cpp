// The sheet ahead of a manual-duplex job that tells the user how to turn the stack over.
#include "base/table.h"
#include "jobsetup/direct_output.h"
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

    InScrivelBlock(host, [&] {
        const MdBase* model = ModelOf(host);
        if (model && model->dwModelCaps2.customSizeCommand) SendScrivel_SCSZ(host);
        SendScrivel_PSRC(host);
        SendScrivel_SPSZ(host);
    });
    const auto dpi =
        static_cast<uint16_t>(IsOneOf(DpiOf(host), {300, 600, 1200}) ? DpiOf(host) : kDefaultDpi);
    m_pPrinter->SetRasterResolution(dpi);
    m_pPrinter->SetUnitOfMeasure(dpi);
    m_pPrinter->SetRasterPresentation(0);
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
