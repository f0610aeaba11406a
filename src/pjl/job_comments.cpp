// The two comments that describe a job for the printer's records, as a row of keys and values.
#include "jobsetup/direct_output.h"
#include "jobsetup/job_terms.h"
#include "jobsetup/outside_text.h"

namespace pcl5c {
namespace {

constexpr size_t kReportedInsertPages = 10;
constexpr int kFirstFurtherInsertPage = 3;
constexpr int kLastFurtherInsertPage = 255;

int RequestedCopies(CHostPrint& host, const JobRecords& records) {
    if (IsAnsiPlatform(records.settings)) return host.GetCopiesAnsi();
    return records.job.CopiesFromDevmode() ? records.devmode.dmCopies : records.priv.wCopies;
}

// QTY: the device collates the copies. SQTY: the host sends each set. COPY: page by page.
std::string CopiesField(CHostPrint& host, const JobRecords& records) {
    const int copies = RequestedCopies(host, records);
    if (IsCollated(records)) {
        if (DeviceCanCopy(records)) return Format(" QTY %d;", copies);
        if (CPDLInit::GetCopies(host) == 1 && copies > 1) return Format(" SQTY %d;", copies);
    }
    return Format(" COPY %d;", copies);
}

std::string CoverField(const DmPrivate& priv) {
    if (!priv.dwCoverMode.on && !priv.dwCoverSheet.on) return {};
    return priv.dwCoverMode.back || priv.dwCoverSheet.back ? " CVR 2;" : " CVR 1;";
}

std::string InsertField(const DmPrivate& priv) {
    if (!priv.dwInsertMode.on && !priv.dwPageInsert.on) return {};
    std::string field = Format(" PGIS %d", priv.wInsertPages[0]);
    for (const int page : std::span(priv.wInsertPages).subspan(1, kReportedInsertPages - 1)) {
        if (page >= kFirstFurtherInsertPage && page <= kLastFurtherInsertPage) field += Format(",%d", page);
    }
    return field + ";";
}

std::string_view InterleaveField(const DmPrivate& priv) {
    return priv.dwInsertCopy.on || priv.dwInterleaveSheet.on ? " TSIS 1;" : "";
}

bool PrintsInColor(const JobRecords& records) {
    if (records.model.TakesColorInPjl()) return !records.priv.PrintsMonochrome();
    return records.model.IsColorModel() && records.settings.HasPaperFeature();
}

}  // namespace

void CPDLInit::SendPJL_COMMENT_ODVK(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return;
    const DmPrivate& priv = records->priv;
    WritePjl(host, "@PJL COMMENT=\"ODVK:", Format("UP %d;", priv.wPagesPerSheet), CopiesField(host, *records),
             CoverField(priv), InsertField(priv), InterleaveField(priv), "\"\r\n");
}

void CPDLInit::SendPJL_COMMENT_INFO(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return;
    const DmPrivate& priv = records->priv;
    DropUnavailableDuplex(*records);
    const std::string copies = CopiesField(host, *records);
    if (records->model.TakesColorInPjl()) ApplyMonochromeRule(*records);
    std::string address;
    GetIPAddressString(host, address);

    WritePjl(host, "@PJL COMMENT=\"INFO:", Format("NUP %d;", priv.wPagesPerSheet), " DUPLEX ",
             priv.wDuplex.on || priv.wDuplex.manual ? "ON;" : "OFF;", copies, " COLORMODE ",
             PrintsInColor(*records) ? "COLOR;" : "MONO;", " IPADDRESS <", SafeName(address), ">;", "\"\r\n");
}

}  // namespace pcl5c
