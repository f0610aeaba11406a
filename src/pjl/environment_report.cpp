// The report that tells the printer in what environment a job was made. The host supplies every value.
#include "base/numbers.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/outside_text.h"

namespace pcl5c {
namespace {

std::string YesNo(uint32_t value) { return value != 0 ? "YES" : "NO"; }
std::string OnOff(uint32_t value) { return value != 0 ? "ON" : "OFF"; }
std::string Number(int32_t value) { return Format("%d", value); }
std::string Percent(int32_t value) { return Format("%d%%", value); }
std::string Gutter(float fraction) { return Percent(TruncateToInt32(fraction * 100)); }

}  // namespace

void CPDLInit::SendPJL_EnvironmentInfo(CHostPrint& host) const {
    const SysInfo* info = AskSettings(host, &CHostSettings::GetSysInfo);
    if (!info) return;
    const auto text = [&](const auto& field) { return SafeCode(CopyString(FieldText(field))); };

    const std::pair<std::string_view, std::string> lines[] = {
        {"OSVERSION", text(info->wszOsVersion)},
        {"SERVICEPACKS", text(info->wszServicePacks)},
        {"REGIONALSETTING", text(info->wszRegionalSetting)},
        {"DRIVERVERSION", text(info->wszDriverVersion)},
        {"PRINTERMODEL", text(info->wszPrinterModel)},
        {"SERVER", YesNo(info->bServer)},
        {"WORKSTATION", YesNo(info->bWorkstation)},
        {"TOTALPHYSICALMEMORY", text(info->wszTotalPhysicalMemory)},
        {"AVAILPHYSICALMEMORY", text(info->wszAvailPhysicalMemory)},
        {"IEVERSION", text(info->wszIeVersion)},
        {"USERMODEDRIVER", YesNo(info->bUserModeDriver)},
        {"KERNELMODEDRIVER", YesNo(info->bKernelModeDriver)},
        {"PRINTINGPORT", text(info->wszPrintingPort)},
        {"PDLSELECTION", text(info->wszPdlSelection)},
        {"GDIMODE", OnOff(info->bGdiMode)},
        {"PAGESIZE", text(info->wszPageSize)},
        {"PRINTSIZE", text(info->wszPrintSize)},
        {"PAGEORIENTATION", text(info->wszPageOrientation)},
        {"PAGEROTATED", OnOff(info->bPageRotated)},
        {"PAGESPERSHEET", Number(info->wNUp)},
        {"SCALING", Percent(info->wScaling)},
        {"DUPLEX", OnOff(info->bDuplex)},
        {"BOOKLETMODE", OnOff(info->bBookletMode)},
        {"GUTTERWIDTH_LE", Gutter(info->fGutterWidthLE)},
        {"GUTTERWIDTH_SE", Gutter(info->fGutterWidthSE)},
        {"REDUCEIMAGETOFIT", OnOff(info->bReduceImageToFit)},
        {"DOWNLOADTTFBITMAP", OnOff(info->bDownloadTtfBitmap)},
        {"DOWNLOADTTFOUTLINE", OnOff(info->bDownloadTtfOutline)},
        {"DISABLEDEVICEFONT", OnOff(info->bDisableDeviceFont)},
        {"PRINTTEXTASBLACK", OnOff(info->bPrintTextAsBlack)},
        {"MIRRORPRINTING", OnOff(info->bMirrorPrinting)},
        {"OUTPUTCOPIES", Number(info->wOutputCopies)},
        {"COLLATE", OnOff(info->bCollate)},
        {"REVERSEORDER", OnOff(info->bReverseOrder)},
        {"WATERMARK", OnOff(info->bWatermark)},
        {"PROLOGEPILOG", OnOff(info->bPrologEpilog)},
    };
    // Unlike most lines of the header, these end without a carriage return.
    for (const auto& [variable, value] : lines) WritePjl(host, "@PJL SET ", variable, "=", value, "\n");
}

}  // namespace pcl5c
