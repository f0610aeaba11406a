// The list items and the small records that CHostSettings and CHostPrint lend.
#pragma once

#include <cstdint>

#include "host/abi.h"
#include "platform/clock.h"

namespace pcl5c {

struct FormInfo {
    uint8_t host0[0xc];
    uint16_t wNameId;
    uint8_t hostE[0x2];
    uint16_t wFormPaperCode;
    uint8_t host12[0xe];
    uint16_t wExtent[2];  // x and y in 1/600 inch
    uint8_t host24[0x4];
    uint16_t wExtentLandscape[2];
};
HOST_OFFSET(FormInfo, wNameId, 0xc);
HOST_OFFSET(FormInfo, wFormPaperCode, 0x10);
HOST_OFFSET(FormInfo, wExtent, 0x20);
HOST_OFFSET(FormInfo, wExtentLandscape, 0x28);

struct OutputInfo {
    uint8_t host0[0xe];
    uint16_t wOutputCode;  // output bin or finisher; 0: none
    uint8_t host10[0x4];
    uint8_t bOutputAltFlag;  // the output device sorts

    // Provisional: the host has not fixed the offsets of the fields below.
    uint16_t wOutputTray;
};
HOST_OFFSET(OutputInfo, wOutputCode, 0xe);
HOST_OFFSET(OutputInfo, bOutputAltFlag, 0x14);

struct PaperItem {
    uint8_t host0[0x10];
    uint16_t wPaperCode;
    uint8_t host12[0x6];
    uint16_t wPaperWidth;  // 0.1 mm
    uint16_t wPaperHeight;
    uint8_t host1C[0x1c];
    uint8_t bPaperFlags;  // may be stapled in a mixed feed

    // Provisional: the host has not fixed the offsets of the fields below.
    uint8_t bStaplable;
    uint16_t wPaperClass;
};
HOST_OFFSET(PaperItem, wPaperCode, 0x10);
HOST_OFFSET(PaperItem, wPaperWidth, 0x18);
HOST_OFFSET(PaperItem, wPaperHeight, 0x1a);
HOST_OFFSET(PaperItem, bPaperFlags, 0x38);

struct OutputBinItem {
    uint8_t host0[0xe];
    uint16_t wBinCode;
};
HOST_OFFSET(OutputBinItem, wBinCode, 0xe);

struct SourceItem {
    // Provisional: the host has not fixed the offsets of the fields below.
    uint16_t wSourceCode;
};

// Names the model's device-font metric file. On regional models the names lie at byte offsets from the start
// of the item: bNameOffset, and the byte at kAltNameOffsetAt for the alternative name.
struct FdfItem {
    uint8_t host0[0x10];
    uint8_t bNameOffset;
    uint8_t host11[0x3];
    char16_t wszFdfName[260];

    static constexpr size_t kAltNameOffsetAt = 0x16;
};
HOST_OFFSET(FdfItem, bNameOffset, 0x10);
HOST_OFFSET(FdfItem, wszFdfName, 0x14);

struct WatermarkInfo {
    uint8_t host0[0x14];
    uint32_t dwWatermarkOn;
};
HOST_OFFSET(WatermarkInfo, dwWatermarkOn, 0x14);

struct LineInfo {
    uint8_t host0[0xe];
    uint16_t wWidthLimit;
};
HOST_OFFSET(LineInfo, wWidthLimit, 0xe);

struct OptionWord {
    uint16_t host0 : 15;
    uint16_t present : 1;  // bit 15
};
static_assert(sizeof(OptionWord) == 2);

struct OptionTable {
    uint8_t host0[0xe];
    OptionWord aOptions[35];
};
HOST_OFFSET(OptionTable, aOptions, 0xe);

struct PageFlags {
    uint32_t endSheet : 1;  // bit 0
    uint32_t newSheet : 1;  // bit 1
    uint32_t host2 : 2;
    uint32_t orientationSelector : 4;  // bits 4-7
    uint32_t host8 : 24;
};
static_assert(sizeof(PageFlags) == 4);

struct PageState {
    PageFlags dwPageFlags;
    uint16_t wSheetCount;  // of a saddle-stitched set
};
HOST_OFFSET(PageState, dwPageFlags, 0x0);
HOST_OFFSET(PageState, wSheetCount, 0x4);

struct ScaleFlags {
    uint32_t scaled : 1;  // bit 0
    uint32_t host1 : 1;
    uint32_t rotated : 1;  // bit 2
    uint32_t host3 : 29;
};
static_assert(sizeof(ScaleFlags) == 4);

struct ScaleInfo {
    ScaleFlags dwScaleFlags;
    float fScale;
};
HOST_OFFSET(ScaleInfo, dwScaleFlags, 0x0);
HOST_OFFSET(ScaleInfo, fScale, 0x4);

struct JobTimeInfo {
    uint8_t host0[0x30];
    platform::SystemTime stSubmitted;  // UTC
};
HOST_OFFSET(JobTimeInfo, stSubmitted, 0x30);

struct FeatureSetRecord {
    uint8_t host0[0x4];
    char szModuleName[156];
};
HOST_OFFSET(FeatureSetRecord, szModuleName, 0x4);
static_assert(sizeof(FeatureSetRecord) == 160);

// The environment of the job, for the report in the PJL header.
struct SysInfo {
    // Provisional: the host has not fixed the offsets of the fields below.
    char16_t wszOsVersion[260];
    char16_t wszServicePacks[260];
    char16_t wszRegionalSetting[260];
    char16_t wszDriverVersion[260];
    char16_t wszPrinterModel[260];
    uint32_t bServer;
    uint32_t bWorkstation;
    char16_t wszTotalPhysicalMemory[260];
    char16_t wszAvailPhysicalMemory[260];
    char16_t wszIeVersion[260];
    uint32_t bUserModeDriver;
    uint32_t bKernelModeDriver;
    char16_t wszPrintingPort[260];
    char16_t wszPdlSelection[260];
    uint32_t bGdiMode;
    char16_t wszPageSize[260];
    char16_t wszPrintSize[260];
    char16_t wszPageOrientation[260];
    uint32_t bPageRotated;
    uint16_t wNUp;
    uint16_t wScaling;
    uint32_t bDuplex;
    uint32_t bBookletMode;
    float fGutterWidthLE;
    float fGutterWidthSE;
    uint32_t bReduceImageToFit;
    uint32_t bDownloadTtfOutline;
    uint32_t bDownloadTtfBitmap;
    uint32_t bDisableDeviceFont;
    uint32_t bPrintTextAsBlack;
    uint32_t bMirrorPrinting;
    uint16_t wOutputCopies;
    uint32_t bCollate;
    uint32_t bReverseOrder;
    uint32_t bWatermark;
    uint32_t bPrologEpilog;
};

}  // namespace pcl5c
