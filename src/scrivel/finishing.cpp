// Staples, holes and booklets. A finisher model takes the first two in PJL, and only the staple count here.
#include "base/table.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/finishing_terms.h"

namespace pcl5c {
namespace {

// Tens digit: 5 left, 6 right, 7 upper edge. Last digit: 1 the main pins, 2 the second set.
constexpr Mapping<Punch, std::string_view> kPunchCommands[] = {
    {Punch::kDefault, "PNCH;"},    {Punch::kMain, "PNCH1;"},       {Punch::kSub, "PNCH2;"},
    {Punch::kLeftMain, "PNCH51;"}, {Punch::kLeftSub, "PNCH52;"},   {Punch::kRightMain, "PNCH61;"},
    {Punch::kRightSub, "PNCH62;"}, {Punch::kUpperMain, "PNCH71;"}, {Punch::kUpperSub, "PNCH72;"},
};

constexpr Mapping<int, std::string_view> kEdgeStapleCommands[] = {
    {staple::kLeftTwo, "STPL52;"}, {staple::kRightTwo, "STPL53;"}, {staple::kUpperTwo, "STPL54;"}};

constexpr Mapping<int, std::string_view> kBookletCommands[] = {{0, "BKLT1;"}, {1, "BKLT2;"}};

// These bins find a corner of the page themselves.
bool TakesCornerByName(int binCode) { return IsOneOf(binCode, {0x1D, 0x21, 0x28, 0x29, 0x2A, 0x2B, 0x2C}); }

// Empty for a paper that the stapler cannot take at that position.
std::string StapleCommand(CHostPrint& host, const JobRecords& records) {
    const int position = records.priv.wStaple.position;
    const int paperCode = OutputPaperCode(records);
    switch (position) {
        case staple::kSaddle: return Format("STPC%d;FOLD;", SaddleSheetCountOf(host));
        case staple::kTwo: return TakesTwoStaples(paperCode) ? "STPL3;" : "";
        case staple::kUpperLeft:
        case staple::kUpperRight: {
            if (TakesCornerByName(OutputBinCodeOf(records)))
                return position == staple::kUpperLeft ? "STPL50;" : "STPL51;";
            const auto atRear = StaplesAtRear(position, paperCode, PageOrientationOf(host) == kLandscape);
            if (!atRear) return "";
            return *atRear ? "STPL1;" : "STPL2;";
        }
        default: return std::string(Lookup(kEdgeStapleCommands, position).value_or("STPL;"));
    }
}

}  // namespace

void CPDLInit::SendScrivel_STPL(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || records->model.IsFinisherModel() || !records->priv.IsStapling()) return;
    const PaperItem* item = OutputPaperItem(*records);
    if (!item || item->bStaplable == 0 || (records->priv.dwFinishOpt.mixedFeed && item->bPaperFlags == 0))
        return;
    WriteScrivel(host, StapleCommand(host, *records));
}

void CPDLInit::SendScrivel_PNCH(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !records->priv.IsPunching()) return;
    std::optional<Punch> pins = PunchOf(*records);
    // Unlike in PJL, any unit is asked for four holes.
    if (!pins && records->priv.wPunch.position == punch::kFourHoles) pins = Punch::kSub;
    WriteScrivel(host, pins ? Lookup(kPunchCommands, *pins).value_or("") : "");
}

void CPDLInit::SendScrivel_STPC(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !records->model.IsFinisherModel() || !records->priv.IsStapling()) return;
    const DmPrivate& priv = records->priv;
    int sheets = records->model.wStapleCountSrc != 0 ? priv.wStapleCountEx.count : priv.wStaple.count;
    if (priv.wStaple.position == staple::kSaddle) sheets = SaddleSheetCountOf(host);
    WriteScrivel(host, sheets != 0 ? "STPC%d;" : "", sheets);
}

void CPDLInit::SendScrivel_BKLT(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !DeviceMakesBooklet(*records)) return;
    if (!records->job.dwJobOpt0.duplexerFitted && !records->model.dwModelCaps0.builtInDuplexer) return;
    WriteScrivel(host, Lookup(kBookletCommands, records->priv.wBooklet.side).value_or(""));
}

}  // namespace pcl5c
