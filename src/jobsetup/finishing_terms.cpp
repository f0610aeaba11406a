#include "jobsetup/finishing_terms.h"

#include "base/table.h"

namespace pcl5c {
namespace {

// The punch of this bin chooses its pins itself.
constexpr int kSelfSelectingPunchBin = 0x19;

constexpr int kOptionStackTray = 4;
constexpr int kLowerStackTray = 5;

struct EdgePunch {
    int position;
    Punch usual;
    Punch withTwoOrThreeHoles;
};
constexpr EdgePunch kEdgePunches[] = {
    {0, Punch::kDefault, Punch::kDefault},      {5, Punch::kLeftMain, Punch::kLeftSub},
    {6, Punch::kRightMain, Punch::kRightSub},   {7, Punch::kUpperMain, Punch::kUpperSub},
    {8, Punch::kLeftMain, Punch::kLeftMain},    {9, Punch::kRightMain, Punch::kRightMain},
    {10, Punch::kUpperMain, Punch::kUpperMain}, {11, Punch::kLeftSub, Punch::kLeftSub},
    {12, Punch::kRightSub, Punch::kRightSub},   {13, Punch::kUpperSub, Punch::kUpperSub},
};

}  // namespace

std::optional<Punch> PunchOf(const JobRecords& records) {
    const int position = records.priv.wPunch.position;
    const int unit = records.job.wPunchKind;
    const bool selfSelecting = OutputBinCodeOf(records) == kSelfSelectingPunchBin;
    switch (position) {
        case punch::kTwoHoles:
            if (unit == punch_unit::kTwoHoles) return Punch::kDefault;
            if (unit == punch_unit::kTwoOrThreeHoles) return selfSelecting ? Punch::kDefault : Punch::kSub;
            if (unit == punch_unit::kTwoOrFourHoles) return Punch::kMain;
            return std::nullopt;
        case punch::kThreeHoles: return selfSelecting ? Punch::kDefault : Punch::kMain;
        case punch::kFourHoles:
            if (unit == punch_unit::kFourHoles) return Punch::kDefault;
            if (unit == punch_unit::kTwoOrFourHoles) return Punch::kSub;
            return std::nullopt;
        default:
            const EdgePunch* row = FindRow(kEdgePunches, &EdgePunch::position, position);
            if (!row) return std::nullopt;
            return unit == punch_unit::kTwoOrThreeHoles ? row->withTwoOrThreeHoles : row->usual;
    }
}

bool DeviceMakesBooklet(const JobRecords& records) {
    return records.priv.wBooklet.LaidOutByDevice() && records.job.HoldsOrSpools();
}

bool DeviceCanPrintSets(const JobRecords& records) {
    const JobOptions0 options = records.job.dwJobOpt0;
    return options.spoolsJobs || (options.holdsJobs && !records.priv.dwJobSeparation.on) ||
           records.model.dwModelCaps2.deviceCopies;
}

int SaddleSheetCountOf(CHostPrint& host) {
    const PageState* page = host.GetPageState();
    return page ? page->wSheetCount : 0;
}

int OutputCodeOf(const JobRecords& records) {
    const OutputInfo* output = records.settings.GetOutputInfo();
    return output ? output->wOutputCode : kNoOutput;
}

int OutputBinCodeOf(const JobRecords& records) {
    const auto* bin =
        ListItemAt<OutputBinItem>(records.settings, ListKind::kOutputBin, records.priv.wOutputBinIndex);
    return bin ? bin->wBinCode : kNoOutput;
}

std::optional<Stack> StackOfTwoStackDevice(const JobRecords& records, const OutputInfo& output) {
    const Stack finishing = output.wOutputCode == 0x17 ? Stack::kLower : Stack::kOption;
    if (records.priv.wStaple.available || records.priv.dwJobFlags.finisherStack) return finishing;
    if (output.wOutputTray == kOptionStackTray) return Stack::kOption;
    if (output.wOutputTray == kLowerStackTray) return Stack::kLower;
    if (IsOneOf(records.model.dwModelCaps1.number, {5, 13})) return finishing;
    return std::nullopt;
}

bool IsSmallStaplePaper(int paperCode) {
    return IsOneOf(paperCode, {paper::kLetter, paper::kA4, paper::kB5});
}

bool IsLargeStaplePaper(int paperCode) {
    using namespace paper;
    return IsOneOf(paperCode, {kTabloid, kLedger, kLegal, kA3, kB4, kFolio});
}

bool TakesTwoStaples(int paperCode) {
    return IsSmallStaplePaper(paperCode) || (IsLargeStaplePaper(paperCode) && paperCode != paper::kFolio);
}

std::optional<bool> StaplesAtRear(int position, int paperCode, bool landscape) {
    const bool small = IsSmallStaplePaper(paperCode);
    if (!small && !IsLargeStaplePaper(paperCode)) return std::nullopt;
    return (small == landscape) == (position == staple::kUpperLeft);
}

}  // namespace pcl5c
