// The variables for the handling and the layout of a job, and the comment that names its application.
#include "jobsetup/direct_output.h"
#include "jobsetup/name_sources.h"
#include "pjl/feed_edge.h"
#include "platform/identity.h"

namespace pcl5c {
namespace {

constexpr size_t kUtf8PathSize = 1560;

// With finishing positions, the staple and punch lines settle the feed edge.
bool ChoosesFeedEdge(const JobRecords& records) {
    return records.priv.wFeedEdge.on &&
           !(records.settings.HasFinishingPositions() && records.priv.AsksForFinishing());
}

bool FeedsMixedEdges(const DmPrivate& priv) {
    return priv.wFeedEdge.mode == kMixedPaperMode && priv.dwFinishOpt.mixedFeed;
}

std::string_view EdgeWord(bool shortEdge) { return shortEdge ? "SHORTEDGE \r\n" : "LONGEDGE \r\n"; }

std::string_view FeedEdgeValue(const DmPrivate& priv) {
    const FeedEdgeWord feed = priv.wFeedEdge;
    if (FeedsMixedEdges(priv)) return "MIXED \r\n";
    if (feed.mode == kMixedPaperMode)
        return EdgeWord(IsShortEdge(feed.portrait) && IsShortEdge(feed.landscape));
    return EdgeWord(IsShortEdge(feed.mode));
}

}  // namespace

void CPDLInit::SendPJL_SETQMANUALDUPLEX(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (records && records->priv.wDuplex.manual && records->model.dwModelCaps4.manualDuplex)
        WritePjl(host, "@PJL SET QMANUALDUPLEX=", "ON \r\n");
}

void CPDLInit::SendPJL_SETQJOBSPOOLPRINT(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (records && records->job.HoldsOrSpools())
        WritePjl(host, "@PJL SET QJOBSPOOLPRINT=", records->priv.wSpoolPrint.on ? "ON \r\n" : "OFF \r\n");
}

void CPDLInit::SendPJL_SETQFEEDEDGE(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (records && ChoosesFeedEdge(*records))
        WritePjl(host, "@PJL SET QFEEDEDGE=", FeedEdgeValue(records->priv));
}

void CPDLInit::SendPJL_SETQMIXEDBIND(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !ChoosesFeedEdge(*records) || !FeedsMixedEdges(records->priv)) return;
    const auto send = [&](std::string_view variable, uint16_t code) {
        WritePjl(host, variable);
        WriteBindEdge(code, host);
    };
    const DmPrivate& priv = records->priv;
    send("@PJL SET QMIXEDBINDSMALLPORTRAIT=", priv.wFeedEdge.portrait);
    send("@PJL SET QMIXEDBINDSMALLLANDSCAPE=", priv.wFeedEdge.landscape);
    send("@PJL SET QMIXEDBINDLARGEPORTRAIT=", priv.wMixedBind.portrait);
    send("@PJL SET QMIXEDBINDLARGELANDSCAPE=", priv.wMixedBind.landscape);
}

void CPDLInit::WriteBindEdge(uint16_t code, CHostPrint& host) { WritePjl(host, EdgeWord(IsShortEdge(code))); }

void CPDLInit::SendPJL_SETQPAGESPERSHEET(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !records->model.dwModelCaps5.pagesPerSheet) return;
    const DmPrivate& priv = records->priv;
    WritePjl(host, "@PJL SET QPAGESPERSHEET=",
             Format("%d \r\n", priv.wBooklet.LaidOutByHost() ? 1 : priv.wPagesPerSheet));
}

void CPDLInit::SendPJL_SETQSECURITYWATERMARK(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    if (!priv || priv->wColorMode.mode == kColorModeDual) return;
    const auto* watermark = static_cast<const WatermarkInfo*>(
        AskSettings(host, &CHostSettings::GetPrivateRecord, PrivateRecord::kWatermark, 0U));
    if (watermark && watermark->dwWatermarkOn != 0) WritePjl(host, "@PJL SET QSECURITYWATERMARK=", "ON \r\n");
}

void CPDLInit::SendPJL_SETQHALFSPEEDMODE(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    if (priv && priv->bHalfSpeed != 0) WritePjl(host, "@PJL SET QHALFSPEEDMODE=", "ON \r\n");
}

void CPDLInit::SendPJL_SETQBARCODEWIDTHADJMODE(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    if (priv && priv->bBarcodeWidthAdj != 0) WritePjl(host, "@PJL SET QBARCODEWIDTHADJMODE=", "ON \r\n");
}

void CPDLInit::SendPJL_COMMENT_APP(CHostPrint& host) {
    std::string path = platform::ModulePathAnsi(nullptr);
    if (path.empty()) return;
    if (TakesUnicodeNames(host)) path = ConvertJobNameToUTF8(path, host, true, kUtf8PathSize);
    WritePjl(host, "@PJL COMMENT=\"APP:", SafeName(path), ";", "\"", "\r\n");
}

}  // namespace pcl5c
