// The fold and staple lines. Most staplers are told only which of their two ends to use, so the corner that
// the user chose has to be turned with the paper.
#include "base/table.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/finishing_terms.h"
#include "pjl/feed_edge.h"

namespace pcl5c {
namespace {

constexpr std::string_view kOne = "ONE\r\n";
constexpr std::string_view kOpposed = "ONEOPPOSED\r\n";
constexpr std::string_view kTwo = "TWO\r\n";
constexpr std::string_view kDefault = "DEFAULT\r\n";

constexpr std::string_view OtherEnd(std::string_view end) { return end == kOne ? kOpposed : kOne; }

constexpr Mapping<int, std::string_view> kTwoStapleOptions[] = {
    {staple::kTwo, kTwo},
    {staple::kLeftTwo, "QLEFTTWO\r\n"},
    {staple::kRightTwo, "QRIGHTTWO\r\n"},
    {staple::kUpperTwo, "QUPPERTWO\r\n"},
};

// What an output device is told for each of the two corners.
struct Corners {
    std::string_view left;
    std::string_view right;

    std::string_view At(int position) const { return position == staple::kUpperLeft ? left : right; }
};

constexpr Corners LeftAt(std::string_view end) { return {end, OtherEnd(end)}; }

enum class Stapler { kOpposedOnly, kOneOnly, kByOrientation, kBySmallPaper, kByFeed, kNamesCorners };

constexpr OutputCodes<Stapler> kStaplers[] = {
    {0x04, 0x04, Stapler::kOpposedOnly},  {0x06, 0x06, Stapler::kByOrientation},
    {0x10, 0x10, Stapler::kByFeed},       {0x13, 0x13, Stapler::kBySmallPaper},
    {0x17, 0x17, Stapler::kBySmallPaper}, {0x19, 0x19, Stapler::kByFeed},
    {0x1C, 0x1C, Stapler::kByFeed},       {0x1D, 0x1D, Stapler::kNamesCorners},
    {0x1E, 0x20, Stapler::kByFeed},       {0x21, 0x21, Stapler::kNamesCorners},
    {0x28, 0x2C, Stapler::kNamesCorners}, {0x36, 0x3C, Stapler::kByFeed},
    {0x3F, 0x3F, Stapler::kOneOnly},      {0x40, 0x44, Stapler::kNamesCorners},
};

// The end that staples the left corner in the feed-edge layout.
struct FeedEdgeEnds {
    std::string_view portrait;
    std::string_view landscape;
};
constexpr FeedEdgeEnds kOlderFeedEdgeEnds[] = {
    {kOne, kOne},          // BoundEdge::kFront
    {kOpposed, kOpposed},  // kBack
    {kOpposed, kOne},      // kFirstSide
    {kOne, kOpposed},      // kSecondSide
    {kOne, kOpposed},      // kUnknown
};
constexpr FeedEdgeEnds kNewerFeedEdgeEnds[] = {
    {kOpposed, kOpposed},  // BoundEdge::kFront
    {kOne, kOne},          // kBack
    {kOpposed, kOne},      // kFirstSide
    {kOne, kOpposed},      // kSecondSide
    {kOne, kOpposed},      // kUnknown
};

std::string_view FeedEdgeEnd(std::span<const FeedEdgeEnds> table, FeedEdgeWord feed, bool portrait) {
    const FeedEdgeEnds& ends = table[static_cast<size_t>(BoundEdgeOf(feed, portrait))];
    return portrait ? ends.portrait : ends.landscape;
}

// In a job of mixed sizes, some pairs of binding edges bring paper that is fed short edge first to the
// stapler the other way round.
bool MixedBindingTurnsSheet(const DmPrivate& priv, bool portrait) {
    const FeedEdgeWord small = priv.wFeedEdge;
    const MixedBindWord large = priv.wMixedBind;
    if (small.mode != kMixedPaperMode) return false;
    if (!portrait) {
        return (small.landscape == kFirstLongEdge && large.landscape == kFirstShortEdge) ||
               (small.landscape == kSecondLongEdge && large.landscape == kSecondShortEdge);
    }
    const bool selected = small.edgeSelector == 1;
    switch (small.portrait) {
        case kFirstLongEdge: return large.portrait == kFirstShortEdge;
        case kSecondLongEdge:
            return large.portrait == kSecondShortEdge && large.landscape == kSecondShortEdge &&
                   (small.landscape == kSecondLongEdge || (small.landscape == kFirstLongEdge && selected));
        case kFirstShortEdge:
            return selected && large.portrait == kSecondShortEdge && small.landscape == kFirstShortEdge &&
                   large.landscape == kFirstShortEdge;
        default:
            return selected && large.portrait == kFirstShortEdge && IsShortEdge(small.landscape) &&
                   large.landscape == small.landscape;
    }
}

std::string_view LeftEndByFeed(CHostPrint& host, const JobRecords& records) {
    if (!UsesFeedEdgeLayout(records)) {
        const int paperCode = OutputPaperCode(records);
        const bool longEdge = IsSmallStaplePaper(paperCode) || paperCode == paper::k16K;
        return (PageOrientationOf(host) == kLandscape) == longEdge ? kOpposed : kOne;
    }
    const bool portrait = SetUpOrientationOf(records) == kPortrait;
    const std::string_view end = FeedEdgeEnd(kOlderFeedEdgeEnds, records.priv.wFeedEdge, portrait);
    const bool turned =
        MixedBindingTurnsSheet(records.priv, portrait) && !CPDLInit::IsLongEdgeFeedPaper(host);
    return turned ? OtherEnd(end) : end;
}

Corners CornersOfDevice(CHostPrint& host, const JobRecords& records) {
    const auto* row = FindOutputCode(kStaplers, OutputCodeOf(records));
    if (!row) return LeftAt(kOpposed);
    const bool landscape = PageOrientationOf(host) == kLandscape;
    switch (row->value) {
        case Stapler::kOpposedOnly: return {kOpposed, kOpposed};
        case Stapler::kOneOnly: return {kOne, kOne};
        case Stapler::kByOrientation: return {landscape ? kOpposed : kOne, kOne};
        case Stapler::kBySmallPaper:
            return {landscape == IsSmallStaplePaper(OutputPaperCode(records)) ? kOpposed : kOne, kOne};
        case Stapler::kByFeed: return LeftAt(LeftEndByFeed(host, records));
        case Stapler::kNamesCorners: break;
    }
    return {"QUPPERLEFT\r\n", "QUPPERRIGHT\r\n"};
}

// Model 56 of series 3 has the left corner at the same end in both orientations.
Corners CornersByOrientation(const MdBase& model, bool portrait) {
    if (portrait) return LeftAt(kOpposed);
    return {model.Series() == 3 && model.wModelId == 56 ? kOpposed : kOne, kOpposed};
}

bool CanStapleOutputPaper(const JobRecords& records) {
    const PaperItem* item = OutputPaperItem(records);
    if (!item) return false;
    if (!records.priv.dwFinishOpt.mixedFeed) return item->bStaplable != 0;
    const FeedEdgeWord feed = records.priv.wFeedEdge;
    return item->bPaperFlags != 0 || (feed.on && feed.mode == kMixedPaperMode);
}

bool IsCorner(int position) { return position == staple::kUpperLeft || position == staple::kUpperRight; }

void WriteStaple(CHostPrint& host, std::string_view option) {
    WritePjl(host, "@PJL SET STAPLEOPTION=", option, "@PJL SET FINISH=", "STAPLE \r\n");
}

// The other folds have variables of their own, in the booklet and fold lines.
bool AllowsCenterFold(const JobRecords& records) {
    const DmPrivate& priv = records.priv;
    const bool needsStaple =
        !records.model.dwModelCaps7.foldWithoutStaple || IsOneOf(priv.wBooklet.fold, {1, 2});
    const bool otherFold = priv.dwFoldOpt.twoFold || priv.dwFoldOpt.threeScroll ||
                           priv.dwFinishOpt.threeScrollZFold || priv.dwFinishOpt.mixedFeed;
    return records.model.IsFinisherModel() && (priv.IsStapling() || !needsStaple) && !otherFold;
}

}  // namespace

void CPDLInit::SendPJL_SETFINISH_QFOLD(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !AllowsCenterFold(*records)) return;

    const int output = OutputCodeOf(*records);
    const bool saddleStitched =
        records->priv.wStaple.position == staple::kSaddle &&
        (SaddleSheetCountOf(host) != 0 || IsOneOf(records->model.wFinisherKind, {3, 5}));
    if (output == kBookletTray && records->model.dwModelCaps5.reverseFold) {
        WritePjl(host, "@PJL SET FINISH=", "QREVERSEFOLD \r\n");
    } else if (saddleStitched || output == kFoldUnit) {
        WritePjl(host, "@PJL SET FINISH=", "QFOLD \r\n");
    }
}

void CPDLInit::SendPJL_SETSTAPLEOPTION(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !records->priv.IsStapling() || !records->model.IsFinisherModel()) return;
    // A saddle stitch comes with the fold, and the folding devices have no other stapler.
    const int position = records->priv.wStaple.position;
    if (position == staple::kSaddle || IsOneOf(OutputCodeOf(*records), {kNoOutput, kFoldUnit, kBookletTray}))
        return;
    if (!CanStapleOutputPaper(*records)) return;

    WriteStaple(host, IsCorner(position) ? CornersOfDevice(host, *records).At(position)
                                         : Lookup(kTwoStapleOptions, position).value_or(kDefault));
}

void CPDLInit::SendPJL_SETSTAPLEOPTIONEx(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !records->priv.IsStapling() || OutputCodeOf(*records) == kNoOutput) return;

    const int position = records->priv.wStaple.position;
    if (!IsCorner(position)) return WriteStaple(host, position == staple::kTwo ? kTwo : kDefault);

    const int orientation = SetUpOrientationOf(*records);
    const bool portrait = orientation == kPortrait;
    if (UsesFeedEdgeLayout(*records)) {
        WriteStaple(host,
                    LeftAt(FeedEdgeEnd(kNewerFeedEdgeEnds, records->priv.wFeedEdge, portrait)).At(position));
    } else {
        m_sStapleOrientation = static_cast<int16_t>(orientation);
        WriteStaple(host, CornersByOrientation(records->model, portrait).At(position));
    }
}

}  // namespace pcl5c
