// The variables that tune how the printer renders: grays, trapping, screens, moire and super resolution. A
// code without a word gets no line.
#include "base/table.h"
#include "jobsetup/color_terms.h"
#include "jobsetup/direct_output.h"

namespace pcl5c {
namespace {

// Spot colours must stay as they are.
constexpr int kSpotColorPreset = 14;
// This profile of the host leaves screens and gray compensation to the printer.
constexpr int kFixedRenderingProfile = 7;

constexpr Mapping<int, std::string_view> kSwitchWords[] = {{0, "OFF \r\n"}, {1, "ON \r\n"}};
constexpr Mapping<int, std::string_view> kGrayCompWords[] = {
    {0, "OFF \r\n"}, {1, "ON \r\n"}, {2, "NONE \r\n"}};
constexpr Mapping<int, std::string_view> kScreenWords[] = {
    {0, "NORMAL \r\n"}, {1, "GRADATION \r\n"}, {2, "RESOLUTION \r\n"}, {3, "HIGHDEFINITION \r\n"}};

constexpr Mapping<PageObject, std::string_view> kGrayCompVariables[] = {
    {PageObject::kText, "@PJL SET QGRAYCOMPTEXT="},
    {PageObject::kVector, "@PJL SET QGRAYCOMPVECTOR="},
    {PageObject::kRaster, "@PJL SET QGRAYCOMPRASTER="},
};
constexpr Mapping<PageObject, std::string_view> kScreenVariables[] = {
    {PageObject::kText, "@PJL SET QSCREENTEXT="},
    {PageObject::kRaster, "@PJL SET QSCREENRASTER="},
    {PageObject::kVector, "@PJL SET QSCREENVECTOR="},
};

// Answers whether there was a word.
bool WriteWord(CHostPrint& host, std::string_view variable, std::optional<std::string_view> word) {
    if (word) WritePjl(host, variable, *word);
    return word.has_value();
}

bool MayReworkGrays(const JobRecords& records) {
    return records.model.IsColorModel() && records.priv.wColorMode.mode != kColorModeMono &&
           records.priv.wColorPreset != kSpotColorPreset;
}

bool HasScreenPerObject(const MdBase& model) {
    return model.Series() == 3 && IsOneOf(model.wModelId, {88, 89, 90, 91, 97});
}

bool AdjustsMonochrome(const JobRecords& records) {
    const DmPrivate& priv = records.priv;
    for (const MonoAdjustBlock& block :
         {priv.stMonoText, priv.stMonoRaster, priv.stMonoVector, priv.stMonoCommon}) {
        if (block.fMonoLightness != 0 || block.fMonoContrast != 0) return true;
    }
    return priv.sBrightness != 0 || priv.sContrast != 0 || priv.nImageFilter != 0 || priv.bMonoAdjust != 0 ||
           priv.dwMonoPerObject != 0 || priv.dwMonoAdjustExtra != 0 || priv.stMonoCommon.nMonoFilter != 0 ||
           (priv.stMonoCommon.nMonoScreen != 0 && !HasScreenPerObject(records.model));
}

bool ChoosesScreen(const JobRecords& records) {
    if (records.priv.wProfileCode == kFixedRenderingProfile) return false;
    switch (records.priv.wColorMode.mode) {
        case 0:
        case 1: return records.priv.dwColorAdjustOn != 0;
        case kColorModeMono: return AdjustsMonochrome(records);
        case kColorModeByOption:
        case kColorModeDual: return false;
        default: return true;
    }
}

}  // namespace

void CPDLInit::SendPJL_SETQPRINTGRAYS(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (records && MayReworkGrays(*records) && records->priv.dwJobFlags.printGrays &&
        records->model.dwModelCaps6.printGrays)
        WritePjl(host, "@PJL SET QPRINTGRAYS=", "ON \r\n");
}

void CPDLInit::SendPJL_SETQGRAYCOMP(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !MayReworkGrays(*records) || !records->model.dwModelCaps7.grayCompensation) return;
    const DmPrivate& priv = records->priv;
    if (priv.wProfileCode == kFixedRenderingProfile || priv.wColorMode.mode == kColorModeDual) return;
    for (const auto& [object, variable] : kGrayCompVariables)
        WriteWord(host, variable, Lookup(kGrayCompWords, ColorBlockOf(priv, object).nGrayComp));
}

void CPDLInit::SendPJL_SETQTRAPPING(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (records && records->model.dwModelCaps5.trapping)
        WritePjl(host, "@PJL SET QTRAPPING=", Format("%d \r\n", records->priv.wTrapping));
}

void CPDLInit::SendPJL_SETQSCREEN(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !ChoosesScreen(*records)) return;
    const DmPrivate& priv = records->priv;
    const bool mono = priv.wColorMode.mode == kColorModeMono;
    const auto screenOf = [&](PageObject object) {
        return Lookup(kScreenWords,
                      mono ? MonoBlockOf(priv, object).nMonoScreen : ColorBlockOf(priv, object).nScreen);
    };

    const uint32_t perObject = mono ? priv.dwMonoPerObject : priv.dwColorPerObject;
    if (perObject == 0 || !HasScreenPerObject(records->model)) {
        WriteWord(host, "@PJL SET QSCREENMODE=", screenOf(PageObject::kText));
    } else if (perObject == 1) {
        for (const auto& [object, variable] : kScreenVariables) {
            if (!WriteWord(host, variable, screenOf(object))) break;
        }
    }
}

void CPDLInit::SendPJL_SETQMOIREPREVENTION(CHostPrint& host) {
    if (const DmPrivate* priv = PrivateOf(host))
        WriteWord(host, "@PJL SET QMOIREPREVENTION=", Lookup(kSwitchWords, priv->wMoirePrevention));
}

void CPDLInit::SendPJL_SETQSUPERRESOLUTION(CHostPrint& host) {
    if (const DmPrivate* priv = PrivateOf(host))
        WriteWord(host, "@PJL SET QSUPERRESOLUTION=", Lookup(kSwitchWords, priv->wSuperResolution));
}

}  // namespace pcl5c
