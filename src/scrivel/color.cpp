// The colour commands of the job set-up block, for the colour classes that take none in PJL.
#include <functional>

#include "base/table.h"
#include "jobsetup/color_terms.h"
#include "jobsetup/direct_output.h"

namespace pcl5c {
namespace {

constexpr unsigned kQuickColorMode = 1;
constexpr unsigned kQuickColorSwitchClass = 3;  // has QCLR in place of "CMOD 2;"

constexpr int kCustomProfile = 6;
constexpr Mapping<int, int> kProfileNumbers[] = {{1, 2}, {2, 1}, {3, 3}, {4, 4}, {5, 5}};

constexpr int kMeasuredProfileChoice = 5;  // the choices before it are the printer's own profiles
constexpr Mapping<int, int> kWhitePoints[] = {{0, 5000}, {1, 5500}, {2, 6000},
                                              {3, 6500}, {4, 7500}, {5, 9300}};

// The printer numbers the objects from 1, in this order.
constexpr PageObject kObjects[] = {PageObject::kRaster, PageObject::kText, PageObject::kVector};

// Both the colour group and the adjustment step ask this, because the latter can also be called
// alone.
bool HasGlossAndAdjustment(const MdBase& model) { return !IsOneOf(model.dwModelCaps1.colorClass, {1, 3}); }

// Writes thousandths as a decimal with three places: 313 gives "0.313" and 1000 gives "1.000". A
// value outside 0 to 1000 becomes "0.000".
std::string Chromaticity(int32_t thousandths) {
    if (thousandths < 0 || thousandths > 1000) thousandths = 0;
    return Format("%d.%03d", thousandths / 1000, thousandths % 1000);
}

// `command` runs up to the value, which `field` picks out of a ColorAdjustBlock. A value for the whole page
// is always sent; `zero` is about the values of single objects.
template <class Field>
void SendAdjustment(CHostPrint& host, std::string_view command, Field field, Zero zero = Zero::kLeftOut) {
    const auto records = RecordsOf(host);
    if (!records) return;
    const auto valueOf = [&](PageObject object) {
        return std::invoke(field, ColorBlockOf(records->priv, object));
    };
    // The value's own type picks the conversion, so one template serves integer and floating-point
    // fields alike.
    const auto text = [](auto value) { return Format(std::integral<decltype(value)> ? "%d" : "%f", value); };

    // A model without settings per object gets one value for the page, taken from the text block.
    if (!records->model.dwModelCaps7.perObjectAdjustment)
        return WriteScrivel(host, "%s%s;", command, text(valueOf(PageObject::kText)));
    // The last number names the object. Integer hues of 0, 12 and 0 send only "HUE 0,12,2;",
    // unless the caller asks for zeros as well.
    for (size_t i = 0; i < std::size(kObjects); ++i) {
        const auto value = valueOf(kObjects[i]);
        if (value != 0 || zero == Zero::kSent) WriteScrivel(host, "%s%s,%d;", command, text(value), i + 1);
    }
}

}  // namespace

// The colour mode goes first. The profile choices exclude each other and are tried in order, so an
// enabled RGB profile wins over "no profile", which wins over the default; with none of the three
// set, no profile command goes out. A monochrome setting skips the profile and MCLR, but not gloss
// and adjustment.
void CPDLInit::SendScrivel_ColorGroup(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !IsScrivel(host)) return;
    const DmPrivate& priv = records->priv;

    SendScrivel_CMOD(host);
    if (!priv.wColorOpt.mono) {
        if (priv.dwRgbProfileOn.on) {
            SendScrivel_SMNT(host);
        } else if (priv.dwProfileOpt.noProfile) {
            SendScrivel_SMNTNone(host);
        } else if (priv.dwProfileOpt.defaultProfile) {
            SendScrivel_SMNT0(host);
        }
        if (priv.wColorOpt.mclr) SendScrivel_MCLR(host);
    }
    if (HasGlossAndAdjustment(records->model)) {
        SendScrivel_GLOS(host);
        SendScrivel_ColorAdjustment(host);
    }
}

void CPDLInit::SendScrivel_CMOD(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return;
    const int color = records->priv.PrintsMonochrome() ? 0 : 1;
    const int quick = records->priv.wColorMode.mode == kQuickColorMode ? 1 : 0;
    // A forced monochrome job settles the mode before the model is looked at, so it sends no QCLR
    // even to the class that knows that command.
    if (records->job.dwJobOpt0.forceMono) {
        WriteScrivel(host, "CMOD 0;");
    } else if (records->model.dwModelCaps1.colorClass == kQuickColorSwitchClass) {
        WriteScrivel(host, "CMOD %d;QCLR %d;", color, quick);
    } else {
        WriteScrivel(host, "CMOD %d;", quick != 0 ? 2 : color);
    }
}

void CPDLInit::SendScrivel_SMNT(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    if (!priv) return;
    // The driver's profile numbers differ from the printer's: profile 1 is sent as "SMNT 2;" and
    // profile 2 as "SMNT 1;". A number without a row becomes 0, the same command as the default
    // profile.
    const int profile = priv->wRgbProfile.profile;
    if (profile == kCustomProfile) return SendScrivel_SMNTCustom(host);
    WriteScrivel(host, "SMNT %d;", Lookup(kProfileNumbers, profile).value_or(0));
}

// The set-up block is open, so the command has no frame of its own: its "EXIT;" would close the block, and
// the commands after it would print as text.
void CPDLInit::SendScrivel_SMNTCustom(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    // A choice above the measured profile sends nothing. The printer's own profiles count from 1,
    // so choice 0 becomes "SMNT1;" and choice 4 becomes "SMNT5;".
    if (!priv || priv->wCustomProfile.choice > kMeasuredProfileChoice) return;
    const int choice = priv->wCustomProfile.choice;
    if (choice != kMeasuredProfileChoice) return WriteScrivel(host, "SMNT%d;", choice + 1);

    // A white point without a row falls back to 5000; index 3 gives 6500.
    const int whitePoint = Lookup(kWhitePoints, priv->wCustomProfile.whitePoint).value_or(5000);
    std::string primaries;
    // Each value brings its own trailing comma, which is why the format below has none between the
    // primaries and the gamma.
    for (const int32_t value : priv->nCustomChroma) primaries += Chromaticity(value) + ',';
    // The gamma is held in tenths and raised to at least 1.0: 22 is sent as "2.2", and 5 as "1.0".
    const int32_t gamma = std::max(priv->nCustomGamma, 10);
    WriteScrivel(host, "SMNT7,%d,%s%d.%d;", whitePoint, primaries, gamma / 10, gamma % 10);
}

void CPDLInit::SendScrivel_SMNT0(CHostPrint& host) { WriteScrivel(host, "SMNT 0;"); }

// No command: the printer keeps the profile that is set on its panel.
void CPDLInit::SendScrivel_SMNTNone(CHostPrint&) {}

// The colour group calls this only with the flag set, so "MCLR 0;" can come only from a direct
// call.
void CPDLInit::SendScrivel_MCLR(CHostPrint& host) {
    if (const DmPrivate* priv = PrivateOf(host))
        WriteScrivel(host, priv->wColorOpt.mclr ? "MCLR 2;" : "MCLR 0;");
}

void CPDLInit::SendScrivel_GLOS(CHostPrint& host) {
    if (const DmPrivate* priv = PrivateOf(host)) WriteScrivel(host, "GLOS %d;", priv->wColorOpt.gloss);
}

// CRES and GRAY depend on the model, while the values after them depend on the job having an
// adjustment. Only the set that matches the kind of adjustment is sent, hue and tone or RGB
// levels; another kind sends neither.
void CPDLInit::SendScrivel_ColorAdjustment(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !IsScrivel(host)) return;
    const DmPrivate& priv = records->priv;

    if (HasGlossAndAdjustment(records->model)) {
        SendScrivel_CRES(host);
        if (!priv.wColorOpt.mono) SendScrivel_GRAY(host);
    }
    if (!AdjustsColor(priv)) return;
    if (priv.dwColorAdjustKind.kind == kAdjustHueAndTone) {
        SendScrivel_LGHTContrast(host);
        SendScrivel_LGHTLightness(host);
        SendScrivel_SATU(host);
        SendScrivel_HUE(host);
    } else if (priv.dwColorAdjustKind.kind == kAdjustRgbLevels) {
        SendScrivel_RGBL(host);
    }
}

void CPDLInit::SendScrivel_CRES(CHostPrint& host) { WriteScrivel(host, "CRES;"); }

void CPDLInit::SendScrivel_GRAY(CHostPrint& host) {
    if (const DmPrivate* priv = PrivateOf(host)) WriteScrivel(host, "GRAY %d;", priv->wColorOpt.gray);
}

void CPDLInit::SendScrivel_LGHTContrast(CHostPrint& host) {
    SendAdjustment(host, "LGHT 1,", &ColorAdjustBlock::fContrast);
}

void CPDLInit::SendScrivel_LGHTLightness(CHostPrint& host) {
    SendAdjustment(host, "LGHT 0,", &ColorAdjustBlock::fLightness);
}

void CPDLInit::SendScrivel_SATU(CHostPrint& host) {
    SendAdjustment(host, "SATU ", &ColorAdjustBlock::fSaturation);
}

// Index 0 carries the single hue, so the separate colours are numbered from 1. A kind that is
// neither "none" nor "simple" takes the loop.
void CPDLInit::SendScrivel_HUE(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    if (!priv || priv->dwColorAdjustKind.hueKind == kNoHue) return;
    if (priv->dwColorAdjustKind.hueKind == kSimpleHue)
        return SendAdjustment(host, "HUE 0,", &ColorAdjustBlock::nHue);
    // The text block serves only to count the colours here; the values come from the block of each
    // object.
    for (size_t color = 0; color < std::size(priv->stTextAdjust.fHue); ++color) {
        SendAdjustment(host, Format("HUE %d,", color + 1),
                       [&](const ColorAdjustBlock& block) { return block.fHue[color]; });
    }
}

// Channels are numbered from 0, unlike the hue colours. Zero levels are sent too, so a model with
// settings per object gets nine commands, three objects for each of three channels.
void CPDLInit::SendScrivel_RGBL(CHostPrint& host) {
    for (int channel = 0; channel < 3; ++channel) {
        const auto level = [&](const ColorAdjustBlock& block) { return block.fRgbLevel[channel]; };
        SendAdjustment(host, Format("RGBL %d,", channel), level, Zero::kSent);
    }
}

}  // namespace pcl5c
