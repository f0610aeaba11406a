// The lines for resolution, depth of colour, toner saving, colour balance and quiet running.
#include "base/table.h"
#include "jobsetup/direct_output.h"

namespace pcl5c {
namespace {

constexpr int kFineDpi = 1200;
constexpr int32_t kMaxBalance = 5;

struct DepthClass {
    int number;
    int bitsAtFineDpi;
    int bits;
    int bitsWithTwoBitOutput;
};
constexpr DepthClass kDepthClasses[] = {{1, 2, 4, 4}, {2, 8, 8, 8}, {3, 2, 8, 8},
                                        {4, 8, 8, 8}, {5, 8, 8, 8}, {6, 1, 1, 2}};
constexpr DepthClass kOtherDepthClass = {0, 2, 2, 2};

constexpr Mapping<unsigned, std::string_view> kEcoPercentages[] = {{2, "75 \r\n"}, {3, "50 \r\n"}};

int BitsOfDepthClass(int number, int dpi, bool twoBitOutput) {
    const DepthClass* listed = FindRow(kDepthClasses, &DepthClass::number, number);
    const DepthClass& row = listed ? *listed : kOtherDepthClass;
    if (dpi == kFineDpi) return row.bitsAtFineDpi;
    return twoBitOutput ? row.bitsWithTwoBitOutput : row.bits;
}

int BitsWithoutDepthClass(const MdBase& model, const DmPrivate& priv, PdlType language) {
    if (model.dwModelCaps3.bitDepth == 4) return 4;
    if (!model.IsColorModel()) return priv.dwBitDepthOpt.on && language != PdlType::kPclVariant ? 2 : 1;
    if (priv.wColorOpt.deepColor) return 4;
    return IsOneOf(model.dwModelCaps1.colorClass, {4, 6}) ? 2 : 1;
}

bool ConvertsResolution(const MdBase& model, const DmPrivate& priv, int dpi) {
    const int depthClass = model.wDepthClass;
    if (dpi == kFineDpi)
        return IsOneOf(depthClass, {4, 6}) ||
               (depthClass == 2 && model.Series() == 3 && model.wModelId == 89);
    if (depthClass != 3) return depthClass == 2;
    const bool needsQualityMode = model.Series() == 2 && IsOneOf(model.wModelId, {81, 82, 83});
    return priv.dwBitDepthOpt.on && (!needsQualityMode || priv.dwQualityMode != 0);
}

std::string_view OnOrOff(bool on) { return on ? "ON \r\n" : "OFF \r\n"; }

}  // namespace

void CPDLInit::SendPJL_SETRESOLUTION(CHostPrint& host) const {
    const int dpi = DpiOf(host);
    const bool known = IsOneOf(dpi, {150, 300}) || (dpi == kFineDpi && !SpeaksPcl());
    WritePjl(host, "@PJL SET RESOLUTION=", Format("%d\r\n", known ? dpi : kDefaultDpi));
}

void CPDLInit::SendPJL_SETQRESOLUTIONCONVERSION(CHostPrint& host) {
    const MdBase* model = ModelOf(host);
    const DmPrivate* priv = PrivateOf(host);
    if (model && priv)
        WritePjl(host,
                 "@PJL SET QRESOLUTIONCONVERSION=", OnOrOff(ConvertsResolution(*model, *priv, DpiOf(host))));
}

void CPDLInit::SendPJL_SETBITSPERPIXEL(CHostPrint& host) const {
    const MdBase* model = ModelOf(host);
    const DmPrivate* priv = PrivateOf(host);
    if (!model || !priv) return;
    const int bits = model->wDepthClass != 0
                         ? BitsOfDepthClass(model->wDepthClass, DpiOf(host), priv->dwBitDepthOpt.on)
                         : BitsWithoutDepthClass(*model, *priv, m_nPdlType);
    WritePjl(host, Format("@PJL SET BITSPERPIXEL=%d \r\n", bits));
}

void CPDLInit::SendTonerSaving(CHostPrint& host) {
    const MdBase* model = ModelOf(host);
    if (!model) return;
    if (model->wEcoLevels != 0) {
        SendPJL_SETQECOPRNLEVEL(host);
    } else if (model->dwModelCaps3.ecoPercent) {
        SendPJL_SETQECOPLEVEL(host);
    } else {
        SendPJL_SETECONOMODE(host);
    }
}

void CPDLInit::SendPJL_SETQECOPRNLEVEL(CHostPrint& host) {
    SendPJL_SETECONOMODE(host);
    const DmPrivate* priv = PrivateOf(host);
    if (priv && priv->dwJobFlags.ecoLevel != 0)
        WritePjl(host, "@PJL SET QECOPRNLEVEL=", Format("%d \r\n", priv->dwJobFlags.ecoLevel));
}

void CPDLInit::SendPJL_SETQECOPLEVEL(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    if (priv && priv->dwJobFlags.ecoLevel != 0)
        WritePjl(host, "@PJL SET QECOPLEVEL=",
                 Lookup(kEcoPercentages, priv->dwJobFlags.ecoLevel).value_or("0 \r\n"));
}

void CPDLInit::SendPJL_SETECONOMODE(CHostPrint& host) {
    if (const DmPrivate* priv = PrivateOf(host))
        WritePjl(host, "@PJL SET ECONOMODE=", OnOrOff(priv->dwJobFlags.ecoLevel != 0));
}

void CPDLInit::SendColorBalance(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    if (!priv) return;
    constexpr std::string_view kChannels[] = {"C", "M", "Y", "K"};
    // The printer knows both middle ranges by one letter.
    const Mapping<std::string_view, std::span<const int32_t>> ranges[] = {
        {"F", priv->nBalanceF}, {"H", priv->nBalanceH1}, {"H", priv->nBalanceH2}, {"L", priv->nBalanceL}};

    bool adjusted = false;
    std::vector<std::string> adjustments;
    for (size_t channel = 0; channel < std::size(kChannels); ++channel) {
        for (const auto& [range, values] : ranges) {
            const int32_t value = values[channel];
            if (value == 0) continue;
            adjusted = true;
            if (value >= -kMaxBalance && value <= kMaxBalance)
                adjustments.push_back(Format("X%s%s%d \r\n", kChannels[channel], range, value));
        }
    }
    WritePjl(host, "@PJL SET QCOLORBALANCEMODE=", OnOrOff(adjusted));
    for (const std::string& adjustment : adjustments) WritePjl(host, "@PJL SET QCOLORBALANCE=", adjustment);
}

void CPDLInit::SendPJL_SETQQUIETMODE(CHostPrint& host) {
    if (const DmPrivate* priv = PrivateOf(host))
        WritePjl(host, priv->bQuietMode != 0 ? "@PJL SET QQUIETMODE=ON\r\n" : "@PJL SET QQUIETMODE=OFF\r\n");
}

}  // namespace pcl5c
