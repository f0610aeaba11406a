// Where the printed sheets go. A finisher model takes its bin, staples and holes in PJL, and only mailboxes,
// the sorter and the jog from here; every other model takes all of it from here.
#include "jobsetup/direct_output.h"
#include "jobsetup/finishing_terms.h"

namespace pcl5c {
namespace {

constexpr char kUpperStack[] = "STAK1;";
constexpr char kLowerStack[] = "STAK2;";
constexpr char kOptionStack[] = "STAK3;";

// What a bin can do to the sheets. Each value includes those before it.
enum class Abilities { kNone, kJog, kPunch, kStaple };

enum class Mailbox { kNone, kChosen, kByCode };

struct Bin {
    std::string_view stack;
    Abilities abilities = Abilities::kNone;
    Mailbox mailbox = Mailbox::kNone;
};

// The bins that depend on no other setting. Codes without a row go to the upper stack.
constexpr OutputCodes<Bin> kFixedBins[] = {
    {0x02, 0x03, {kLowerStack}},
    {0x07, 0x07, {kOptionStack}},
    {0x10, 0x10, {kOptionStack, Abilities::kStaple}},
    {0x11, 0x11, {kLowerStack, Abilities::kPunch}},
    {0x15, 0x15, {"STAK61;"}},
    {0x18, 0x18, {kLowerStack, Abilities::kJog}},
    {0x19, 0x19, {kOptionStack, Abilities::kStaple}},
    {0x1A, 0x1A, {"STAK52;", Abilities::kNone, Mailbox::kChosen}},
    {0x1B, 0x1B, {"STAK51;", Abilities::kNone, Mailbox::kChosen}},
    {0x1C, 0x1C, {kLowerStack, Abilities::kStaple}},
    {0x1D, 0x1D, {kOptionStack, Abilities::kStaple}},
    {0x1E, 0x1E, {"STAK62;", Abilities::kStaple}},
    {0x1F, 0x1F, {"STAK61;", Abilities::kStaple}},
    {0x20, 0x20, {kLowerStack, Abilities::kStaple}},
    {0x21, 0x21, {kOptionStack, Abilities::kStaple}},
    {kFoldUnit, kFoldUnit, {"FOLD1;"}},
    {0x23, 0x27, {"STAK52;", Abilities::kPunch, Mailbox::kByCode}},
    {0x28, 0x2C, {"STAK51;", Abilities::kStaple, Mailbox::kByCode}},
    {0x2D, 0x2D, {kLowerStack}},
    {0x3F, 0x3F, {kOptionStack, Abilities::kStaple}},
};

std::string ChosenMailbox(const DmPrivate& priv) { return Format("MSTK%d;", priv.wMailbox.index + 1); }

// The mailbox or sorter command, which both kinds of model take; empty when the job goes to a stack.
std::string MailboxCommand(const JobRecords& records, const OutputInfo& output) {
    const DmPrivate& priv = records.priv;
    const char* const sorter = IsCollated(records) ? "SSTK;" : "CSTK;";
    const int code = output.wOutputCode;
    switch (code) {
        case 0x06: return priv.wMailbox.selected ? ChosenMailbox(priv) : "";
        case 0x08: return priv.wMailbox.selected ? ChosenMailbox(priv) : sorter;
        case 0x12:
            if (priv.wMailbox.selected) return ChosenMailbox(priv);
            return output.bOutputAltFlag != 0 ? sorter : "";
        case 0x13:
        case 0x17:
        case 0x2F: return StackOfTwoStackDevice(records, output) ? "" : "MSTK;";
        default:
            const auto* row = FindOutputCode(kFixedBins, code);
            if (!row || row->value.mailbox == Mailbox::kNone) return "";
            if (row->value.mailbox == Mailbox::kChosen) return ChosenMailbox(priv);
            return Format("MSTK%d;", code - row->first + 1);
    }
}

// Some devices staple by one command that also picks their stack. Empty when there is none to send.
std::string StaplingStackCommand(CHostPrint& host, const JobRecords& records, int code) {
    const DmPrivate& priv = records.priv;
    const int position = priv.wStaple.position;
    const bool turned = position == staple::kUpperLeft && PageOrientationOf(host) == kLandscape;
    switch (code) {
        case 0x04: return priv.IsStapling() ? "STPL1;" : "";
        case 0x06: return priv.wStaple.on ? Format("STPL%d;", turned ? 1 : position) : "";
        case 0x13:
        case 0x17:
        case 0x2F: {
            if (!priv.IsStapling() || !priv.dwJobFlags.finisherStack) return "";
            if (position == staple::kTwo) return "STPL3;";
            const bool small = IsSmallStaplePaper(OutputPaperCode(records));
            if (turned) return small ? "STPL1;" : "STPL2;";
            return Format("STPL%d;", small ? position : position - 1);
        }
        default: return "";
    }
}

// Devices whose mailbox or sorter command stands alone have no stack while the job goes there.
Bin BinOf(const JobRecords& records, const OutputInfo& output, bool toMailbox) {
    const JobFlags flags = records.priv.dwJobFlags;
    const Bin chosenStack = {flags.lowerStack ? kLowerStack : kOptionStack, Abilities::kJog};
    if (const auto* row = FindOutputCode(kFixedBins, output.wOutputCode)) return row->value;
    if (toMailbox) return {};
    switch (output.wOutputCode) {
        case 0x04: return {kOptionStack, Abilities::kJog};
        case 0x06:
        case 0x09: return chosenStack;
        case 0x12: return {kOptionStack};
        case 0x13:
        case 0x17:
        case 0x2F:
            return {StackOfTwoStackDevice(records, output) == Stack::kLower ? kLowerStack : kOptionStack,
                    flags.finisherStack ? Abilities::kJog : Abilities::kNone};
        default: return {kUpperStack};
    }
}

}  // namespace

void CPDLInit::SendScrivel_OutputBin(CHostPrint& host) {
    const auto records = RecordsOf(host);
    const OutputInfo* output = AskSettings(host, &CHostSettings::GetOutputInfo);
    if (!records || !output || output->wOutputCode == kNoOutput || !IsScrivel(host)) return;
    const DmPrivate& priv = records->priv;

    const std::string mailbox = MailboxCommand(*records, *output);
    if (records->model.IsFinisherModel()) return WriteScrivel(host, mailbox);

    const std::string staplingStack = StaplingStackCommand(host, *records, output->wOutputCode);
    if (!staplingStack.empty()) return WriteScrivel(host, staplingStack);

    const Bin bin = BinOf(*records, *output, !mailbox.empty());
    const bool staples = bin.abilities >= Abilities::kStaple && priv.IsStapling();
    // Stapled sets need no offset to tell them apart.
    const bool jogs = bin.abilities >= Abilities::kJog && priv.dwJobFlags.jog && !staples;
    WriteScrivel(host, "%s%s%s", bin.stack, mailbox, jogs ? "JOG;" : "");
    if (bin.abilities >= Abilities::kPunch) SendScrivel_PNCH(host);
    if (staples) SendScrivel_STPL(host);
}

void CPDLInit::SendScrivel_JOG(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (records && records->priv.dwJobFlags.jog && records->model.IsFinisherModel())
        WriteScrivel(host, "JOG;");
}

}  // namespace pcl5c
