// The OUTBIN line: the printer's name for the host's output code.
#include "jobsetup/direct_output.h"
#include "jobsetup/finishing_terms.h"

namespace pcl5c {
namespace {

constexpr char kUpper[] = "UPPER \r\n";
constexpr char kLower[] = "LOWER \r\n";
constexpr char kOption[] = "OPTIONFACEDOWN \r\n";
constexpr char kTrayFaceUp[] = "QTRAY%dFACEUP \r\n";
constexpr char kTrayFaceDown[] = "QTRAY%dFACEDOWN \r\n";
constexpr int kLastTray = 7;

// Numbered trays count from 1 within their row. Codes without a row go to the upper tray.
constexpr OutputCodes<std::string_view> kFixedBins[] = {
    {0x02, 0x03, kLower},
    {0x04, 0x04, kOption},
    {0x07, 0x07, kOption},
    {0x11, 0x11, kLower},
    {0x15, 0x15, "STACKER \r\n"},
    {0x18, 0x18, kLower},
    {0x19, 0x19, kOption},
    {0x1A, 0x1A, "QMAILBOXFACEUP \r\n"},
    {0x1B, 0x1B, "QMAILBOXFACEDOWN \r\n"},
    {0x1C, 0x1C, kLower},
    {0x1D, 0x1D, kOption},
    {0x1E, 0x1E, "QOPTIONSUBFACEUP \r\n"},
    {0x1F, 0x1F, "QOPTIONSUBFACEDOWN \r\n"},
    {0x20, 0x20, kLower},
    {0x21, 0x21, kOption},
    {0x23, 0x27, "QMAILBOXFACEUP \r\n"},
    {0x28, 0x2C, "QMAILBOXFACEDOWN \r\n"},
    {0x2D, 0x2D, kLower},
    {0x30, 0x30, "QOPTIONSUBFACEUP \r\n"},
    {0x31, 0x35, kTrayFaceUp},
    {0x36, 0x3A, kTrayFaceDown},
    {0x3B, 0x3C, kOption},
    {0x3F, 0x3F, kOption},
    {0x40, 0x44, kTrayFaceDown},
    {kBookletTray, kBookletTray, "QBOOKLET \r\n"},
    {0x46, 0x46, "QOPTIONSUB2FACEUP \r\n"},
    {0x47, 0x47, "QOPTIONSUB2FACEDOWN \r\n"},
    {0x48, 0x48, "QOPTIONSUBFACEDOWN \r\n"},
    {0x49, 0x49, "QJOBSEPARATOR2FACEDOWN \r\n"},
    {0x4A, 0x4B, "QOPTIONSUB2FACEDOWN \r\n"},
};

std::string Tray(std::string_view format, int number) { return Format(format, std::min(number, kLastTray)); }

// Empty where SCRIVEL chooses a mailbox or the sorter instead.
std::string BinName(const JobRecords& records, const OutputInfo& output) {
    const DmPrivate& priv = records.priv;
    const MailboxWord mailbox = priv.wMailbox;
    const char* const chosenStack = priv.dwJobFlags.lowerStack ? kLower : kOption;
    const int code = output.wOutputCode;
    switch (code) {
        case 0x06: return mailbox.selected ? "" : chosenStack;
        case 0x09: return chosenStack;
        case 0x10: {
            const int tray = records.model.wOptionTrayNumber;
            return mailbox.optionTray && tray != 0 && !priv.wStaple.available ? Tray(kTrayFaceDown, tray)
                                                                              : kOption;
        }
        case 0x12: return output.bOutputAltFlag != 0 ? "" : kOption;
        case 0x13:
        case 0x17:
        case 0x2F: {
            const std::optional<Stack> stack = StackOfTwoStackDevice(records, output);
            if (!stack) return "";
            return stack == Stack::kLower ? kLower : kOption;
        }
        case 0x3D: return mailbox.selected ? Tray(kTrayFaceUp, mailbox.index + 1) : "";
        case 0x3E: return mailbox.selected ? Tray(kTrayFaceDown, mailbox.index + 1) : "";
        default:
            const auto* row = FindOutputCode(kFixedBins, code);
            return row ? Format(row->value, code - row->first + 1) : kUpper;
    }
}

}  // namespace

void CPDLInit::SendPJL_SETOUTBIN(CHostPrint& host) {
    const auto records = RecordsOf(host);
    const OutputInfo* output = AskSettings(host, &CHostSettings::GetOutputInfo);
    if (!records || !output || output->wOutputCode == kNoOutput) return;

    SetModelFlags(host);
    if (output->wOutputCode == kBookletTray && !m_bNewFinisherModel) return;
    if (!records->model.IsFinisherModel()) return;

    const std::string bin = BinName(*records, *output);
    if (!bin.empty()) WritePjl(host, "@PJL SET OUTBIN=", bin);
}

}  // namespace pcl5c
