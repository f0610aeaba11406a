/*
 * Resets the printer and ends pages, keeping the remembered state in step with what the printer
 * still holds. Open commands are closed first, so that neither the reset nor the form feed lands
 * inside one. Entries that no longer hold are then forgotten, which makes the next use send them
 * again.
 */
#include "host/lent.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {
namespace {

using namespace std::string_view_literals;

// One row of one white byte.
constexpr std::string_view kBlankRaster = "\x1B*r1s1T\x1B*r0A\x1B*b1W\0\x1B*rC"sv;

bool WantsPageComments(CHostPrint* host) {
    if (!host) return false;
    const auto* model =
        static_cast<const MdBase*>(AskSettings(*host, &CHostSettings::GetListItem, ListKind::kModel, 0U));
    return model && model->dwModelCaps6.pageComments;
}

}  // namespace

void CPcl5cPrinter::ResetJobState() { m_job = {}; }

void CPcl5cPrinter::ResetPageState() {
    m_page = {};
    ForgetFontSelection();
}

void CPcl5cPrinter::ResetState() {
    ResetJobState();
    ResetPageState();
}

void CPcl5cPrinter::SendReset() {
    CloseCommand();
    PutEscapePrefix("E");
    Flush();
    // The reset itself takes the printer out of HP-GL/2, so no mode switch is sent and just the
    // flag is cleared.
    m_bInHpgl = false;
    ResetState();
    // A printer reset deletes temporary fonts and patterns, so nothing downloaded before it can be selected.
    ForgetDownloads();
}

void CPcl5cPrinter::EndPage() {
    LeaveHPGL();
    CloseEscape();
    m_page.position.Forget();
    m_page.rasterHeight.Forget();
    m_page.rasterWidth.Forget();
}

void CPcl5cPrinter::EjectPage(bool comments, bool color, int32_t copies, std::string_view paperName) {
    LeaveHPGL();
    CloseEscape();
    if (comments || WantsPageComments(m_pHost)) {
        // The flushes keep the comment apart from the page data in the writes to the host.
        Flush();
        Put("!R! CMNT PaperSize=");
        Put(paperName);
        Put("; EXIT;");
        Flush();
    }
    // The host's model can ask for the paper size alone; this second comment depends on the
    // caller. Two colour copies give Page=1,2.
    if (comments) {
        Put(color ? "!R! CMNT Page=1," : "!R! CMNT Page=0,");
        PutInteger(copies);
        Put("; EXIT;");
        Flush();
    }
    Put('\f');
    Flush();
    m_page.position.Forget();
    m_page.patternIdSent.Forget();
}

void CPcl5cPrinter::EjectPageBlankRaster(bool comments, bool color, int32_t copies,
                                         std::string_view paperName) {
    LeaveHPGL();
    CloseEscape();
    Put(kBlankRaster);
    Flush();
    // The raster bytes were put out directly, past the cache, so the remembered raster size no
    // longer holds.
    m_page.rasterHeight.Forget();
    m_page.rasterWidth.Forget();
    EjectPage(comments, color, copies, paperName);
}

}  // namespace pcl5c
