// The sorting, booklet, staple, punch and output bin variables of the option-table header.
#include "base/table.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/finishing_terms.h"

namespace pcl5c {
namespace {

constexpr int kSubTray = 0x11;
constexpr int kMailboxes = 0x12;
constexpr int kLastMailbox = 7;

constexpr Mapping<int, std::string_view> kBookletSheets[] = {{paper::kA4, "A3"}, {paper::kB5, "B4"}};
constexpr Mapping<int, std::string_view> kHoleWords[] = {{punch::kThreeHoles, "3HOLES \r\n"},
                                                         {punch::kFourHoles, "4HOLES \r\n"}};
constexpr Mapping<int, std::string_view> kOldBins[] = {{0x04, "OPTIONFACEDOWN \r\n"}, {0x15, "STACKER \r\n"}};

std::string_view SortValue(const JobRecords& records) {
    const ModelCaps0 caps = records.model.dwModelCaps0;
    if (records.priv.dwInsertCopy.on && caps.noFinisherForms)
        return caps.noGroupSort ? "NONE \r\n" : "GROUP \r\n";
    if (records.priv.dwJobFlags.deviceCopies || records.devmode.WantsCollation()) return "SORT \r\n";
    return caps.noGroupSort && caps.noFinisherForms && OutputCodeOf(records) == kSubTray ? "NONE \r\n"
                                                                                         : "GROUP \r\n";
}

std::string_view StaplerValue(const JobRecords& records, bool landscape) {
    if (!records.priv.IsStapling()) return "OFF \r\n";
    const int position = records.priv.wStaple.position;
    const int paperCode = OutputPaperCode(records);
    switch (position) {
        case staple::kSaddle: return "SADDLESTITCH \r\n";
        case staple::kTwo: return TakesTwoStaples(paperCode) ? "CENTER \r\n" : "OFF \r\n";
        case staple::kUpperLeft:
        case staple::kUpperRight: {
            const auto atRear = StaplesAtRear(position, paperCode, landscape);
            if (!atRear) return "OFF \r\n";
            return *atRear ? "REAR \r\n" : "FRONT \r\n";
        }
        default: return "FRONT \r\n";
    }
}

// This stapler has one fixed place. Only Letter and A4 can be fed either way round to meet it.
bool MeetsFixedStapler(const JobRecords& records, bool landscape) {
    const int paperCode = OutputPaperCode(records);
    const bool alongLength = landscape == (records.priv.wStaple.position == staple::kUpperLeft);
    if (paperCode == paper::kB5) return !alongLength;
    return IsSmallStaplePaper(paperCode) || (IsLargeStaplePaper(paperCode) && alongLength);
}

std::string OutputBinValue(const DmPrivate& priv, int outputCode) {
    if (outputCode == kMailboxes)
        return Format("MAILBOXBIN%d \r\n",
                      priv.wMailbox.selected ? std::min(priv.wMailbox.index + 1, kLastMailbox) : 1);
    return outputCode == kSubTray || priv.dwInsertCopy.on ? "SUBTRAY \r\n" : "MAINTRAY \r\n";
}

}  // namespace

void CPDLInit::SendPJL_SETWSORT(CHostPrint& host) {
    if (const auto records = RecordsOf(host)) WritePjl(host, "@PJL SET WSORT=", SortValue(*records));
}

void CPDLInit::SendPJL_SETWBOOKLET(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    if (!priv) return;
    const bool booklet = priv->wBooklet.LaidOutByDevice();
    WritePjl(host, "@PJL SET WBOOKLET=", booklet ? "ON \r\n" : "OFF \r\n");
    if (!booklet) return;
    SendPJL_SETWBOOKLETDIRECTION(host);
    SendPJL_SETWBOOKLETSIZE(host);
}

void CPDLInit::SendPJL_SETWBOOKLETDIRECTION(CHostPrint& host) {
    if (const DmPrivate* priv = PrivateOf(host))
        WritePjl(host, "@PJL SET WBOOKLETDIRECTION=",
                 priv->wBooklet.side == 0 ? "LEFTOPEN \r\n" : "RIGHTOPEN \r\n");
}

void CPDLInit::SendPJL_SETWBOOKLETSIZE(CHostPrint& host) {
    if (const DEVMODEW* devmode = DevmodeOf(host))
        WritePjl(host, Format("@PJL SET WBOOKLETSIZE=%s \r\n",
                              Lookup(kBookletSheets, devmode->dmPaperSize).value_or("LEDGER")));
}

void CPDLInit::SendPJL_SETWSTAPLER(CHostPrint& host) {
    if (const auto records = RecordsOf(host))
        WritePjl(host, "@PJL SET WSTAPLER=", StaplerValue(*records, PageOrientationOf(host) == kLandscape));
}

void CPDLInit::SendPJL_SETFINISH(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return;
    const bool staples =
        records->priv.IsStapling() && MeetsFixedStapler(*records, PageOrientationOf(host) == kLandscape);
    WritePjl(host, "@PJL SET FINISH=", staples ? "STAPLE \r\n" : "NONE \r\n");
}

void CPDLInit::SendPJL_SETWHOLEPUNCH(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    if (!priv) return;
    const std::string_view holes = Lookup(kHoleWords, priv->wPunch.position).value_or("2HOLES \r\n");
    WritePjl(host, "@PJL SET WHOLEPUNCH=", priv->wPunch.on ? holes : "OFF \r\n");
}

void CPDLInit::SendPJL_SETWOUTBIN(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    const OutputInfo* output = AskSettings(host, &CHostSettings::GetOutputInfo);
    if (priv && output) WritePjl(host, "@PJL SET WOUTBIN=", OutputBinValue(*priv, output->wOutputCode));
}

void CPDLInit::SendPJL_SETOUTBINOld(CHostPrint& host) {
    if (const OutputInfo* output = AskSettings(host, &CHostSettings::GetOutputInfo))
        WritePjl(host, "@PJL SET OUTBIN=", Lookup(kOldBins, output->wOutputCode).value_or("UPPER \r\n"));
}

void CPDLInit::SendPJL_DEFAULTJOBOFFSET(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (records && records->priv.dwJobFlags.jog && records->model.IsFinisherModel())
        WritePjl(host, "@PJL DEFAULT JOBOFFSET=", "ON \r\n");
}

}  // namespace pcl5c
