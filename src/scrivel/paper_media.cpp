// The SCRIVEL commands that describe the paper: custom size, media type and the print-management comments.
#include "base/table.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/job_terms.h"
#include "jobsetup/paper_tables.h"

namespace pcl5c {
namespace {

// Paper that the printer has no code for: its size comes from the paper list.
bool IsSizedByList(int code) { return IsJapaneseEnvelope(code) || IsOneOf(code, {288, 289, 290, 291}); }

// The Japanese envelopes must be settled first: a printer that knows them needs no size, although
// IsSizedByList would accept them in the last test. Codes above the custom one need a size only
// when the job is not zoomed.
bool NeedsCustomSize(const JobRecords& records, bool knowsJapaneseEnvelopes) {
    const int code = OutputPaperCode(records);
    if (IsJapaneseEnvelope(code)) return !knowsJapaneseEnvelopes;
    if (code > paper::kCustom) return !records.priv.dwZoom.IsZoomed();
    return code == paper::kCustom || code == paper::kUserDefined || IsSizedByList(code);
}

struct CustomSize {
    bool metric;  // millimetres, else inches
    double width;
    double height;
};

CustomSize CustomSizeOf(const JobRecords& records) {
    const DmPrivate& priv = records.priv;
    const bool zoomed = priv.dwZoom.IsZoomed();
    // A zoomed job prints on its output paper, so the unit and the size below both come from the
    // output fields. Mixing the two sets would scale the numbers wrongly.
    const bool metric = (zoomed ? priv.dwOutCustomUnit : priv.dwCustomUnit).metric != 0;
    const PaperItem* item = OutputPaperItem(records);
    if (item && IsSizedByList(item->wPaperCode)) {
        // The paper list holds tenths of a millimetre: 2100 is 210 mm, or 2100 / 254 = 8.27
        // inches. The flap lengthens the height only, in the unit being sent.
        const double perUnit = metric ? 10 : 254;
        const double flap = metric ? kEnvelopeFlapMm : kEnvelopeFlapInches;
        return {metric, item->wPaperWidth / perUnit,
                item->wPaperHeight / perUnit + (HasEnvelopeFlap(item->wPaperCode) ? flap : 0)};
    }
    // Custom sizes are stored in the unit they were given in, tenths of a millimetre or
    // thousandths of an inch: 8500 is 8.5 inches.
    const double perUnit = metric ? 10 : 1000;
    return {metric, (zoomed ? priv.dwOutCustomWidth : priv.dwCustomWidth) / perUnit,
            (zoomed ? priv.dwOutCustomHeight : priv.dwCustomHeight) / perUnit};
}

bool WantsPaperComments(CHostPrint& host) {
    const JobOption* job = JobOptionOf(host);
    return job && job->UsesPrintManagement();
}

}  // namespace

void CPDLInit::SendScrivel_SCSZ(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !IsScrivel(host)) return;
    // Has to come before the next test, which reads m_bJapaneseEnvelopes.
    SetModelFlags(host);
    if (!NeedsCustomSize(*records, m_bJapaneseEnvelopes)) return;
    const CustomSize size = CustomSizeOf(*records);
    WriteScrivel(host, size.metric ? "SCSZ %.2f,%.2f,m;" : "SCSZ %.2f,%.2f,i;",
                 static_cast<float>(size.width), static_cast<float>(size.height));
}

void CPDLInit::SendScrivel_MTYP(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !HasMediaList(*records)) return;
    const int value = MediaTypeOfJob(*records).scrivelValue;
    // Value 0 is still sent, as "MTYP0;", unless the job options ask to leave it out.
    if (value != 0 || !records->job.dwJobOpt3.omitAutoMedia) WriteScrivel(host, "MTYP%d;", value);
}

void CPDLInit::SendScrivel_SPSZZero(CHostPrint& host) { WriteScrivel(host, "SPSZ0,0;"); }

// Brings its own frame, as does the media type comment, so both belong outside an open block. They
// are sent only for a job under print management.
void CPDLInit::SendScrivel_CMNTPaper(CHostPrint& host) {
    const FormInfo* form = AskSettings(host, &CHostSettings::GetFormInfo);
    if (form && WantsPaperComments(host))
        WriteScrivel(host, "!R! CMNT Paper=%s; EXIT;", GetPaperName(host, form->wFormPaperCode));
}

void CPDLInit::SendScrivel_CMNTMediaType(CHostPrint& host) {
    const DEVMODEW* devmode = DevmodeOf(host);
    if (!devmode || !WantsPaperComments(host)) return;
    WriteScrivel(host, "!R! CMNT MediaType=%s; EXIT;",
                 GetMediaTypeName(host, static_cast<uint16_t>(devmode->dmMediaType)));
}

}  // namespace pcl5c
