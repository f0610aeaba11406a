// The ways in which the printer keeps a job. Each block is composed before it is written: a private job
// must never go out without its key.
#include "jobsetup/direct_output.h"
#include "jobsetup/job_terms.h"
#include "pjl/credentials.h"
#include "pjl/storage.h"

namespace pcl5c {
namespace {

constexpr std::string_view kPublic = "@PJL SET HOLDTYPE=PUBLIC \r\n";

std::string PrivateLines(CHostSettings& settings, const std::string& code) {
    return "@PJL SET HOLDTYPE=PRIVATE \r\n" + QuotedCodeLine("HOLDKEY", TransformedCode(settings, code));
}

std::string BarcodeLines(CHostPrint& host, const DmPrivate& priv) {
    if (!priv.dwSeparationOpt.barcode) return "@PJL SET QBARCODEOUTPUT=OFF\r\n";
    return Format("@PJL SET QBARCODEOUTPUT=%s\r\n@PJL SET QBARCODEPOSITION=%d\r\n",
                  priv.dwSeparationOpt.allPages ? "ALL" : "FIRST", BarcodePosition(host, priv));
}

std::string DateLine() { return Format("@PJL SET QDATE=\"%s\"\r\n", StoredJobDate()); }

int HeldCopies(const JobRecords& records) {
    const bool collated = records.priv.dwJobFlags.deviceCopies || records.devmode.WantsCollation();
    return records.job.KeepsJobs() && collated ? records.devmode.dmCopies : 1;
}

std::string BinLines(const std::vector<int>& bins) {
    if (bins.empty()) return {};
    std::string lines = Format("@PJL SET QVMBOUTBINSTART=%d\r\n", bins.front());
    for (const int bin : bins) lines += Format("@PJL SET QVMBBIN=%d\r\n", bin);
    return lines;
}

}  // namespace

void CPDLInit::SendPJL_SETHOLD_PUBLIC(CHostPrint& host) { WritePjl(host, "@PJL SET HOLD=ON \r\n", kPublic); }

void CPDLInit::SendPJL_SETHOLD_PROOF(CHostPrint& host) { WritePjl(host, "@PJL SET HOLD=PROOF \r\n"); }

void CPDLInit::SendPJL_SETHOLD_STORE(CHostPrint& host, const std::string& code) {
    const auto records = RecordsOf(host);
    if (!records) return;
    const bool isPrivate = records->priv.dwStorage.isPrivate && !code.empty();
    WritePjl(host, "@PJL SET HOLD=STORE \r\n", isPrivate ? PrivateLines(records->settings, code) : "");
}

void CPDLInit::SendPJL_SETHOLD_PRIVATE(CHostPrint& host, const std::string& code) {
    CHostSettings* settings = host.GetSettings();
    if (settings) WritePjl(host, "@PJL SET HOLD=ON \r\n", PrivateLines(*settings, code));
}

void CPDLInit::SendPJL_SETHOLD_QTEMPORARY(CHostPrint& host, const DmPrivate& priv) {
    WritePjl(host, "@PJL SET HOLD=QTEMPORARY\r\n", kPublic, BarcodeLines(host, priv), DateLine());
}

void CPDLInit::SendPJL_SETHOLD_QPERMANENT(CHostPrint& host, const DmPrivate& priv) {
    WritePjl(host, "@PJL SET HOLD=QPERMANENT\r\n", kPublic, BarcodeLines(host, priv), DateLine());
}

void CPDLInit::SendPJL_SETHOLD_QVIRTUALMAILBOX(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return;
    DmPrivate& priv = records->priv;
    if (host.GetPlatformKind() == kAnsiPlatform && priv.dwJobFlags.firstMailbox) {
        priv.dwMailboxMask[0] |= 1;
        priv.dwJobFlags.firstMailbox = 0;
    }
    WritePjl(host, "@PJL SET HOLD=QVIRTUALMAILBOX\r\n", QuantityLine(HeldCopies(*records)),
             BinLines(SelectedMailboxBins(host)), DateLine());
}

void CPDLInit::SendPJL_SETQTY(CHostPrint& host) {
    if (const auto records = RecordsOf(host)) WritePjl(host, QuantityLine(HeldCopies(*records)));
}

}  // namespace pcl5c
