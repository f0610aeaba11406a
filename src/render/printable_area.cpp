// Keeping rectangles within what the printer can mark.
#include <algorithm>

#include "host/lent.h"
#include "module/pdl_pcl5c.h"

namespace pcl5c {
namespace {

constexpr int kExtentUnitsPerInch = 600;

bool UsesLandscapeExtent(const DEVMODEW& devmode, const DmPrivate& priv, const ScaleInfo* scale) {
    const bool landscape = devmode.dmOrientation == kLandscape;
    if (priv.wPagesPerSheet <= 1) return landscape && priv.wPagesPerSheet == 1 && priv.bForcePortrait == 0;
    if (!landscape && devmode.dmOrientation != kPortrait) return false;
    if (priv.wBooklet.LaidOutByHost()) return false;
    const bool turned = priv.dwLayoutFlags.turned;
    const bool rotated = scale && scale->dwScaleFlags.rotated;
    return landscape != (turned != rotated);
}

}  // namespace

bool CPdlPcl5C::ClampToPrintableArea(Rect& rect) const {
    const DmPrivate* priv = PrivateOf(*m_pHostPrint);
    const DEVMODEW* devmode = DevmodeOf(*m_pHostPrint);
    const FormInfo* form = AskSettings(*m_pHostPrint, &CHostSettings::GetFormInfo);
    if (!priv || !devmode || !form) return false;

    const bool landscape = UsesLandscapeExtent(*devmode, *priv, m_pHostPrint->GetScaleInfo());
    const auto& extent = landscape ? form->wExtentLandscape : form->wExtent;
    const int32_t width = static_cast<uint16_t>(extent[0] * devmode->Dpi() / kExtentUnitsPerInch);
    const int32_t height = static_cast<uint16_t>(extent[1] * devmode->Dpi() / kExtentUnitsPerInch);
    rect = {std::clamp(rect.left, 0, width), std::clamp(rect.top, 0, height),
            std::clamp(rect.right, 0, width), std::clamp(rect.bottom, 0, height)};
    return true;
}

}  // namespace pcl5c
