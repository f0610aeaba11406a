// The framing of SCRIVEL blocks, the job set-up block and the commands that take few or no values.
#include "jobsetup/direct_output.h"
#include "jobsetup/finishing_terms.h"

namespace pcl5c {
namespace {

// Allocates nothing, so a block can still be closed when memory has run out.
void WriteLiteral(CHostPrint& host, std::string_view literal) {
    // The check sits here so that the framing commands stay silent on a printer that does not
    // speak SCRIVEL.
    if (CPDLInit::IsScrivel(host)) WriteText(host, literal);
}

// The device prints several sets from a job that it keeps, and can offset one against the next.
bool PrintsSetsFromKeptJob(const JobRecords& records) {
    // Either the driver's own copy flag or the collation wish of the DEVMODE is enough, but the
    // device must also be able to print sets. A booklet made by the device counts without either.
    const bool collated = records.priv.dwJobFlags.deviceCopies || records.devmode.WantsCollation();
    return DeviceMakesBooklet(records) || (collated && DeviceCanPrintSets(records));
}

}  // namespace

// Commands inside the lambda share one block and must not bring a frame of their own. The two CMNT
// commands follow outside it because each opens and closes its own block, and their "EXIT;" would
// end this one early.
void CPDLInit::SendScrivelHeader(CHostPrint& host) {
    const MdBase* model = ModelOf(host);
    if (!model || !IsScrivel(host)) return;
    InScrivelBlock(host, [&] {
        SendScrivel_JOBTIfNeeded(host);
        SendScrivel_OutputBin(host);
        // This and the STPC step act only on a finisher model. For the others
        // SendScrivel_OutputBin has already added the jog, and the staple command where it
        // applies, so neither is sent twice.
        SendScrivel_JOG(host);
        SendScrivel_STPC(host);
        if (model->dwModelCaps0.booklet && !model->dwModelCaps2.bookletWithoutCommand) SendScrivel_BKLT(host);
        if (model->dwModelCaps4.resetsPaperSize || model->dwModelCaps1.regional) SendScrivel_SPSZZero(host);
        if (SpeaksPcl() && model->dwModelCaps2.customSizeCommand) SendScrivel_SCSZ(host);
        if (m_nPdlType == PdlType::kPclXl && model->wPclXlClass == 11) SendScrivel_MTYP(host);
        SendScrivel_JOBS(host);
        SendScrivel_SIR(host);
        // A model that takes its colour settings in PJL skips both commands, so they are not given
        // in two places.
        if (model->IsColorModel() && !model->TakesColorInPjl()) {
            SendScrivel_SCG(host);
            SendScrivel_ColorGroup(host);
        }
    });
    SendScrivel_CMNTPaper(host);
    SendScrivel_CMNTMediaType(host);
}

// Opens a block that stays open until SendScrivel_EXIT; the commands between the two carry no
// frame.
void CPDLInit::SendScrivel_Begin(CHostPrint& host) { WriteLiteral(host, "!R!"); }

void CPDLInit::SendScrivel_EXIT(CHostPrint& host) { WriteLiteral(host, "EXIT;"); }

// A complete block, as are F_ON, SEM6 and RESBlock below, so it must not be sent while another
// block is open.
void CPDLInit::SendScrivel_F_OF(CHostPrint& host) { WriteLiteral(host, "!R!F_OF;EXIT;"); }

void CPDLInit::SendScrivel_F_ON(CHostPrint& host) { WriteLiteral(host, "!R!F_ON;EXIT;"); }

void CPDLInit::SendScrivel_SEM6(CHostPrint& host) { WriteLiteral(host, "!R!SEM6;EXIT;"); }

void CPDLInit::SendScrivel_RESBlock(CHostPrint& host) {
    const MdBase* model = ModelOf(host);
    if (model && model->dwModelCaps1.regional) WriteLiteral(host, "!R!RES;EXIT;");
}

void CPDLInit::SendScrivel_JOBTIfNeeded(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (records && !records->model.HasFinisherForms() && PrintsSetsFromKeptJob(*records))
        SendScrivel_JOBT(host);
}

void CPDLInit::SendScrivel_JOBT(CHostPrint& host) { WriteLiteral(host, "JOBT;"); }

void CPDLInit::SendScrivel_SIR(CHostPrint& host) {
    const auto records = RecordsOf(host);
    // Colour class 1 is exempt only on a colour model. The other models are told explicitly when
    // the setting is off, with "SIR0;".
    if (!records || (records->model.IsColorModel() && records->model.dwModelCaps1.colorClass == 1)) return;
    WriteScrivel(host, "SIR%d;", records->priv.dwJobFlags.sir ? 2 : 0);
}

void CPDLInit::SendScrivel_SCG(CHostPrint& host) { WriteLiteral(host, "SCG;"); }

void CPDLInit::SendScrivel_RPG(CHostPrint& host) { WriteLiteral(host, "RPG;"); }

void CPDLInit::SendScrivel_STM0(CHostPrint& host) { WriteLiteral(host, "STM0;"); }

// Takes millimetres and sends inches with two decimals: 12.7 and 25.4 become "RGST 0.50,1.00;".
void CPDLInit::SendScrivel_RGST(CHostPrint& host, float xMm, float yMm) {
    WriteScrivel(host, "RGST %.2f,%.2f;", MmToInch(xMm), MmToInch(yMm));
}

}  // namespace pcl5c
