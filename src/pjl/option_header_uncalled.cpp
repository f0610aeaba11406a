// A second PJL header, for printers whose finishing and job variables the host lists in its option table. No
// job calls it.
#include "base/table.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/finishing_terms.h"

namespace pcl5c {
namespace {

constexpr int kPageProtectOption = 4;

using Sender = void (*)(CPDLInit&, CHostPrint&);

template <void (*kSend)(CHostPrint&)>
void Plain(CPDLInit&, CHostPrint& host) {
    kSend(host);
}

// By option number, in the order that they are sent.
constexpr Mapping<int, Sender> kOptionSenders[] = {
    {8, Plain<CPDLInit::SendPJL_SETWSORT>},
    {9, Plain<CPDLInit::SendPJL_SETWBOOKLET>},
    {10, Plain<CPDLInit::SendPJL_SETWSTAPLER>},
    {11, Plain<CPDLInit::SendPJL_SETWHOLEPUNCH>},
    {12, Plain<CPDLInit::SendPJL_SETWCOVER>},
    {13, Plain<CPDLInit::SendPJL_SETWINSERTTRAY>},
    {14, Plain<CPDLInit::SendPJL_SETWINPUT>},
    {15, [](CPDLInit& setup, CHostPrint& host) { setup.SendPJL_SETWJOBMANAGERCODE(host); }},
    {16, Plain<CPDLInit::SendPJL_SETWOUTBIN>},
    {17, Plain<CPDLInit::SendPJL_SETWTANDEM>},
    {18, Plain<CPDLInit::SendPJL_SETWJOBPROCESS>},
    {19, Plain<CPDLInit::SendPJL_SETFINISH>},
    {20, Plain<CPDLInit::SendPJL_SETQTY>},
    {21, Plain<CPDLInit::SendPJL_SETOUTBINOld>},
    {22, Plain<CPDLInit::SendPJL_SETRET>},
    {34, Plain<CPDLInit::SendPJL_SETWJOBRESERVE>},
};

}  // namespace

void CPDLInit::SendPJLHeaderByOptionTable(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return;
    const OptionTable* table = records->settings.GetOptionTable();
    const auto has = [&](int option) { return table && table->aOptions[option].present; };

    SendHeaderStart(host, *records);
    if (has(kPageProtectOption)) SendPJL_SETPAGEPROTECT(host);
    SendResolutionAndDepth(host, records->model);
    if (TakesCipherType(records->model)) SendPJL_SETQCIPHERTYPE(host);
    SendTonerSaving(host);
    SendPJL_SETVLXA2(host);
    for (const auto& [option, send] : kOptionSenders) {
        if (has(option)) send(*this, host);
    }
    SendPJL_ENTERLANGUAGE(host);
}

void CPDLInit::SendPJL_SETPAGEPROTECT(CHostPrint& host) {
    WritePjl(host, "@PJL SET PAGEPROTECT=", "AUTO \r\n");
}

void CPDLInit::SendPJL_SETRET(CHostPrint& host) {
    if (const DmPrivate* priv = PrivateOf(host))
        WritePjl(host, priv->bRet != 0 ? "@PJL SET RET=ON \r\n" : "@PJL SET RET=OFF \r\n");
}

// The SCRIVEL set-up block that goes with this header.
void CPDLInit::SendScrivelHeaderAlt(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !IsScrivel(host)) return;
    InScrivelBlock(host, [&] {
        if (OutputCodeOf(*records) == 0x04 && records->priv.dwJobFlags.jog) WriteScrivel(host, "JOG;");
        if (m_nPdlType == PdlType::kPclXl && records->model.wPclXlClass == 11) SendScrivel_MTYP(host);
    });
    SendScrivel_CMNTPaper(host);
    SendScrivel_CMNTMediaType(host);
}

}  // namespace pcl5c
