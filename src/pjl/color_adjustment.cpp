// The user's colour adjustments, for the whole page or for each kind of object. Values go out as stored. Zero
// is the printer's default and is left out, except for the RGB levels.
#include <functional>

#include "jobsetup/color_terms.h"
#include "jobsetup/direct_output.h"

namespace pcl5c {
namespace {

struct Variable {
    std::string_view all;
    std::string_view text;
    std::string_view raster;
    std::string_view vector;
};
constexpr Variable kContrast = {
    "@PJL SET QCONTRAST=", "@PJL SET QCONTTEXT=", "@PJL SET QCONTRASTER=", "@PJL SET QCONTVECTOR="};
constexpr Variable kLightness = {
    "@PJL SET QLIGHTNESS=", "@PJL SET QLIGHTTEXT=", "@PJL SET QLIGHTRASTER=", "@PJL SET QLIGHTVECTOR="};
constexpr Variable kSaturation = {
    "@PJL SET QSATURATION=", "@PJL SET QSATUTEXT=", "@PJL SET QSATURASTER=", "@PJL SET QSATUVECTOR="};
constexpr Variable kHue = {
    "@PJL SET QHUE=", "@PJL SET QHUETEXT=", "@PJL SET QHUERASTER=", "@PJL SET QHUEVECTOR="};

// In the order that they are sent, which is not the order of the record.
struct Channel {
    int index;
    Variable variable;
};
constexpr Channel kHueChannels[] = {
    {0, {"@PJL SET QHUER=", "@PJL SET QHUEATTRIB=RT", "@PJL SET QHUEATTRIB=RR", "@PJL SET QHUEATTRIB=RV"}},
    {2, {"@PJL SET QHUEG=", "@PJL SET QHUEATTRIB=GT", "@PJL SET QHUEATTRIB=GR", "@PJL SET QHUEATTRIB=GV"}},
    {4, {"@PJL SET QHUEB=", "@PJL SET QHUEATTRIB=BT", "@PJL SET QHUEATTRIB=BR", "@PJL SET QHUEATTRIB=BV"}},
    {3, {"@PJL SET QHUEC=", "@PJL SET QHUEATTRIB=CT", "@PJL SET QHUEATTRIB=CR", "@PJL SET QHUEATTRIB=CV"}},
    {5, {"@PJL SET QHUEM=", "@PJL SET QHUEATTRIB=MT", "@PJL SET QHUEATTRIB=MR", "@PJL SET QHUEATTRIB=MV"}},
    {1, {"@PJL SET QHUEY=", "@PJL SET QHUEATTRIB=YT", "@PJL SET QHUEATTRIB=YR", "@PJL SET QHUEATTRIB=YV"}},
};
constexpr Variable kRgbLevels[] = {
    {"@PJL SET QRGBLEVELR=", "@PJL SET QRGBLEVEL=RT", "@PJL SET QRGBLEVEL=RR", "@PJL SET QRGBLEVEL=RV"},
    {"@PJL SET QRGBLEVELG=", "@PJL SET QRGBLEVEL=GT", "@PJL SET QRGBLEVEL=GR", "@PJL SET QRGBLEVEL=GV"},
    {"@PJL SET QRGBLEVELB=", "@PJL SET QRGBLEVEL=BT", "@PJL SET QRGBLEVEL=BR", "@PJL SET QRGBLEVEL=BV"},
};

// `field` picks the value out of a ColorAdjustBlock, or out of a MonoAdjustBlock.
template <class Field>
void SendVariable(CHostPrint& host, const Variable& variable, Field field, Zero zero = Zero::kLeftOut) {
    const auto records = RecordsOf(host);
    if (!records) return;
    const DmPrivate& priv = records->priv;
    const bool perObject = records->model.dwModelCaps7.perObjectAdjustment;

    const auto valueOf = [&](PageObject object) {
        if constexpr (std::invocable<Field, MonoAdjustBlock>) {
            return std::invoke(field, perObject ? MonoBlockOf(priv, object) : priv.stMonoCommon);
        } else {
            return std::invoke(field, ColorBlockOf(priv, object));
        }
    };
    const auto send = [&](std::string_view name, PageObject object) {
        const auto value = valueOf(object);
        if (value != 0 || zero == Zero::kSent)
            WritePjl(host, name, Format(std::integral<decltype(value)> ? "%d \r\n" : "%f \r\n", value));
    };
    if (!perObject) return send(variable.all, PageObject::kText);
    send(variable.text, PageObject::kText);
    send(variable.raster, PageObject::kRaster);
    send(variable.vector, PageObject::kVector);
}

}  // namespace

void CPDLInit::SendChosenColorAdjustment(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !AdjustsColor(records->priv)) return;
    if (records->job.dwJobOpt1.restrictColor && records->priv.bColorModeLocked == 0) return;

    const unsigned kind = records->priv.dwColorAdjustKind.kind;
    if (kind == kAdjustHueAndTone) {
        SendPJL_SETQHUE(host);
        SendPJL_SETQSATURATION(host);
        SendPJL_SETQLIGHTNESS(host);
        SendPJL_SETQCONTRAST(host);
    } else if (kind == kAdjustRgbLevels) {
        SendPJL_SETQRGBLEVEL(host);
    }
}

void CPDLInit::SendPJL_SETQCONTRAST(CHostPrint& host) {
    SendVariable(host, kContrast, &ColorAdjustBlock::fContrast);
}

void CPDLInit::SendPJL_SETQLIGHTNESS(CHostPrint& host) {
    SendVariable(host, kLightness, &ColorAdjustBlock::fLightness);
}

void CPDLInit::SendPJL_SETQSATURATION(CHostPrint& host) {
    SendVariable(host, kSaturation, &ColorAdjustBlock::fSaturation);
}

void CPDLInit::SendPJL_SETQHUE(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    if (!priv || priv->dwColorAdjustKind.hueKind == kNoHue) return;
    if (priv->dwColorAdjustKind.hueKind == kSimpleHue)
        return SendVariable(host, kHue, &ColorAdjustBlock::nHue);
    for (const Channel& channel : kHueChannels)
        SendVariable(host, channel.variable,
                     [&](const ColorAdjustBlock& block) { return block.fHue[channel.index]; });
}

void CPDLInit::SendPJL_SETQRGBLEVEL(CHostPrint& host) {
    for (size_t channel = 0; channel < std::size(kRgbLevels); ++channel) {
        const auto level = [&](const ColorAdjustBlock& block) { return block.fRgbLevel[channel]; };
        SendVariable(host, kRgbLevels[channel], level, Zero::kSent);
    }
}

void CPDLInit::SendPJL_SETQLIGHTNESSMono(CHostPrint& host) {
    SendVariable(host, kLightness, &MonoAdjustBlock::fMonoLightness);
}

void CPDLInit::SendPJL_SETQCONTRASTMono(CHostPrint& host) {
    SendVariable(host, kContrast, &MonoAdjustBlock::fMonoContrast);
}

}  // namespace pcl5c
