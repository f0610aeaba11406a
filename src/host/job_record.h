// The installed options and the administrator's settings for a job, lent by CHostSettings::GetJobOption.
// Only the dialogs and the control set write it.
#pragma once

#include <cstdint>

#include "host/abi.h"

namespace pcl5c {

struct JobOptions0 {
    uint32_t duplexerFitted : 1;  // bit 0
    uint32_t holdsJobs : 1;       // bit 1
    uint32_t spoolsJobs : 1;      // bit 2
    uint32_t host3 : 4;
    uint32_t tandem : 1;       // bit 7
    uint32_t remapSource : 1;  // bit 8
    uint32_t host9 : 1;
    uint32_t forceMono : 1;  // bit 10
    uint32_t host11 : 1;
    uint32_t deviceCollates : 1;  // bit 12: dwJobFlags decides collation, not the devmode
    uint32_t host13 : 8;
    uint32_t storesJobs : 1;  // bit 21
    uint32_t host22 : 10;
};
static_assert(sizeof(JobOptions0) == 4);

struct JobOptions1 {
    uint32_t host0 : 2;
    uint32_t accounting : 1;    // bit 2
    uint32_t readyMessage : 1;  // bit 3
    uint32_t host4 : 2;
    uint32_t countColorPages : 1;  // bit 6
    uint32_t restrictColor : 1;    // bit 7
    uint32_t copiesSource : 2;     // bits 8-9
    uint32_t host10 : 11;
    uint32_t applicationComment : 1;  // bit 21
    uint32_t host22 : 10;
};
static_assert(sizeof(JobOptions1) == 4);

struct JobOptions2 {
    uint32_t rawImages : 1;  // bit 0: no image filter and no reset at the page end
    uint32_t host1 : 31;
};
static_assert(sizeof(JobOptions2) == 4);

struct JobOptions3 {
    uint32_t host0 : 2;
    uint32_t omitAutoMedia : 1;  // bit 2
    uint32_t host3 : 29;
};
static_assert(sizeof(JobOptions3) == 4);

struct JobOptions4 {
    uint16_t host0 : 2;
    uint16_t adjustmentExclusion : 1;  // bit 2
    uint16_t host3 : 13;
};
static_assert(sizeof(JobOptions4) == 2);

struct StampTextWord {
    uint16_t on : 1;  // bit 0
    uint16_t host1 : 15;
};
static_assert(sizeof(StampTextWord) == 2);

struct LargePaperFlip {
    uint32_t on : 1;  // bit 0
    uint32_t host1 : 31;
};
static_assert(sizeof(LargePaperFlip) == 4);

struct TextOptions16 {
    uint16_t host0 : 3;
    uint16_t textAsBlack : 1;  // bit 3
    uint16_t host4 : 12;
};
static_assert(sizeof(TextOptions16) == 2);

struct TextOptions32 {
    uint32_t host0 : 1;
    uint32_t textAsBlack : 1;  // bit 1
    uint32_t host2 : 30;
};
static_assert(sizeof(TextOptions32) == 4);

struct JobOption {
    uint8_t host0[0x8];
    JobOptions0 dwJobOpt0;
    uint16_t wPunchKind;
    uint8_t hostE[0x2];
    JobOptions1 dwJobOpt1;
    uint8_t host14[0x2];
    char szAccountId[26];
    JobOptions2 dwJobOpt2;
    uint8_t host34[0x28];
    uint32_t dwVariantFlags;
    uint8_t host60[0x61];
    uint8_t bVariantCode;
    uint8_t hostC2[0x28];
    uint16_t wUnitSystem;  // 0: inch paper names
    uint8_t hostEC[0x10];
    uint8_t bLanguageOverride;
    uint8_t hostFD[0x3];
    uint32_t dwLanguage;
    uint8_t host104[0x9c];
    StampTextWord wJobStampText;
    uint8_t host1A2[0x25a];
    uint8_t bUserLogin;
    uint8_t bLoginPlainA;
    uint8_t bLoginPlainB;
    uint8_t host3FF[0x711];
    uint8_t bPmClient;
    uint8_t bPmLogin;
    uint8_t hostB12[0x306];
    char16_t wszPmValueA[261];
    char16_t wszPmValueB[27];
    uint8_t bFinishNotice;
    uint8_t bNoticeAddressFromUser;
    uint8_t bNoticeAddressClear;
    uint8_t host105B[0x1];
    char16_t wszNoticeAddress[132];
    uint8_t bReportPageTotals;
    uint8_t host1165[0x214];
    uint8_t bSuspendJob;
    char szUserName[260];
    uint8_t host147E[0x104];
    char16_t wszNoticeAddressLong[257];
    LargePaperFlip dwLargePaperFlip;
    uint8_t bLoginUserName;
    uint8_t host1789[0x1];
    char16_t wszLoginUserName[322];
    char szJobStampText[32];

    // Provisional: the host has not fixed the offsets of the fields below.
    uint32_t dwPmJobCredentials;
    JobOptions3 dwJobOpt3;
    TextOptions32 dwTextOpt;
    TextOptions16 wTextOpt;
    JobOptions4 wJobOpt4;
    uint16_t wRdyMsgKind;
    char szUserNameAlt[260];
    char szLoginIdA[260];
    char szLoginPasswordA[260];
    char szLoginIdB[260];
    char szLoginPasswordB[260];
    char szLoginIdC[260];
    uint8_t bStoredAccountId;
    uint8_t bPmSiteServer;
    uint8_t bPunchMainOnPaper;

    // The device has somewhere to keep a whole job.
    bool KeepsJobs() const { return HoldsOrSpools() || dwJobOpt0.storesJobs; }
    bool HoldsOrSpools() const { return dwJobOpt0.holdsJobs || dwJobOpt0.spoolsJobs; }
    bool CopiesFromDevmode() const { return dwJobOpt1.copiesSource == 2; }
    bool UsesPrintManagement() const { return bPmClient != 0 && bPmLogin != 0; }
};
HOST_OFFSET(JobOption, dwJobOpt0, 0x8);
HOST_OFFSET(JobOption, wPunchKind, 0xc);
HOST_OFFSET(JobOption, dwJobOpt1, 0x10);
HOST_OFFSET(JobOption, szAccountId, 0x16);
HOST_OFFSET(JobOption, dwJobOpt2, 0x30);
HOST_OFFSET(JobOption, dwVariantFlags, 0x5c);
HOST_OFFSET(JobOption, bVariantCode, 0xc1);
HOST_OFFSET(JobOption, wUnitSystem, 0xea);
HOST_OFFSET(JobOption, bLanguageOverride, 0xfc);
HOST_OFFSET(JobOption, dwLanguage, 0x100);
HOST_OFFSET(JobOption, wJobStampText, 0x1a0);
HOST_OFFSET(JobOption, bUserLogin, 0x3fc);
HOST_OFFSET(JobOption, bLoginPlainA, 0x3fd);
HOST_OFFSET(JobOption, bLoginPlainB, 0x3fe);
HOST_OFFSET(JobOption, bPmClient, 0xb10);
HOST_OFFSET(JobOption, bPmLogin, 0xb11);
HOST_OFFSET(JobOption, wszPmValueA, 0xe18);
HOST_OFFSET(JobOption, wszPmValueB, 0x1022);
HOST_OFFSET(JobOption, bFinishNotice, 0x1058);
HOST_OFFSET(JobOption, bNoticeAddressFromUser, 0x1059);
HOST_OFFSET(JobOption, bNoticeAddressClear, 0x105a);
HOST_OFFSET(JobOption, wszNoticeAddress, 0x105c);
HOST_OFFSET(JobOption, bReportPageTotals, 0x1164);
HOST_OFFSET(JobOption, bSuspendJob, 0x1379);
HOST_OFFSET(JobOption, szUserName, 0x137a);
HOST_OFFSET(JobOption, wszNoticeAddressLong, 0x1582);
HOST_OFFSET(JobOption, dwLargePaperFlip, 0x1784);
HOST_OFFSET(JobOption, bLoginUserName, 0x1788);
HOST_OFFSET(JobOption, wszLoginUserName, 0x178a);
HOST_OFFSET(JobOption, szJobStampText, 0x1a0e);

}  // namespace pcl5c
