// Asking the printer to report the job's progress to a status monitor on the network.
#include <charconv>

#include "jobsetup/direct_output.h"
#include "jobsetup/name_sources.h"
#include "platform/code_page.h"
#include "platform/version.h"

namespace pcl5c {
namespace {

constexpr uint32_t kDefaultStatusPort = 9100;
constexpr size_t kMaxStatusName = 79;

// The settings hold an address as four groups of three digits.
std::optional<std::string> DottedAddress(std::string_view digits) {
    constexpr size_t kGroupSize = 3;
    if (digits.size() != 4 * kGroupSize || !IsQuotable(digits)) return std::nullopt;
    std::string address;
    for (; !digits.empty(); digits.remove_prefix(kGroupSize)) {
        int octet = 0;  // stays for a group that is no number
        std::from_chars(digits.data(), digits.data() + kGroupSize, octet);
        if (octet < 0 || octet > 255) return std::nullopt;
        if (!address.empty()) address += '.';
        address += digits.substr(0, kGroupSize);
    }
    return address;
}

std::string StatusJobName(CHostPrint& host, const DmPrivate& priv) {
    uint32_t codePage = platform::AnsiCodePage();
    std::string name(FieldText(priv.szStatusJobName));
    if (name.empty()) {
        if (priv.dwCustomJobName.on) {
            name = CustomJobName(priv);
            codePage = platform::kUtf8;
        } else if (platform::Version().isNt) {
            name = CPDLInit::WideToMultiByte(DocumentNameOf(host), platform::kSystemAnsi);
            name.resize(CutAtCharacter(name, kMaxStatusName + 1, codePage).size());
        } else {
            name = NarrowedName(DocumentNameOf(host));
        }
        name = SafeName(name);
    }
    return std::string(CutAtCharacter(name, kMaxStatusName, codePage));
}

}  // namespace

void CPDLInit::SendStatusBeforeJob(CHostPrint& host) {
    SendStatusDestination(host);
    SendPJL_USTATUSON(host);
}

void CPDLInit::SendStatusInJob(CHostPrint& host) {
    SendPJL_SETJOBNAMEStatus(host);
    SendStatusDestination(host);
}

void CPDLInit::SendStatusDestination(CHostPrint& host) {
    SendPJL_SETQSENDADDR(host);
    SendPJL_SETQSENDPORT(host);
    SendPJL_SETQLOCKKEY(host);
}

void CPDLInit::SendPJL_SETQSENDADDR(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    if (!m_bSendStatus || !priv) return;
    if (const auto address = DottedAddress(FieldText(priv->szStatusAddr))) {
        WritePjlName(host, "@PJL SET QSENDADDR=\"", *address);
    } else {
        m_bSendStatus = false;
    }
}

void CPDLInit::SendPJL_SETQSENDPORT(CHostPrint& host) const {
    const DmPrivate* priv = PrivateOf(host);
    if (!m_bSendStatus || !priv) return;
    const uint32_t port = priv->dwStatusPort != 0 ? priv->dwStatusPort : kDefaultStatusPort;
    WritePjl(host, "@PJL SET QSENDPORT=", Format("%d", port), "\r\n");
}

void CPDLInit::SendPJL_SETJOBNAMEStatus(CHostPrint& host) const {
    const DmPrivate* priv = PrivateOf(host);
    if (m_bSendStatus && priv) WritePjlName(host, "@PJL SET JOBNAME=\"", StatusJobName(host, *priv));
}

void CPDLInit::SendPJL_USTATUSON(CHostPrint& host) const {
    if (!m_bSendStatus) return;
    WritePjl(host, "@PJL USTATUS DEVICE=", "QSENDON \r\n");
    WritePjl(host, "@PJL USTATUS QPAGESTAT=", "QSENDON \r\n");
    WritePjl(host, "@PJL USTATUS JOB=", "QSENDON \r\n");
}

// The reports on the device itself stay on.
void CPDLInit::SendPJL_USTATUSOFF(CHostPrint& host) const {
    const DmPrivate* priv = PrivateOf(host);
    if (!m_bSendStatus || !priv || !priv->dwStatusSend.on) return;
    WritePjl(host, "@PJL USTATUS JOB=", "QSENDOFF \r\n");
    WritePjl(host, "@PJL USTATUS QPAGESTAT=", "QSENDOFF \r\n");
}

}  // namespace pcl5c
