// The bit-field words and the sub-records of DmPrivate.
#pragma once

#include <cstdint>

#include "host/abi.h"

namespace pcl5c {

struct Switch16 {
    uint16_t on : 1;  // bit 0
    uint16_t host1 : 15;
};
static_assert(sizeof(Switch16) == 2);

struct Switch32 {
    uint32_t on : 1;  // bit 0
    uint32_t host1 : 31;
};
static_assert(sizeof(Switch32) == 4);

struct JobFlags {
    uint32_t host0 : 2;
    uint32_t rotate180 : 1;    // bit 2
    uint32_t bindingTurn : 1;  // bit 3
    uint32_t sir : 1;          // bit 4
    uint32_t host5 : 1;
    uint32_t rotatedCollation : 1;  // bit 6
    uint32_t deviceCopies : 1;      // bit 7: the device makes collated copies
    uint32_t host8 : 2;
    uint32_t jog : 1;            // bit 10
    uint32_t finisherStack : 1;  // bit 11: bins with a finisher stack use it
    uint32_t lowerStack : 1;     // bit 12: bins with two stacks use the lower
    uint32_t host13 : 7;
    uint32_t ecoLevel : 4;           // bits 20-23
    uint32_t environmentReport : 1;  // bit 24
    uint32_t host25 : 1;
    uint32_t firstMailbox : 1;  // bit 26: select virtual mailbox 0 on the ANSI path
    uint32_t host27 : 1;
    uint32_t clipExact : 1;  // bit 28
    uint32_t host29 : 1;
    uint32_t printGrays : 1;  // bit 30
    uint32_t host31 : 1;
};
static_assert(sizeof(JobFlags) == 4);

struct DuplexWord {
    uint16_t on : 1;               // bit 0
    uint16_t manual : 1;           // bit 1
    uint16_t instructionPage : 1;  // bit 2
    uint16_t allowed : 1;          // bit 3
    uint16_t host4 : 12;
};
static_assert(sizeof(DuplexWord) == 2);

inline constexpr unsigned kBindLongEdge = 2;
inline constexpr unsigned kBindShortEdge = 3;

struct BindingWord {
    uint16_t edge : 14;  // bits 0-13
    uint16_t host14 : 2;
};
static_assert(sizeof(BindingWord) == 2);

struct BookletWord {
    uint16_t on : 1;  // bit 0
    uint16_t host1 : 1;
    uint16_t side : 2;        // bits 2-3: 0 is left
    uint16_t sheetCount : 8;  // bits 4-11
    uint16_t fold : 2;        // bits 12-13
    uint16_t layout : 2;      // bits 14-15

    // With layout 1 the host arranges the pages itself, and the device sees an ordinary job.
    bool LaidOutByHost() const { return on && layout == 1; }
    bool LaidOutByDevice() const { return on && layout != 1; }
};
static_assert(sizeof(BookletWord) == 2);

struct CoverSheetWord {
    uint32_t on : 1;  // bit 0
    uint32_t host1 : 1;
    uint32_t back : 1;  // bit 2
    uint32_t host3 : 29;
};
static_assert(sizeof(CoverSheetWord) == 4);

struct SourceWord {
    uint16_t host0 : 1;
    uint16_t source : 15;  // bits 1-15
};
static_assert(sizeof(SourceWord) == 2);

struct StorageWord {
    uint32_t mode : 20;        // bits 0-19
    uint32_t on : 1;           // bit 20
    uint32_t isPrivate : 1;    // bit 21
    uint32_t altUserName : 1;  // bit 22
    uint32_t host23 : 9;
};
static_assert(sizeof(StorageWord) == 4);

struct ModeSwitch {
    uint32_t mode : 30;  // bits 0-29
    uint32_t on : 1;     // bit 30
    uint32_t host31 : 1;
};
static_assert(sizeof(ModeSwitch) == 4);

struct ZoomWord {
    uint32_t host0 : 7;
    uint32_t percentX : 12;  // bits 7-18
    uint32_t percentY : 12;  // bits 19-30
    uint32_t off : 1;        // bit 31

    bool IsZoomed() const { return !off && (percentX != 100 || percentY != 100); }
};
static_assert(sizeof(ZoomWord) == 4);

struct MailboxWord {
    uint16_t index : 12;      // bits 0-11: the mailbox number less 1
    uint16_t selected : 1;    // bit 12
    uint16_t optionTray : 1;  // bit 13
    uint16_t host14 : 2;
};
static_assert(sizeof(MailboxWord) == 2);

inline constexpr unsigned kColorModeMono = 2;
inline constexpr unsigned kColorModeByOption = 3;  // ColorOptions::mono decides
inline constexpr unsigned kColorModeDual = 5;

struct ColorModeWord {
    uint16_t mode : 3;  // bits 0-2: every value without a name above is colour
    uint16_t host3 : 13;
};
static_assert(sizeof(ColorModeWord) == 2);

struct ColorOptions {
    uint16_t screen : 3;     // bits 0-2
    uint16_t gray : 1;       // bit 3
    uint16_t deepColor : 1;  // bit 4: four bits per pixel
    uint16_t gloss : 1;      // bit 5
    uint16_t mono : 1;       // bit 6
    uint16_t mclr : 1;       // bit 7
    uint16_t host8 : 8;
};
static_assert(sizeof(ColorOptions) == 2);

struct StapleWord {
    uint16_t position : 8;   // bits 0-7
    uint16_t available : 1;  // bit 8
    uint16_t on : 1;         // bit 9
    uint16_t count : 6;      // bits 10-15
};
static_assert(sizeof(StapleWord) == 2);

struct PunchWord {
    uint16_t position : 14;  // bits 0-13
    uint16_t available : 1;  // bit 14
    uint16_t on : 1;         // bit 15
};
static_assert(sizeof(PunchWord) == 2);

struct SeparationOptions {
    uint32_t barcode : 1;   // bit 0
    uint32_t allPages : 1;  // bit 1
    uint32_t shifted : 1;   // bit 2: adds 128 to the position
    uint32_t position : 4;  // bits 3-6
    uint32_t host7 : 25;
};
static_assert(sizeof(SeparationOptions) == 4);

struct LayoutFlags {
    uint32_t host0 : 3;
    uint32_t turned : 1;  // bit 3: several pages per sheet turn the sheet
    uint32_t host4 : 28;
};
static_assert(sizeof(LayoutFlags) == 4);

struct ColorAdjustKind {
    uint32_t kind : 2;     // bits 0-1
    uint32_t hueKind : 3;  // bits 2-4
    uint32_t host5 : 27;
};
static_assert(sizeof(ColorAdjustKind) == 4);

struct HalftoneWord {
    uint16_t host0 : 11;
    uint16_t patternScale : 3;  // bits 11-13
    uint16_t host14 : 2;
};
static_assert(sizeof(HalftoneWord) == 2);

struct FeedEdgeWord {
    uint16_t mode : 8;  // bits 0-7
    uint16_t host8 : 1;
    uint16_t on : 1;            // bit 9
    uint16_t edgeSelector : 2;  // bits 10-11
    uint16_t portrait : 2;      // bits 12-13: binding edge of small paper
    uint16_t landscape : 2;     // bits 14-15
};
static_assert(sizeof(FeedEdgeWord) == 2);

struct MixedBindWord {
    uint16_t portrait : 2;   // bits 0-1: binding edge of large paper
    uint16_t landscape : 2;  // bits 2-3
    uint16_t host4 : 12;
};
static_assert(sizeof(MixedBindWord) == 2);

struct PaperFlags {
    uint32_t host0 : 1;
    uint32_t forceMono : 1;  // bit 1
    uint32_t largeAsA4 : 1;  // bit 2: A3 and B4 are sent as A4
    uint32_t host3 : 29;
};
static_assert(sizeof(PaperFlags) == 4);

struct FinishOptions {
    uint32_t twoFoldOutside : 1;    // bit 0
    uint32_t threeScrollZFold : 1;  // bit 1
    uint32_t mixedFeed : 1;         // bit 2: also asks for the Z-fold
    uint32_t host3 : 29;
};
static_assert(sizeof(FinishOptions) == 4);

struct FoldOptions {
    uint32_t twoFold : 1;        // bit 0
    uint32_t threeScroll : 1;    // bit 1
    uint32_t twoFoldSheets : 6;  // bits 2-7
    uint32_t triFoldSheets : 6;  // bits 8-13
    uint32_t leftUp : 1;         // bit 14
    uint32_t outside : 1;        // bit 15
    uint32_t host16 : 16;
};
static_assert(sizeof(FoldOptions) == 4);

struct TandemWord {
    uint32_t on : 1;            // bit 0
    uint32_t noJobReserve : 1;  // bit 1
    uint32_t host2 : 30;
};
static_assert(sizeof(TandemWord) == 4);

struct CoverMode {
    uint32_t on : 1;       // bit 0
    uint32_t front : 1;    // bit 1
    uint32_t back : 1;     // bit 2
    uint32_t printed : 1;  // bit 3
    uint32_t host4 : 28;
};
static_assert(sizeof(CoverMode) == 4);

struct BookletCover {
    uint32_t printed : 1;        // bit 0
    uint32_t printedInside : 1;  // bit 1
    uint32_t host2 : 30;
};
static_assert(sizeof(BookletCover) == 4);

struct InsertMode {
    uint32_t on : 1;      // bit 0
    uint32_t pages : 1;   // bit 1
    uint32_t sheet1 : 9;  // bits 2-10
    uint32_t sheet2 : 9;  // bits 11-19
    uint32_t sheet3 : 9;  // bits 20-28
    uint32_t host29 : 3;
};
static_assert(sizeof(InsertMode) == 4);

struct InsertSheets {
    uint32_t first : 9;   // bits 0-8
    uint32_t second : 9;  // bits 9-17
    uint32_t third : 9;   // bits 18-26
    uint32_t host27 : 5;
};
static_assert(sizeof(InsertSheets) == 4);

struct InsertCopy {
    uint32_t on : 1;    // bit 0: interleaved sheets
    uint32_t copy : 1;  // bit 1
    uint32_t host2 : 30;
};
static_assert(sizeof(InsertCopy) == 4);

struct StoredCodeFlags {
    uint16_t host0 : 2;
    uint16_t perUserFirst : 1;  // bit 2
    uint16_t host3 : 13;
};
static_assert(sizeof(StoredCodeFlags) == 2);

struct PrivateCodeFlags {
    uint16_t perUserFirst : 1;  // bit 0
    uint16_t host1 : 15;
};
static_assert(sizeof(PrivateCodeFlags) == 2);

struct SpoolPrintWord {
    uint16_t host0 : 1;
    uint16_t on : 1;  // bit 1
    uint16_t host2 : 14;
};
static_assert(sizeof(SpoolPrintWord) == 2);

struct ProfileOptions {
    uint32_t host0 : 1;
    uint32_t defaultProfile : 1;  // bit 1
    uint32_t noProfile : 1;       // bit 2
    uint32_t host3 : 29;
};
static_assert(sizeof(ProfileOptions) == 4);

struct RgbProfileWord {
    uint16_t profile : 4;  // bits 0-3
    uint16_t host4 : 12;
};
static_assert(sizeof(RgbProfileWord) == 2);

struct CustomProfileWord {
    uint16_t choice : 4;      // bits 0-3
    uint16_t whitePoint : 4;  // bits 4-7
    uint16_t host8 : 8;
};
static_assert(sizeof(CustomProfileWord) == 2);

struct CustomUnit {
    uint32_t metric : 4;  // bits 0-3: 0 is 0.001 inch, any other value 0.1 mm
    uint32_t host4 : 28;
};
static_assert(sizeof(CustomUnit) == 4);

struct StapleCountWord {
    uint16_t count : 8;  // bits 0-7
    uint16_t host8 : 8;
};
static_assert(sizeof(StapleCountWord) == 2);

struct ColorAdjustBlock {
    int32_t nScreen;
    int32_t nGrayComp;
    int32_t nHue;
    float fHue[6];  // red, yellow, green, cyan, blue, magenta
    float fLightness;
    float fContrast;
    float fSaturation;
    float fRgbLevel[3];
};
HOST_OFFSET(ColorAdjustBlock, nScreen, 0x0);
HOST_OFFSET(ColorAdjustBlock, nGrayComp, 0x4);
HOST_OFFSET(ColorAdjustBlock, nHue, 0x8);
HOST_OFFSET(ColorAdjustBlock, fHue, 0xc);
HOST_OFFSET(ColorAdjustBlock, fLightness, 0x24);
HOST_OFFSET(ColorAdjustBlock, fContrast, 0x28);
HOST_OFFSET(ColorAdjustBlock, fSaturation, 0x2c);
HOST_OFFSET(ColorAdjustBlock, fRgbLevel, 0x30);
static_assert(sizeof(ColorAdjustBlock) == 60);

struct MonoAdjustBlock {
    float fMonoLightness;
    float fMonoContrast;
    int32_t nMonoScreen;
    int32_t nMonoFilter;
};
HOST_OFFSET(MonoAdjustBlock, fMonoLightness, 0x0);
HOST_OFFSET(MonoAdjustBlock, fMonoContrast, 0x4);
HOST_OFFSET(MonoAdjustBlock, nMonoScreen, 0x8);
HOST_OFFSET(MonoAdjustBlock, nMonoFilter, 0xc);
static_assert(sizeof(MonoAdjustBlock) == 16);

struct CarbonCopyEntry {
    uint32_t dwCopies;  // 0: not in use
    uint8_t host4[0x8];
};
HOST_OFFSET(CarbonCopyEntry, dwCopies, 0x0);
static_assert(sizeof(CarbonCopyEntry) == 12);

}  // namespace pcl5c
