// Shifting the image on the sheet: past the open flap of an envelope, and for booklet pages.
#include "base/table.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/paper_tables.h"
#include "module/pdl_pcl5c.h"

namespace pcl5c {
namespace {

struct BookletShift {
    uint16_t pagesPerSheet;
    uint32_t orientationSelector;
    float mm;  // along both axes
};
constexpr BookletShift kBookletShifts[] = {{4, 1, 0}, {8, 1, 0}, {4, 2, -5}, {8, 2, 0}};

void ShiftBookletPage(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    if (!priv || !priv->wBooklet.on || priv->bRegistrationShift == 0) return;
    for (const BookletShift& shift : kBookletShifts) {
        if (shift.pagesPerSheet == priv->wPagesPerSheet &&
            shift.orientationSelector == OrientationSelectorOf(host))
            CPDLInit::SendScrivel_RGST(host, shift.mm, shift.mm);
    }
}

// Some models feed all but the small envelopes the other way round.
float EnvelopeShiftMm(uint8_t orientation, bool fedReversed) {
    switch (orientation) {
        case 0: return kEnvelopeFlapMm;
        case 1: return fedReversed ? 0 : -kEnvelopeFlapMm;
        case 3: return fedReversed ? kEnvelopeFlapMm : 0;
        default: return 0;
    }
}

}  // namespace

void CPdlPcl5C::SendRegistrationBlock(uint8_t orientation) {
    CHostPrint& host = *m_pHostPrint;
    InScrivelBlock(host, [&] {
        SendScrivel_STM0(host);
        if (ApplyNewEnvelopePaperSize(host, orientation))
            DebugPrintf("CPdlPcl5C::ApplyNewEnvelopePaperSize() = TRUE");
        ShiftBookletPage(host);
    });
}

bool CPdlPcl5C::ApplyNewEnvelopePaperSize(CHostPrint& host, uint8_t orientation) {
    const CFuncTrace trace("CPdlPcl5e::ApplyNewEnvelopePaperSize()");
    const auto records = RecordsOf(host);
    if (!records || !IsEnvelopeShiftAllowed(host)) return false;
    const PaperItem* item = OutputPaperItem(*records);
    if (!item || !HasEnvelopeFlap(item->wPaperCode)) return false;
    const bool isSmall = records->priv.wEnvSizeX <= 900 && records->priv.wEnvSizeY <= 2050;
    const float shift = EnvelopeShiftMm(orientation, IsEnvelopeShiftModel(host) && !isSmall);
    if (shift == 0) return false;
    SendScrivel_RGST(host, 0, shift);
    return true;
}

bool CPdlPcl5C::IsEnvelopeShiftModel(CHostPrint& host) {
    const MdBase* model = ModelOf(host);
    if (!model) return false;
    const int number = model->Number();
    return (model->Series() == 2 && IsOneOf(number, {74, 75, 76, 81, 84, 85, 86, 92, 93, 96, 98})) ||
           (model->Series() == 3 && IsOneOf(number, {30, 31, 58, 59, 60}));
}

bool CPdlPcl5C::IsEnvelopeShiftAllowed(CHostPrint& host) {
    const MdBase* model = ModelOf(host);
    if (!model) return false;
    const int number = model->Number();
    const bool isNewer =
        (model->Series() == 4 && number > 9) || (model->Series() > 2 && number > 50 && number != 60);
    return !isNewer;
}

}  // namespace pcl5c
