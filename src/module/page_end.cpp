// The end of a page: the sheet stays open for the next page, or is counted and ejected.
#include <utility>

#include "base/numbers.h"
#include "host/lent.h"
#include "jobsetup/outside_text.h"
#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {
namespace {

constexpr uint32_t kLongestPaperName = 31;

void Increment(int32_t& counter) { counter = ClampToInt32(int64_t{counter} + 1); }

bool NeedsBlankRaster(CHostPrint& host, const DmPrivate& priv) {
    CHostPageContent* content = priv.dwJobFlags.clipExact ? host.GetPageContent() : nullptr;
    return content && content->IsActive() != 0 && content->GetFlagB() == 0 && content->GetFlagA() == 0;
}

// Users name their own forms, so this is outside text.
std::string FormNameOf(CHostSettings& settings, uint32_t codePage) {
    const FormInfo* form = settings.GetFormInfo();
    if (!form) return {};
    const std::string name =
        CopyStringIn(codePage, LocalizedString(settings, form->wNameId, kLongestPaperName));
    return SafeScrivelValue(CutAtCharacter(name, kLongestPaperName, codePage));
}

}  // namespace

int32_t CPdlPcl5C::EmitEndPage(uint32_t pageDone, uint8_t closeDrawing) {
    return Emit("CPdlPcl5C::EmitEndPage()", [&] {
        if (pageDone == 0 || m_bDocumentWithheld) return;
        const JobRecords records = RecordsOf(*m_pHostPrint).value();
        if (closeDrawing != 0 && !records.job.dwJobOpt2.rawImages) m_pPrinter->EndPage();
        const PageState* state = m_pHostPrint->GetPageState();
        if (state && !state->dwPageFlags.endSheet) {
            m_bPageEndDeferred = true;
            return;
        }
        CloseSheet(records);
        NotifyExtensions(PageEvent::kSheetClosed, m_nPageNumber);
        Increment(m_nPageNumber);
    });
}

void CPdlPcl5C::CloseSheet(const JobRecords& records) {
    CHostPrint& host = *m_pHostPrint;
    bool color = false;
    std::string paperName;
    if (m_bDetectColor || records.model.dwModelCaps6.pageComments) {
        color = std::exchange(m_bPageHasColor, false);
        Increment(color ? m_nColorPages : m_nMonoPages);
        // Without its name the sheet must still come out, or the next page would print over it.
        Guarded("CPdlPcl5C::CloseSheet()", [&] { paperName = FormNameOf(records.settings, m_uCodePage); });
    }
    if (NeedsBlankRaster(host, records.priv)) {
        m_pPrinter->EjectPageBlankRaster(m_bDetectColor, color, GetCopies(host), paperName);
    } else {
        m_pPrinter->EjectPage(m_bDetectColor, color, GetCopies(host), paperName);
    }
    m_bPageEndDeferred = false;
}

}  // namespace pcl5c
