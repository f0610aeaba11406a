// How the paper is fed, on which edge it is turned, and how many copies the page stream asks for.
#include <algorithm>

#include "base/table.h"
#include "jobsetup/duplex_terms.h"
#include "jobsetup/job_terms.h"
#include "jobsetup/pdl_init.h"

namespace pcl5c {
namespace {

// Paper that is fed short edge first lies across the binding, so its two edges change places.
bool SwapsBindingEdges(CHostPrint& host, const JobRecords& records) {
    if (!UsesFeedEdgeLayout(records) || CPDLInit::IsLongEdgeFeedPaper(host)) return false;
    const FeedEdgeWord feed = records.priv.wFeedEdge;
    return feed.mode <= 1 || (feed.mode == kMixedPaperMode && (feed.portrait <= 1 || feed.landscape <= 1));
}

// The device repeats the whole job, so each page is sent for one copy.
bool DeviceRepeatsJob(const JobRecords& records) {
    return (IsCollated(records) && DeviceCanCopy(records)) ||
           (records.job.dwJobOpt0.holdsJobs && records.priv.dwJobSeparation.on) ||
           (records.priv.dwStorage.on && records.job.KeepsJobs());
}

// Sorters and some models need the count with every page all the same.
bool NeedsCopiesPerPage(const JobRecords& records) {
    const ModelCaps0 caps = records.model.dwModelCaps0;
    const OutputInfo* output = records.settings.GetOutputInfo();
    const bool toSorter =
        output && output->bOutputAltFlag != 0 && IsOneOf(output->wOutputCode, {0x12, 0x13, 0x2f});
    const bool uncollated = !records.priv.dwJobFlags.deviceCopies && records.devmode.dmCollate == 0;
    return (toSorter && !caps.copiesToAnyBin) ||
           ((caps.streamCopies || caps.noGroupSort) && caps.noFinisherForms) ||
           (uncollated && records.model.dwModelCaps2.deviceCopies);
}

}  // namespace

bool IsDuplexBooklet(const JobRecords& records) {
    const MdBase& model = records.model;
    return records.priv.wBooklet.on &&
           (model.dwModelCaps0.booklet || model.dwModelCaps2.bookletWithoutCommand);
}

bool IsDuplexOn(const JobRecords& records) {
    const DuplexWord duplex = records.priv.wDuplex;
    return duplex.allowed &&
           (duplex.on || IsOneOf(records.devmode.dmDuplex, {kDmDuplexLongEdge, kDmDuplexShortEdge}));
}

int DuplexModeOfBinding(CHostPrint& host, const JobRecords& records) {
    const unsigned edge = records.priv.wBinding.edge;
    if (edge != kBindLongEdge && edge != kBindShortEdge) return kSimplex;
    return (edge == kBindLongEdge) != SwapsBindingEdges(host, records) ? kDuplexLongEdge : kDuplexShortEdge;
}

bool CPDLInit::IsLongEdgeFeedPaper(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return false;
    const uint32_t index = records->priv.wOutputPaperIndex;
    if (index >= records->settings.GetListCount(ListKind::kPaper)) return false;
    const MdBase& model = records->model;
    const PaperItem* item = OutputPaperItem(*records);
    if (model.dwModelCaps3.onlyLetterA4LongEdge)
        return item && IsOneOf(item->wPaperCode, {paper::kLetter, paper::kA4});
    const uint32_t mask = uint32_t{model.wLefPaperMaskHi} << 16 | model.wLefPaperMaskLo;
    if (mask != 0) return index < 32 && (mask >> index & 1) != 0;
    return item && IsOneOf(item->wPaperCode, {paper::kLetter, paper::kA4, paper::kB5, paper::k16K});
}

int CPDLInit::GetDuplexMode(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return kSimplex;
    DropUnavailableDuplex(*records);
    if (IsDuplexBooklet(*records)) return kDuplexShortEdge;
    return IsDuplexOn(*records) ? DuplexModeOfBinding(host, *records) : kSimplex;
}

int CPDLInit::GetCopies(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || (DeviceRepeatsJob(*records) && !NeedsCopiesPerPage(*records))) return 1;
    return std::max<int>(records->devmode.dmCopies, 1);
}

}  // namespace pcl5c
