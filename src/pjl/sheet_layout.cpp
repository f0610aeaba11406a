// The lines for duplex, folded booklets and the ways in which copies are made.
#include "jobsetup/direct_output.h"

namespace pcl5c {
namespace {

constexpr unsigned kFoldedBooklet = 2;
constexpr unsigned kDefaultBookletSheets = 5;

// The sheets that are folded in two together; 0 without that fold.
unsigned TwoFoldSheets(const DmPrivate& priv) {
    const BookletWord booklet = priv.wBooklet;
    if (booklet.on && booklet.fold == kFoldedBooklet)
        return booklet.sheetCount != 0 ? booklet.sheetCount : kDefaultBookletSheets;
    return priv.dwFoldOpt.twoFold ? priv.dwFoldOpt.twoFoldSheets : 0;
}

void WriteFold(CHostPrint& host, std::string_view fold, unsigned sheets) {
    const std::string count = Format("%d", sheets);
    WritePjl(host, "@PJL SET QBOOKLETFOLD =", fold, "\r\n");
    WritePjl(host, "@PJL SET QBOOKLETCOUNT=", count, "\r\n");
}

void WritePrintedSide(CHostPrint& host, bool outside) {
    WritePjl(host, "@PJL SET QBOOKLETTWOSIDES=", outside ? "OUTSIDE " : "INSIDE ", "\r\n");
}

void WriteTopFlap(CHostPrint& host, bool left) {
    WritePjl(host, "@PJL SET QBOOKLETRIGHTANDLEFT=", left ? "LEFTUP " : "RIGHTUP ", "\r\n");
}

}  // namespace

void CPDLInit::SendPJL_SETDUPLEX(CHostPrint& host) {
    const int mode = GetDuplexMode(host);
    if (mode == kSimplex) {
        WritePjl(host, "@PJL SET DUPLEX=OFF \r\n");
    } else {
        WritePjl(host, "@PJL SET DUPLEX=ON \r\n");
        WritePjl(host, "@PJL SET BINDING=", mode == kDuplexLongEdge ? "LONGEDGE \r\n" : "SHORTEDGE \r\n");
    }
}

void CPDLInit::SendPJL_SETQBOOKLETFOLD(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    if (!priv) return;
    const FoldOptions fold = priv->dwFoldOpt;
    const FinishOptions finish = priv->dwFinishOpt;
    if (const unsigned sheets = TwoFoldSheets(*priv)) {
        WriteFold(host, "TWO ", sheets);
        SetModelFlags(host);
        if (m_bNewFinisherModel) WritePrintedSide(host, finish.twoFoldOutside);
    } else if (fold.threeScroll) {
        WriteFold(host, "THREE-SCROLL ", fold.triFoldSheets);
        WritePrintedSide(host, fold.outside);
        WriteTopFlap(host, fold.leftUp);
    } else if (finish.threeScrollZFold) {
        WriteFold(host, "THREE-SCROLL-Z ", fold.triFoldSheets);
        WriteTopFlap(host, fold.leftUp);
    } else if (finish.mixedFeed) {
        WriteFold(host, "Z-FOLD ", 1);
    }
}

void CPDLInit::SendPJL_SETQROTATEDCOLLATION(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (records && records->priv.dwJobFlags.rotatedCollation && records->model.IsFinisherModel())
        WritePjl(host, "@PJL SET QROTATEDCOLLATION=", "ON \r\n");
}

void CPDLInit::SendPJL_SETWTANDEM(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return;
    const bool tandem = records->priv.dwTandem.on && records->job.dwJobOpt0.tandem;
    WritePjl(host, tandem ? "@PJL SET WTANDEM=ON \r\n" : "@PJL SET WTANDEM=OFF \r\n");
}

void CPDLInit::SendPJL_COMMENT_CARBONCOPY(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    if (!priv) return;
    const auto inUse =
        std::ranges::count_if(priv->aCarbonCopies, [](const auto& entry) { return entry.dwCopies != 0; });
    if (inUse != 0) WritePjl(host, "@PJL COMMENT=\"CARBONCOPY ", Format("%d", inUse), ";", "\"", "\r\n");
}

}  // namespace pcl5c
