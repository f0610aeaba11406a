// Commands that the printers know and no job sends, and the line that opens a PCL XL stream.
#include "base/table.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/outside_text.h"

namespace pcl5c {
namespace {

// Protocol class and revision.
constexpr Mapping<int, std::string_view> kPclXlProtocols[] = {{20, "2;0"}, {21, "2;1"}, {30, "3;0"}};

}  // namespace

void CPDLInit::SendScrivel_SCRN(CHostPrint& host) {
    if (const DmPrivate* priv = PrivateOf(host)) WriteScrivel(host, "SCRN %d;", priv->wColorOpt.screen);
}

// Rotated collation is asked for only on a model without finisher forms; otherwise the job flag is
// ignored here.
void CPDLInit::SendScrivel_RCLT(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (records && records->priv.dwJobFlags.rotatedCollation && !records->model.HasFinisherForms())
        WriteScrivel(host, "RCLT;");
}

void CPDLInit::SendScrivel_CCPYE(CHostPrint& host) { WriteScrivel(host, "CCPY E;"); }

void CPDLInit::SendScrivel_CCPYD(CHostPrint& host) { WriteScrivel(host, "CCPY D;"); }

void CPDLInit::SendScrivel_ENDC(CHostPrint& host) { WriteScrivel(host, "ENDC;"); }

void CPDLInit::SendScrivel_TERM(CHostPrint& host) { WriteScrivel(host, "TERM;"); }

// Needs accounting switched on and an account code that is not empty. The code goes through
// SafeQuotedScrivelCode because it lands between quotes, where a quote of its own would end the
// value. A model without the quoted form gets an empty format.
void CPDLInit::SendScrivel_ACNT(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !records->job.dwJobOpt1.accounting) return;
    const std::string_view code = FieldText(records->job.szAccountId);
    if (code.empty()) return;
    WriteScrivel(host, records->model.dwModelCaps2.quotedAccountCode ? "ACNT\"CODE\",\"%s\";" : "",
                 SafeQuotedScrivelCode(code));
}

// Leaves its block open.
void CPDLInit::SendScrivel_RES(CHostPrint& host) {
    // The caller has to end the block with SendScrivel_EXIT. SendScrivel_RESBlock sends the same
    // command in a closed block.
    const MdBase* model = ModelOf(host);
    if (!model || !model->dwModelCaps1.regional) return;
    WriteScrivel(host, "!R!");
    WriteScrivel(host, "RES;");
}

void CPDLInit::SendPCLXLStreamHeader(CHostPrint& host) {
    const MdBase* model = ModelOf(host);
    if (!model) return;
    // Class 21 gives "2;1"; a class without a row is announced as "1;1". The leading ")" in the
    // header declares little-endian binary data, so the stream after it must be written in that
    // byte order.
    const std::string_view protocol = Lookup(kPclXlProtocols, model->wPclXlClass).value_or("1;1");
    WriteText(host, Format(") HP-PCL XL;%s;Comment Printer driver\r\n", protocol));
}

}  // namespace pcl5c
