// The cover, insert and interleave variables of the option-table header.
#include <bit>

#include "base/table.h"
#include "jobsetup/direct_output.h"

namespace pcl5c {
namespace {

struct Tray {
    int sourceCode;
    int number;
    int shiftedNumber;  // one model counts its cassettes from one higher
};
constexpr Tray kTrays[] = {{14, 1, 1}, {3, 2, 3},     {2, 3, 4},    {0x101, 4, 4},
                           {11, 5, 5}, {0x105, 6, 6}, {0x10B, 6, 6}};

// None when the host's list has no such source. These printers take the whole word as its index.
std::optional<int> TrayNumber(const JobRecords& records, SourceWord source, int whenUnknown) {
    const auto* item =
        ListItemAt<SourceItem>(records.settings, ListKind::kSource, std::bit_cast<uint16_t>(source));
    if (!item) return std::nullopt;
    const Tray* tray = FindRow(kTrays, &Tray::sourceCode, item->wSourceCode);
    if (!tray) return whenUnknown;
    const ModelCaps1 caps = records.model.dwModelCaps1;
    return caps.series == 2 && caps.number == 4 && !caps.plainTrayNumbers ? tray->shiftedNumber
                                                                          : tray->number;
}

enum CoverKind { kNoCover, kBlankFront, kPrintedFront, kBlankBack, kPrintedBack, kPrintedInside };

CoverKind CoverOf(const DmPrivate& priv) {
    const CoverMode cover = priv.dwCoverMode;
    if (!cover.on || (!cover.front && !cover.back)) return kNoCover;
    if (!cover.front) return cover.printed ? kPrintedBack : kBlankBack;
    if (!priv.wBooklet.LaidOutByDevice()) return cover.printed ? kPrintedFront : kBlankFront;
    if (priv.dwBookletCover.printedInside) return kPrintedInside;
    return priv.dwBookletCover.printed ? kPrintedFront : kBlankFront;
}

}  // namespace

void CPDLInit::SendPJL_SETWCOVER(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    if (!priv) return;
    WritePjl(host, Format("@PJL SET WCOVER=%d \r\n", static_cast<int>(CoverOf(*priv))));
    if (priv->dwCoverMode.on) SendPJL_SETWCOVERTRAY(host);
}

void CPDLInit::SendPJL_SETWCOVERTRAY(CHostPrint& host) {
    if (const DmPrivate* priv = PrivateOf(host))
        WritePjl(host, "@PJL SET WCOVERTRAY=", Format("%d\r\n", priv->wCoverTray));
}

void CPDLInit::SendPJL_SETWINSERTTRAY(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !records->priv.dwInsertMode.on) return;
    const std::optional<int> tray = TrayNumber(*records, records->priv.wInsertSource, 0);
    if (!tray) return;
    WritePjl(host, Format("@PJL SET WINSERTTRAY=%d \r\n", *tray));
    SendPJL_SETWINSERTTYPE(host);
    SendPJL_SETWSHEET(host);
}

void CPDLInit::SendPJL_SETWINSERTTYPE(CHostPrint& host) {
    if (const DmPrivate* priv = PrivateOf(host))
        WritePjl(host, priv->dwInsertMode.pages ? "@PJL SET WINSERTTYPE=PAGES \r\n"
                                                : "@PJL SET WINSERTTYPE=INTER \r\n");
}

void CPDLInit::SendPJL_SETWSHEET(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    if (!priv) return;
    const InsertMode first = priv->dwInsertMode;
    const InsertSheets second = priv->dwInsertSheets2;
    const InsertSheets third = priv->dwInsertSheets3;
    const uint32_t sheets[] = {
        first.sheet1, first.sheet2, first.sheet3, second.first, second.second,
        second.third, third.first,  third.second, third.third,  priv->dwInsertSheets4.first};
    for (size_t i = 0; i < std::size(sheets); ++i)
        WritePjl(host, Format("@PJL SET WSHEET%d=", i + 1), Format("%d\r\n", sheets[i]));
}

void CPDLInit::SendPJL_SETWINPUT(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return;
    if (!records->priv.dwInsertCopy.on) return WritePjl(host, "@PJL SET WINPUT=0 \r\n");
    const std::optional<int> tray = TrayNumber(*records, records->priv.wInterleaveSource, 1);
    if (!tray) return;
    WritePjl(host, Format("@PJL SET WINPUT=%d \r\n", *tray));
    SendPJL_SETWINSERTCOPY(host);
    SendPJL_SETWSEPARATIONTRAY(host);
}

void CPDLInit::SendPJL_SETWINSERTCOPY(CHostPrint& host) {
    if (const DmPrivate* priv = PrivateOf(host))
        WritePjl(host,
                 priv->dwInsertCopy.copy ? "@PJL SET WINSERTCOPY=ON \r\n" : "@PJL SET WINSERTCOPY=OFF \r\n");
}

void CPDLInit::SendPJL_SETWSEPARATIONTRAY(CHostPrint& host) {
    WritePjl(host, "@PJL SET WSEPARATIONTRAY=0 \r\n");
}

}  // namespace pcl5c
