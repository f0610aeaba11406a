// The user's choices for one job, lent by CHostSettings::GetDmPrivate. The module writes only the duplex
// bits, the colour mode and the mailbox selection.
#pragma once

#include <cstdint>

#include "host/abi.h"
#include "host/private_settings_words.h"

namespace pcl5c {

struct DmPrivate {
    uint8_t host0[0x10];
    JobFlags dwJobFlags;
    uint8_t host14[0x2c];
    DuplexWord wDuplex;
    BindingWord wBinding;
    BookletWord wBooklet;
    uint8_t host46[0x2e];
    CoverSheetWord dwCoverSheet;
    uint8_t host78[0x2];
    SourceWord wCoverSource;
    uint8_t host7C[0x4];
    Switch32 dwPageInsert;
    uint8_t host84[0xe];
    SourceWord wInsertSource;
    Switch32 dwInterleaveSheet;
    Switch16 wInterleaveFlags;
    SourceWord wInterleaveSource;
    Switch32 dwCustomJobName;
    char szCustomJobName[80];
    StorageWord dwStorage;
    uint8_t hostF4[0x8];
    ModeSwitch dwJobSeparation;
    uint8_t host100[0x78];
    uint16_t wOutputPaperIndex;
    uint8_t host17A[0x2];
    ZoomWord dwZoom;
    uint8_t host180[0x12];
    MailboxWord wMailbox;
    uint16_t wOutputBinIndex;
    uint8_t host196[0x2];
    ColorModeWord wColorMode;
    uint8_t host19A[0x12];
    ColorOptions wColorOpt;
    StapleWord wStaple;
    PunchWord wPunch;
    uint8_t host1B2[0x2];
    uint16_t wCopies;
    uint8_t host1B6[0x6];
    uint32_t dwMailboxMask[8];  // bit n: virtual mailbox record n is selected
    uint8_t host1DC[0x4];
    SeparationOptions dwSeparationOpt;
    uint8_t host1E4[0x2];
    int16_t sBrightness;
    int16_t sContrast;
    uint8_t host1EA[0xa];
    uint16_t wPagesPerSheet;
    uint8_t host1F6[0x2];
    LayoutFlags dwLayoutFlags;
    uint8_t host1FC[0x2c];
    ColorAdjustKind dwColorAdjustKind;
    uint8_t host22C[0x2c];
    int32_t nImageFilter;  // -3 to -1 smooth, 1 to 3 sharpen
    uint8_t host25C[0xc];
    ColorAdjustBlock stVectorAdjust;
    ColorAdjustBlock stRasterAdjust;
    ColorAdjustBlock stTextAdjust;  // also the one set of models without per-object adjustment
    uint8_t host31C[0x10];
    uint32_t dwColorAdjustOn;
    uint8_t host330[0x20];
    HalftoneWord wHalftone;
    uint8_t host352[0x1a];
    uint16_t wProfileCode;
    uint8_t host36E[0x3b];
    char szJobNameOverride[80];
    uint8_t host3F9[0x7];
    double dClampTextStart;  // not 0: soft-font text never starts left of the page
    uint8_t host408[0x422];
    Switch16 wDisableAppName;
    uint8_t host82C[0x2];
    FeedEdgeWord wFeedEdge;
    MixedBindWord wMixedBind;
    uint8_t host832[0x20];
    uint8_t bNoJobNameStamp;
    uint8_t host853[0x59];
    uint8_t bForcePortrait;
    uint8_t host8AD[0x1];
    Switch16 wTextClipTest;
    uint8_t host8B0[0x310];
    PaperFlags dwPaperFlags;
    uint8_t hostBC4[0x280];
    uint8_t bCarbonCopy;
    uint8_t hostE45[0x3];
    CarbonCopyEntry aCarbonCopies[16];
    uint16_t wCarbonCopyCopies;
    uint8_t hostF0A[0x6a2];
    char szCustomJobNameAlt[260];
    uint8_t host16B0[0xc];
    uint16_t wEnvSizeX;
    uint16_t wEnvSizeY;
    uint8_t host16C0[0xe];
    SourceWord wCoverSourceAlt;
    FinishOptions dwFinishOpt;
    uint8_t bPageForegroundBlack;
    uint8_t host16D5[0x2];
    uint8_t bRegistrationShift;
    uint8_t host16D8[0x48];
    MonoAdjustBlock stMonoText;
    MonoAdjustBlock stMonoRaster;
    MonoAdjustBlock stMonoVector;
    MonoAdjustBlock stMonoCommon;
    uint32_t dwMonoPerObject;

    // Provisional: the host has not fixed the offsets of the fields below.
    Switch32 dwStatusSend;
    Switch32 dwStatusLock;
    uint32_t dwStatusPort;
    ModeSwitch dwJobProcess;
    int32_t nBalanceF[4];  // each range: cyan, magenta, yellow, black
    int32_t nBalanceH1[4];
    int32_t nBalanceH2[4];
    int32_t nBalanceL[4];
    Switch32 dwBitDepthOpt;  // on: two-bit output
    uint32_t dwQualityMode;
    FoldOptions dwFoldOpt;
    TandemWord dwTandem;
    CoverMode dwCoverMode;
    BookletCover dwBookletCover;
    InsertMode dwInsertMode;
    InsertSheets dwInsertSheets2;
    InsertSheets dwInsertSheets3;
    InsertSheets dwInsertSheets4;
    InsertCopy dwInsertCopy;
    int32_t dwDualColorPlane;
    uint32_t dwColorPerObject;
    uint32_t dwMonoAdjustExtra;
    ProfileOptions dwProfileOpt;
    Switch32 dwRgbProfileOn;
    int32_t nCustomChroma[6];  // thousandths
    int32_t nCustomGamma;      // tenths
    uint32_t dwCustomWidth;
    uint32_t dwCustomHeight;
    CustomUnit dwCustomUnit;
    uint32_t dwOutCustomWidth;
    uint32_t dwOutCustomHeight;
    CustomUnit dwOutCustomUnit;
    uint16_t wColorPreset;
    uint16_t wColorOpt2;
    uint16_t wCoverTray;
    uint16_t wInsertPages[50];
    StoredCodeFlags wJobStorageCodeFlags;
    PrivateCodeFlags wPrivatePrintCodeFlags;
    uint16_t wUserBoxMode;
    uint16_t wUserBoxNumber;
    uint16_t wDualExtractMode;
    uint16_t wDualExtractPart;
    uint16_t wDualNonExtractPart;
    uint16_t wTrapping;
    uint16_t wMoirePrevention;
    uint16_t wSuperResolution;
    SpoolPrintWord wSpoolPrint;
    RgbProfileWord wRgbProfile;
    CustomProfileWord wCustomProfile;
    StapleCountWord wStapleCountEx;
    char16_t wszPmUserId[260];
    uint8_t abPmPassword[130];  // enciphered
    char szStatusAddr[16];
    char szPanelMessage[33];
    char szStatusJobName[128];
    char szStorageBoxName[64];
    char szJobProcessBox[64];
    char szUserBoxPassword[20];
    uint8_t bDualExtractColor[6];  // cyan, magenta, yellow, red, green, blue
    uint8_t bDualVivid;
    uint8_t bColorModeLocked;
    uint8_t bQuietMode;
    uint8_t bChinaRed;
    uint8_t bMonoAdjust;
    uint8_t bHalfSpeed;
    uint8_t bBarcodeWidthAdj;
    uint8_t bRet;
    uint8_t bMailboxSelected;

    bool IsStapling() const { return wStaple.available && wStaple.on; }
    bool IsPunching() const { return wPunch.available && wPunch.on; }
    bool AsksForFinishing() const { return wStaple.on || wPunch.on; }
    bool HasExtraSheets() const { return dwCoverSheet.on || dwPageInsert.on || dwInterleaveSheet.on; }
    bool PrintsMonochrome() const {
        return wColorMode.mode == kColorModeMono || (wColorMode.mode == kColorModeByOption && wColorOpt.mono);
    }
};
HOST_OFFSET(DmPrivate, dwJobFlags, 0x10);
HOST_OFFSET(DmPrivate, wDuplex, 0x40);
HOST_OFFSET(DmPrivate, wBinding, 0x42);
HOST_OFFSET(DmPrivate, wBooklet, 0x44);
HOST_OFFSET(DmPrivate, dwCoverSheet, 0x74);
HOST_OFFSET(DmPrivate, wCoverSource, 0x7a);
HOST_OFFSET(DmPrivate, dwPageInsert, 0x80);
HOST_OFFSET(DmPrivate, wInsertSource, 0x92);
HOST_OFFSET(DmPrivate, dwInterleaveSheet, 0x94);
HOST_OFFSET(DmPrivate, wInterleaveFlags, 0x98);
HOST_OFFSET(DmPrivate, wInterleaveSource, 0x9a);
HOST_OFFSET(DmPrivate, dwCustomJobName, 0x9c);
HOST_OFFSET(DmPrivate, szCustomJobName, 0xa0);
HOST_OFFSET(DmPrivate, dwStorage, 0xf0);
HOST_OFFSET(DmPrivate, dwJobSeparation, 0xfc);
HOST_OFFSET(DmPrivate, wOutputPaperIndex, 0x178);
HOST_OFFSET(DmPrivate, dwZoom, 0x17c);
HOST_OFFSET(DmPrivate, wMailbox, 0x192);
HOST_OFFSET(DmPrivate, wOutputBinIndex, 0x194);
HOST_OFFSET(DmPrivate, wColorMode, 0x198);
HOST_OFFSET(DmPrivate, wColorOpt, 0x1ac);
HOST_OFFSET(DmPrivate, wStaple, 0x1ae);
HOST_OFFSET(DmPrivate, wPunch, 0x1b0);
HOST_OFFSET(DmPrivate, wCopies, 0x1b4);
HOST_OFFSET(DmPrivate, dwMailboxMask, 0x1bc);
HOST_OFFSET(DmPrivate, dwSeparationOpt, 0x1e0);
HOST_OFFSET(DmPrivate, sBrightness, 0x1e6);
HOST_OFFSET(DmPrivate, sContrast, 0x1e8);
HOST_OFFSET(DmPrivate, wPagesPerSheet, 0x1f4);
HOST_OFFSET(DmPrivate, dwLayoutFlags, 0x1f8);
HOST_OFFSET(DmPrivate, dwColorAdjustKind, 0x228);
HOST_OFFSET(DmPrivate, nImageFilter, 0x258);
HOST_OFFSET(DmPrivate, stVectorAdjust, 0x268);
HOST_OFFSET(DmPrivate, stRasterAdjust, 0x2a4);
HOST_OFFSET(DmPrivate, stTextAdjust, 0x2e0);
HOST_OFFSET(DmPrivate, dwColorAdjustOn, 0x32c);
HOST_OFFSET(DmPrivate, wHalftone, 0x350);
HOST_OFFSET(DmPrivate, wProfileCode, 0x36c);
HOST_OFFSET(DmPrivate, szJobNameOverride, 0x3a9);
HOST_OFFSET(DmPrivate, dClampTextStart, 0x400);
HOST_OFFSET(DmPrivate, wDisableAppName, 0x82a);
HOST_OFFSET(DmPrivate, wFeedEdge, 0x82e);
HOST_OFFSET(DmPrivate, wMixedBind, 0x830);
HOST_OFFSET(DmPrivate, bNoJobNameStamp, 0x852);
HOST_OFFSET(DmPrivate, bForcePortrait, 0x8ac);
HOST_OFFSET(DmPrivate, wTextClipTest, 0x8ae);
HOST_OFFSET(DmPrivate, dwPaperFlags, 0xbc0);
HOST_OFFSET(DmPrivate, bCarbonCopy, 0xe44);
HOST_OFFSET(DmPrivate, aCarbonCopies, 0xe48);
HOST_OFFSET(DmPrivate, wCarbonCopyCopies, 0xf08);
HOST_OFFSET(DmPrivate, szCustomJobNameAlt, 0x15ac);
HOST_OFFSET(DmPrivate, wEnvSizeX, 0x16bc);
HOST_OFFSET(DmPrivate, wEnvSizeY, 0x16be);
HOST_OFFSET(DmPrivate, wCoverSourceAlt, 0x16ce);
HOST_OFFSET(DmPrivate, dwFinishOpt, 0x16d0);
HOST_OFFSET(DmPrivate, bPageForegroundBlack, 0x16d4);
HOST_OFFSET(DmPrivate, bRegistrationShift, 0x16d7);
HOST_OFFSET(DmPrivate, stMonoText, 0x1720);
HOST_OFFSET(DmPrivate, stMonoRaster, 0x1730);
HOST_OFFSET(DmPrivate, stMonoVector, 0x1740);
HOST_OFFSET(DmPrivate, stMonoCommon, 0x1750);
HOST_OFFSET(DmPrivate, dwMonoPerObject, 0x1760);

}  // namespace pcl5c
