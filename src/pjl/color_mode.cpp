// The colour mode with its dual-colour choices, the gloss and the colour preset.
#include "base/table.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/job_terms.h"

namespace pcl5c {
namespace {

// The codes of SendPJL_SETQDUALEXTRACT.
constexpr int kVivid = 1;
constexpr int kFirstExtractColor = 2;
constexpr int kExtractedPart = 8;
constexpr int kNonExtractedPart = 9;
constexpr int kOtherExtractColor = 10;

// The printer takes these with a bare line feed, some after a blank.
constexpr Mapping<int, std::string_view> kExtractColorLines[] = {
    {2, "@PJL SET QDUALEXTRACTCOLOR=CYAN \n"},
    {3, "@PJL SET QDUALEXTRACTCOLOR=MAGENTA \n"},
    {4, "@PJL SET QDUALEXTRACTCOLOR=YELLOW \n"},
    {5, "@PJL SET QDUALEXTRACTCOLOR=RED\n"},
    {6, "@PJL SET QDUALEXTRACTCOLOR=GREEN\n"},
    {7, "@PJL SET QDUALEXTRACTCOLOR=BLUE\n"},
    {kOtherExtractColor, "@PJL SET QDUALEXTRACTCOLOR=OTHER\n"},
};

constexpr Mapping<int, std::string_view> kPartColors[] = {
    {0, "CYAN"}, {1, "MAGENTA"}, {2, "YELLOW"}, {3, "RED"}, {4, "GREEN"}, {5, "BLUE"}, {6, "BLACK"}};

struct Preset {
    int number;
    std::string_view name;
    std::string_view newName;
};
constexpr int kChinaRedPreset = 15;
constexpr Preset kPresets[] = {
    {0, "AUTO1 \r\n", "PRNSET \r\n"},   {1, "AUTO2 \r\n", "DGRAPH \r\n"},
    {2, "AUTO3 \r\n", "DPHOTO \r\n"},   {3, "AUTO4 \r\n", "VIVID \r\n"},
    {10, "PHOTO \r\n", "DTP \r\n"},     {11, "TEXT \r\n", "LART \r\n"},
    {12, "GRAPH \r\n", "GRAPH \r\n"},   {13, "AUTO1 \r\n", "CUSTOM \r\n"},
    {14, "AUTO1 \r\n", "PANTONE \r\n"}, {kChinaRedPreset, "AUTO1 \r\n", "CHINARED \r\n"},
    {20, "PNT \r\n", "PNT \r\n"},       {21, "ICCMATCH \r\n", "ICCMATCH \r\n"},
};

void WriteColorMode(CHostPrint& host, std::string_view mode, std::string_view dual) {
    WritePjl(host, "@PJL SET QCOLORMODE=", mode, "@PJL SET QDUALCOLORMODE=", dual);
}

void WritePart(CHostPrint& host, std::string_view format, int color) {
    if (const auto name = Lookup(kPartColors, color)) WritePjl(host, Format(format, *name));
}

void SendExtraction(CHostPrint& host, const DmPrivate& priv) {
    CPDLInit::SendPJL_SETQDUALEXTRACT(host, kVivid);
    if (priv.wDualExtractMode == 0) {
        CPDLInit::SendPJL_SETQDUALEXTRACT(host, kOtherExtractColor);
    } else {
        for (int color = 0; color < std::ssize(priv.bDualExtractColor); ++color) {
            if (priv.bDualExtractColor[color] != 0)
                CPDLInit::SendPJL_SETQDUALEXTRACT(host, kFirstExtractColor + color);
        }
    }
    CPDLInit::SendPJL_SETQDUALEXTRACT(host, kExtractedPart);
    CPDLInit::SendPJL_SETQDUALEXTRACT(host, kNonExtractedPart);
}

// One model picks the two colours out of the page; the others print black and one plane.
void SendDualColor(CHostPrint& host, const JobRecords& records) {
    const MdBase& model = records.model;
    WriteColorMode(host, "COLOR \r\n", "ON \r\n");
    if (model.Series() != 3 || model.wModelId != 89) {
        WritePjl(host, "@PJL SET QDUALCOLORPLANE=", Format("%d \r\n", records.priv.dwDualColorPlane));
    } else if (model.IsColorModel() && model.dwModelCaps1.regional && model.dwModelCaps6.dualExtraction) {
        SendExtraction(host, records.priv);
    }
}

}  // namespace

void CPDLInit::SendPJL_SETQCOLORMODE(CHostPrint& host) const {
    const auto records = RecordsOf(host);
    if (!records) return;
    const bool inPjl = records->model.TakesColorInPjl();
    if (inPjl) ApplyMonochromeRule(*records);
    if (m_nPdlType != PdlType::kPcl && m_nPdlType != PdlType::kPclXl) return;

    const unsigned mode = records->priv.wColorMode.mode;
    const JobOption& job = records->job;
    if (mode == kColorModeDual) {
        if (inPjl) SendDualColor(host, *records);
    } else if (job.dwJobOpt0.forceMono ||
               (records->priv.PrintsMonochrome() && (inPjl || job.dwJobOpt1.restrictColor))) {
        WriteColorMode(host, "MONO \r\n", "OFF \r\n");
    } else if (inPjl && mode < kColorModeDual) {
        WriteColorMode(host, "COLOR \r\n", "OFF \r\n");
    }
}

void CPDLInit::SendPJL_SETQDUALEXTRACT(CHostPrint& host, int code) {
    const auto records = RecordsOf(host);
    if (!records) return;
    const DmPrivate& priv = records->priv;
    if (code == kVivid) {
        const bool vivid =
            records->model.IsColorModel() && priv.wColorMode.mode == kColorModeDual && priv.bDualVivid != 0;
        WritePjl(host, "@PJL SET QDUALCOLORVIVID=", vivid ? "ON \r\n" : "OFF \r\n");
    } else if (code == kExtractedPart) {
        WritePart(host, "@PJL SET QDUALEXTRACTPART=%s\n", priv.wDualExtractPart);
    } else if (code == kNonExtractedPart) {
        WritePart(host, "@PJL SET QDUALNONEXTRACTPART=%s\n", priv.wDualNonExtractPart);
    } else if (const auto line = Lookup(kExtractColorLines, code)) {
        WritePjl(host, *line);
    }
}

void CPDLInit::SendPJL_SETQGLOSS(CHostPrint& host) {
    if (const DmPrivate* priv = PrivateOf(host))
        WritePjl(host, "@PJL SET QGLOSS=", priv->wColorOpt.gloss ? "HIGH \r\n" : "LOW \r\n");
}

void CPDLInit::SendPJL_SETQCOLORPRODUCT(CHostPrint& host) {
    const auto records = RecordsOf(host);
    const Preset* preset = records ? FindRow(kPresets, &Preset::number, records->priv.wColorPreset) : nullptr;
    if (!records || !preset) return;
    const bool newName = records->model.dwModelCaps5.newPresetNames &&
                         (preset->number != kChinaRedPreset || records->priv.bChinaRed != 0);
    WritePjl(host, "@PJL SET QCOLORPRODUCT=", newName ? preset->newName : preset->name);
}

}  // namespace pcl5c
