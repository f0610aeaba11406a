// What the printer model can do, lent by CHostSettings::GetMdBase. Where a bit's meaning is the host's own,
// it is named for what it does in this module.
#pragma once

#include <cstdint>

#include "host/abi.h"

namespace pcl5c {

// The capability words lie on two-byte boundaries.
#pragma pack(push, 2)

struct ModelCaps0 {
    uint32_t color : 1;  // bit 0
    uint32_t host1 : 6;
    uint32_t copiesToAnyBin : 1;    // bit 7
    uint32_t optionalDuplexer : 1;  // bit 8
    uint32_t host9 : 3;
    uint32_t accounting : 1;       // bit 12
    uint32_t booklet : 1;          // bit 13
    uint32_t noFinisherForms : 1;  // bit 14
    uint32_t host15 : 1;
    uint32_t builtInDuplexer : 1;  // bit 16
    uint32_t streamCopies : 1;     // bit 17
    uint32_t noGroupSort : 1;      // bit 18: also makes copies in the stream
    uint32_t host19 : 5;
    uint32_t noTimeout : 1;  // bit 24
    uint32_t host25 : 1;
    uint32_t tandem : 1;  // bit 26
    uint32_t host27 : 5;
};
static_assert(sizeof(ModelCaps0) == 4);

struct ModelCaps1 {
    uint32_t host0 : 5;
    uint32_t series : 4;  // bits 5-8
    uint32_t number : 4;  // bits 9-12
    uint32_t host13 : 4;
    uint32_t plainTrayNumbers : 1;  // bit 17
    uint32_t host18 : 1;
    uint32_t takesA3 : 1;   // bit 19
    uint32_t regional : 1;  // bit 20: resets paper and SCRIVEL, alternative font file
    uint32_t host21 : 5;
    uint32_t colorClass : 4;  // bits 26-29
    uint32_t host30 : 2;
};
static_assert(sizeof(ModelCaps1) == 4);

struct ModelCaps2 {
    uint32_t contextHelp : 1;  // bit 0
    uint32_t host1 : 6;
    uint32_t bookletWithoutCommand : 1;  // bit 7
    uint32_t host8 : 9;
    uint32_t cassetteSources : 1;    // bit 17
    uint32_t deviceCopies : 1;       // bit 18
    uint32_t customSizeCommand : 1;  // bit 19
    uint32_t host20 : 5;
    uint32_t storesSpooledJobs : 1;  // bit 25
    uint32_t quotedAccountCode : 1;  // bit 26
    uint32_t host27 : 3;
    uint32_t numberInModelId : 1;  // bit 30
    uint32_t host31 : 1;
};
static_assert(sizeof(ModelCaps2) == 4);

struct ModelCaps3 {
    uint32_t host0 : 3;
    uint32_t onlyLetterA4LongEdge : 1;  // bit 3
    uint32_t host4 : 3;
    uint32_t modelClass : 8;  // bits 7-14
    uint32_t host15 : 7;
    uint32_t ecoPercent : 1;  // bit 22
    uint32_t host23 : 1;
    uint32_t bitDepth : 8;  // bits 24-31
};
static_assert(sizeof(ModelCaps3) == 4);

struct ModelCaps4 {
    uint32_t finisherForms : 2;  // bits 0-1
    uint32_t host2 : 2;
    uint32_t resetsPaperSize : 1;      // bit 4
    uint32_t anyReadyMessage : 1;      // bit 5
    uint32_t namesWithoutStorage : 1;  // bit 6
    uint32_t host7 : 4;
    uint32_t unicodeNames : 1;  // bit 11
    uint32_t host12 : 5;
    uint32_t manualDuplex : 1;      // bit 17
    uint32_t jobIdentifier : 1;     // bit 18
    uint32_t logonUserName : 1;     // bit 19: also strips the application from the job name
    uint32_t autoInsertSource : 1;  // bit 20
    uint32_t host21 : 1;
    uint32_t countsColorPages : 1;  // bit 22
    uint32_t noReadyMessage : 1;    // bit 23
    uint32_t host24 : 4;
    uint32_t bracketsJob : 1;     // bit 28: F_OF before the job, F_ON after it
    uint32_t systemUserName : 1;  // bit 29
    uint32_t customBoxNames : 1;  // bit 30
    uint32_t host31 : 1;
};
static_assert(sizeof(ModelCaps4) == 4);

struct ModelCaps5 {
    uint32_t host0 : 7;
    uint32_t reverseFold : 1;  // bit 7
    uint32_t host8 : 4;
    uint32_t spoolPrint : 1;  // bit 12
    uint32_t host13 : 4;
    uint32_t feedEdge : 1;  // bit 17
    uint32_t host18 : 3;
    uint32_t newPresetNames : 1;  // bit 21
    uint32_t trapping : 1;        // bit 22
    uint32_t host23 : 1;
    uint32_t pagesPerSheet : 1;  // bit 24
    uint32_t host25 : 2;
    uint32_t unspecifiedMedia : 1;   // bit 27
    uint32_t noReadyMessage : 1;     // bit 28
    uint32_t securityWatermark : 1;  // bit 29
    uint32_t halfSpeed : 1;          // bit 30
    uint32_t host31 : 1;
};
static_assert(sizeof(ModelCaps5) == 4);

struct ModelCaps6 {
    uint32_t pageComments : 1;  // bit 0
    uint32_t host1 : 5;
    uint32_t noScrivel : 1;  // bit 6
    uint32_t host7 : 5;
    uint32_t printGrays : 1;  // bit 12
    uint32_t host13 : 4;
    uint32_t barcodeWidth : 1;  // bit 17
    uint32_t finishNotice : 1;  // bit 18
    uint32_t host19 : 1;
    uint32_t screens : 1;              // bit 20
    uint32_t adjustmentExclusion : 1;  // bit 21
    uint32_t host22 : 1;
    uint32_t quietMode : 1;    // bit 23
    uint32_t suspendMode : 1;  // bit 24
    uint32_t host25 : 4;
    uint32_t dualExtraction : 1;  // bit 29
    uint32_t host30 : 1;
    uint32_t longAccessCodes : 1;  // bit 31
};
static_assert(sizeof(ModelCaps6) == 4);

struct ModelCaps7 {
    uint32_t moirePrevention : 1;  // bit 0
    uint32_t host1 : 1;
    uint32_t superResolution : 1;   // bit 2
    uint32_t grayCompensation : 1;  // bit 3
    uint32_t host4 : 4;
    uint32_t perObjectAdjustment : 1;  // bit 8
    uint32_t monoAdjustment : 1;       // bit 9
    uint32_t host10 : 1;
    uint32_t foldWithoutStaple : 1;  // bit 11
    uint32_t optionalCipher : 1;     // bit 12
    uint32_t host13 : 19;
};
static_assert(sizeof(ModelCaps7) == 4);

#pragma pack(pop)

struct MdBase {
    uint8_t host0[0xb2];
    uint16_t wPclXlClass;
    uint8_t hostB4[0xa];
    ModelCaps0 dwModelCaps0;
    ModelCaps1 dwModelCaps1;
    ModelCaps2 dwModelCaps2;
    ModelCaps3 dwModelCaps3;
    ModelCaps4 dwModelCaps4;
    ModelCaps5 dwModelCaps5;
    ModelCaps6 dwModelCaps6;
    ModelCaps7 dwModelCaps7;
    uint8_t hostDE[0x1c];
    uint16_t wModelId;
    uint8_t hostFC[0x12];
    uint16_t wLefPaperMaskLo;  // bit n: paper list entry n is fed long edge first
    uint16_t wLefPaperMaskHi;  // the same for entries 16 to 31
    uint8_t host112[0xe];
    uint16_t wJobNameSize;

    // Provisional: the host has not fixed the offsets of the fields below.
    uint16_t wDepthClass;
    uint16_t wEcoLevels;
    uint16_t wLoginFieldSet;
    uint16_t wLoginIdFieldC;
    uint16_t wFinisherKind;
    uint16_t wOptionTrayNumber;
    uint16_t wStapleCountSrc;

    int Series() const { return dwModelCaps1.series; }
    int Number() const { return dwModelCaps2.numberInModelId ? wModelId : dwModelCaps1.number; }
    bool IsColorModel() const { return dwModelCaps0.color; }
    // Older colour classes take their colour settings in SCRIVEL.
    bool TakesColorInPjl() const { return dwModelCaps1.colorClass >= 4; }
    bool HasFinisherForms() const { return dwModelCaps4.finisherForms != 0; }
    bool TakesAdaptiveMonoRows() const { return HasFinisherForms(); }
    bool IsFinisherModel() const { return HasFinisherForms() && !dwModelCaps0.noFinisherForms; }
};
HOST_OFFSET(MdBase, wPclXlClass, 0xb2);
HOST_OFFSET(MdBase, dwModelCaps0, 0xbe);
HOST_OFFSET(MdBase, dwModelCaps1, 0xc2);
HOST_OFFSET(MdBase, dwModelCaps2, 0xc6);
HOST_OFFSET(MdBase, dwModelCaps3, 0xca);
HOST_OFFSET(MdBase, dwModelCaps4, 0xce);
HOST_OFFSET(MdBase, dwModelCaps5, 0xd2);
HOST_OFFSET(MdBase, dwModelCaps6, 0xd6);
HOST_OFFSET(MdBase, dwModelCaps7, 0xda);
HOST_OFFSET(MdBase, wModelId, 0xfa);
HOST_OFFSET(MdBase, wLefPaperMaskLo, 0x10e);
HOST_OFFSET(MdBase, wLefPaperMaskHi, 0x110);
HOST_OFFSET(MdBase, wJobNameSize, 0x120);

}  // namespace pcl5c
