// The lines that open and close a job, and the messages on the printer's panel.
#include "base/table.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/name_sources.h"
#include "platform/code_page.h"
#include "platform/identity.h"

namespace pcl5c {
namespace {

constexpr unsigned kClassWithoutJobLines = 14;
constexpr unsigned kClassWithoutTimeout = 21;

constexpr char kReadyMessageLine[] = "@PJL RDYMSG DISPLAY=\"";
constexpr size_t kMaxReadyMessage = 259;
constexpr size_t kMaxOperatorMessage = 32;
enum ReadyMessageKind { kShowUserName = 1, kShowFreeText = 2 };

constexpr Mapping<PdlType, std::string_view> kLanguages[] = {
    {PdlType::kPclXl, "PCLXL \r\n"}, {PdlType::kPcl, "PCL \r\n"}, {PdlType::kPclVariant, "PCL \r\n"},
    {PdlType::kQpdl, "QPDL \r\n"},   {PdlType::kPdf, "PDF \r\n"}, {PdlType::kOakt, "OAKT \r\n"},
    {PdlType::kPclOl, "PCLOL \r\n"}};

bool TakesJobLines(const MdBase& model) { return model.dwModelCaps3.modelClass != kClassWithoutJobLines; }

bool ShowsReadyMessage(const MdBase& model) {
    return !model.dwModelCaps4.noReadyMessage && !model.dwModelCaps5.noReadyMessage;
}

// ASCII and the half-width katakana.
bool IsPanelCharacter(uint8_t byte) {
    return (byte >= 0x20 && byte <= 0x7F) || (byte >= 0xA0 && byte <= 0xDF);
}

std::string PanelUserName(CHostPrint& host, const JobRecords& records) {
    const ModelCaps4 caps = records.model.dwModelCaps4;
    const std::string_view stored = FieldText(records.job.szUserName);
    if (stored.empty() && caps.logonUserName) return LogonUserName(host);
    if (stored.empty() && caps.systemUserName)
        return platform::UserNameAnsi().value_or(UnknownUserName(records.model));
    return std::string(stored);
}

}  // namespace

void CPDLInit::SendUEL(CHostPrint& host) { WritePjl(host, "\x1B%-12345X"); }

void CPDLInit::SendPJL_JOB(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return;
    // Composed for every model, so that the stamp tells when the job began.
    const std::string name = JobNameForModel(host, *records);
    if (TakesJobLines(records->model)) WritePjlName(host, "@PJL JOB NAME=\"", name);
}

void CPDLInit::SendPJL_SETTIMEOUT(CHostPrint& host) {
    const MdBase* model = ModelOf(host);
    if (model && model->dwModelCaps3.modelClass != kClassWithoutTimeout && !model->dwModelCaps0.noTimeout)
        WritePjl(host, "@PJL SET TIMEOUT=300 \r\n");
}

void CPDLInit::SendPJL_OPMSG(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    if (!priv) return;
    const std::string_view text = BoundedText(priv->szPanelMessage, kMaxOperatorMessage);
    // Even an empty message would stop the printer until somebody answers it.
    if (!text.empty() && std::ranges::all_of(text, IsPanelCharacter) && ValidatePJLString(text))
        WritePjlName(host, "@PJL OPMSG DISPLAY=\"", text);
}

void CPDLInit::SendPJL_RDYMSG(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !ShowsReadyMessage(records->model) || !records->job.dwJobOpt1.readyMessage) return;
    std::string text;
    switch (records->job.wRdyMsgKind) {
        case kShowUserName: text = PanelUserName(host, *records); break;
        case kShowFreeText: text = FieldText(records->job.szUserNameAlt); break;
        default: text = ModifyJobNameCommon(host);
    }
    const std::string_view shown = CutAtCharacter(text, kMaxReadyMessage, platform::kUtf8);
    if (records->model.dwModelCaps4.anyReadyMessage || IsUTF8TwoByteOnly(shown))
        WritePjlName(host, kReadyMessageLine, shown);
}

void CPDLInit::SendPJL_ENTERLANGUAGE(CHostPrint& host) const {
    const PdlType type = PrivateOf(host) ? m_nPdlType : PdlType::kPclXl;
    WritePjl(host, "@PJL ENTER LANGUAGE=", Lookup(kLanguages, type).value_or(""));
}

void CPDLInit::SendPJL_EOJ(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !TakesJobLines(records->model)) return;
    const std::string name = JobNameForModel(host, *records);
    if (ShowsReadyMessage(records->model)) WritePjlName(host, kReadyMessageLine, "");
    WritePjlName(host, "@PJL EOJ NAME=\"", name);
}

}  // namespace pcl5c
