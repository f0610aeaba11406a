// The punch lines. The older form names pins and edge in one value; the newer one has a line for each.
#include "base/table.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/finishing_terms.h"
#include "pjl/feed_edge.h"

namespace pcl5c {
namespace {

constexpr Mapping<Punch, std::string_view> kPunchOptions[] = {
    {Punch::kDefault, "DEFAULT\r\n"},   {Punch::kMain, "MAIN\r\n"},
    {Punch::kSub, "SUB1\r\n"},          {Punch::kLeftMain, "LEFTMAIN\r\n"},
    {Punch::kLeftSub, "LEFTSUB\r\n"},   {Punch::kRightMain, "RIGHTMAIN\r\n"},
    {Punch::kRightSub, "RIGHTSUB\r\n"}, {Punch::kUpperMain, "UPPERMAIN\r\n"},
    {Punch::kUpperSub, "UPPERSUB\r\n"},
};

bool PunchesSomewhere(const JobRecords& records) {
    return records.priv.IsPunching() && OutputCodeOf(records) != kNoOutput;
}

// Paper of class 1 may be too narrow for four holes.
bool FallsBackToMainPins(const JobRecords& records) {
    const PaperItem* item = OutputPaperItem(records);
    return records.priv.wPunch.position == punch::kFourHoles &&
           records.job.wPunchKind == punch_unit::kTwoOrFourHoles && records.job.bPunchMainOnPaper != 0 &&
           item && item->wPaperClass == 1;
}

// The holes lie along the edge that the staples hold.
std::string_view PunchPosition(const JobRecords& records, int staplePosition) {
    const bool portrait = SetUpOrientationOf(records) == kPortrait;
    const BoundEdge edge = BoundEdgeOf(records.priv.wFeedEdge, portrait);
    if (staplePosition == staple::kTwo || edge == BoundEdge::kFirstSide || edge == BoundEdge::kSecondSide)
        return "SIDE \r\n";
    const bool front = edge == BoundEdge::kUnknown ? !portrait : edge == BoundEdge::kFront;
    return front == (staplePosition == staple::kUpperLeft) ? "FRONT \r\n" : "BACK \r\n";
}

// Without an option the printer chooses the pins.
void WritePunch(CHostPrint& host, std::optional<Punch> pins) {
    if (const auto option = pins ? Lookup(kPunchOptions, *pins) : std::nullopt)
        WritePjl(host, "@PJL SET QPUNCHOPTION=", *option);
    WritePjl(host, "@PJL SET FINISH=", "QPUNCH \r\n");
}

}  // namespace

void CPDLInit::SendPJL_SETQPUNCHOPTION(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !PunchesSomewhere(*records)) return;
    if (!records->model.HasFinisherForms() && records->model.dwModelCaps0.noFinisherForms) return;
    WritePunch(host, FallsBackToMainPins(*records) ? Punch::kMain : PunchOf(*records));
}

void CPDLInit::SendPJL_SETQPUNCHPOSITION(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !PunchesSomewhere(*records)) return;
    const DmPrivate& priv = records->priv;

    std::optional<Punch> pins;
    if (IsOneOf(priv.wPunch.position, {punch::kTwoHoles, punch::kThreeHoles, punch::kFourHoles}))
        pins = PunchOf(*records);

    const int staplePosition = priv.IsStapling() ? int{priv.wStaple.position} : staple::kUpperLeft;
    if (!IsOneOf(staplePosition, {staple::kUpperLeft, staple::kTwo, staple::kUpperRight})) {
        pins = pins.value_or(Punch::kDefault);
    } else if (UsesFeedEdgeLayout(*records)) {
        WritePjl(host, "@PJL SET QPUNCHPOSITION=", PunchPosition(*records, staplePosition));
    }
    WritePunch(host, pins);
}

}  // namespace pcl5c
