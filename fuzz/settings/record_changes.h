// Fuzzed values for the fields of the host's records. The fields are listed because they are few among the
// bytes that belong to the host alone; the passwords are set with the other secrets.
#pragma once

#include <bit>
#include <limits>

#include "hostile_text.h"
#include "lending_host.h"

namespace pcl5c::fuzz {

// Changes the host's records a little at a time, with every choice drawn from the input. MemoryOf
// turns a field of any type into bytes, ChangeOneOf picks one of the listed fields and ChangeWord
// alters one word of it; FillOneOf and FillField do the same job for texts. The functions for each
// record mostly just supply the list of fields. OverwriteRecord and WithholdRecord are coarser:
// one fills a stretch of a record, the other takes a whole record away. Changes add up from step
// to step.
template <class Value>
std::span<uint8_t> MemoryOf(Value& value) {
    return {reinterpret_cast<uint8_t*>(&value), sizeof value};
}

// Changes one word of a field. Most fields are switches, sets of bits or small codes.
inline void ChangeWord(Input& in, std::span<uint8_t> field) {
    constexpr size_t kWordSize = sizeof(uint32_t);
    // A longer field, such as an array or a structure, is narrowed to one of its words: with 12
    // bytes, the change starts at byte 0, 4 or 8.
    if (field.size() > kWordSize) field = field.subspan(in.Below(field.size() / kWordSize) * kWordSize);
    const size_t size = std::min(field.size(), kWordSize);
    // Starts at zero because a field of one or two bytes fills just a part of the word.
    uint32_t word = 0;
    std::memcpy(&word, field.data(), size);

    using Limits = std::numeric_limits<float>;
    // The last name is the number of ways and must stay last, as the draw below depends on it.
    enum Way { kSmall, kLowBits, kOneBit, kCode, kAny, kExtreme, kReal, kWays };
    switch (in.Below(kWays)) {
        case kSmall: word = in.Below(16); break;
        // Replaces the low four bits and keeps the others: 0x1234 with a draw of 5 becomes 0x1235.
        case kLowBits: word = (word & ~0xFU) | in.Below(16); break;
        // The bit is drawn within the field's own size, 0 to 7 for one byte, so that the flip
        // isn't lost when the word is cut to the field.
        case kOneBit: word ^= 1U << in.Below(size * 8); break;
        // From 0 to 0x23F: a draw of 0x1000 gives 0x40.
        case kCode: word = in.Take<uint16_t>() % 0x240; break;
        case kAny: in.Fill(&word, size); break;
        case kExtreme:
            // Cut to the field on the way back: on a little-endian machine a field of two bytes
            // gets 0xFFFF from ~0U, but 0 from 0x80000000U. That is why 0x8000U, the lowest 16-bit
            // signed number, is listed as well.
            word = in.OneOf({~0U, 0x7FFFFFFFU, 0x80000000U, 0x8000U, 0xFFF00000U, 0x40100000U});
            break;
        default:
            // The bits of a float, for fields that hold one. A shorter field gets just a part of
            // them: 0.5F is 0x3F000000, whose low half is zero.
            word = std::bit_cast<uint32_t>(
                in.OneOf({0.5F, -1.0F, 100.0F, Limits::max(), -Limits::infinity(), Limits::quiet_NaN()}));
    }
    // Copied as bytes, both here and above, because the field's type is unknown and its address
    // need not suit a 32-bit access.
    std::memcpy(field.data(), &word, size);
}

// Every field becomes a span of bytes, so fields of different types fit in one list. A whole array
// or structure counts as one entry, and ChangeWord then draws the word within it. The field is
// drawn first and the change afterwards. Since the draw is a remainder by the length of the list,
// adding a field changes what kept inputs do.
template <class... Fields>
void ChangeOneOf(Input& in, Fields&... fields) {
    ChangeWord(in, in.OneOf({MemoryOf(fields)...}));
}

// A text that fills the field is left without a terminator.
template <class Char, size_t N>
void FillField(Char (&field)[N], std::u16string text) {
    // Cuts a long text and pads a short one with zeros, so nothing of the old text remains: in a
    // field of four, "ab" becomes a, b, 0, 0.
    text.resize(N);
    // In a field of bytes just the low half of each unit stays: 0x0122 becomes 0x22, a quotation
    // mark. TakePiece makes such units on purpose.
    std::ranges::transform(text, field, [](char16_t unit) { return static_cast<Char>(unit); });
}

template <class... Fields>
void FillOneOf(Input& in, const std::u16string& text, Fields&... fields) {
    // Counts down while the fold below visits the fields from left to right, and the field that
    // finds 0 is filled. With 2, the fields see 2, 1 and 0, so the third is filled. After that the
    // unsigned count wraps to its largest value and doesn't reach 0 again.
    uint32_t place = in.Below(sizeof...(fields));
    ((place-- == 0 ? FillField(fields, text) : void()), ...);
}

inline void ChangeDevmode(Input& in, LendingHost& host) {
    // Reached through operator*, so the record changes even while it is withheld, and the change
    // shows once it is lent again.
    DEVMODEW& devmode = *host.lending.lentDevmode;
    ChangeOneOf(in, devmode.dmFields, devmode.dmOrientation, devmode.dmPaperSize, devmode.dmCopies,
                devmode.dmDefaultSource, devmode.dmPrintQuality, devmode.dmDuplex, devmode.dmYResolution,
                devmode.dmTTOption, devmode.dmCollate, devmode.dmMediaType);
}

inline void ChangePrivateSettings(Input& in, LendingHost& host) {
    // The names and passwords of this record are left to ChangeTextField and StoreSecrets, which
    // fill a field as a whole instead of changing a word of it.
    DmPrivate& priv = *host.lending.lentPrivate;
    ChangeOneOf(
        in, priv.dwJobFlags, priv.wDuplex, priv.wBinding, priv.wBooklet, priv.dwCoverSheet, priv.wCoverSource,
        priv.dwPageInsert, priv.wInsertSource, priv.dwInterleaveSheet, priv.wInterleaveFlags,
        priv.wInterleaveSource, priv.dwCustomJobName, priv.dwStorage, priv.dwJobSeparation,
        priv.wOutputPaperIndex, priv.dwZoom, priv.wMailbox, priv.wOutputBinIndex, priv.wColorMode,
        priv.wColorOpt, priv.wStaple, priv.wPunch, priv.wCopies, priv.dwMailboxMask, priv.dwSeparationOpt,
        priv.sBrightness, priv.sContrast, priv.wPagesPerSheet, priv.dwLayoutFlags, priv.dwColorAdjustKind,
        priv.nImageFilter, priv.stVectorAdjust, priv.stRasterAdjust, priv.stTextAdjust, priv.dwColorAdjustOn,
        priv.wHalftone, priv.wProfileCode, priv.dClampTextStart, priv.wDisableAppName, priv.wFeedEdge,
        priv.wMixedBind, priv.bNoJobNameStamp, priv.bForcePortrait, priv.wTextClipTest, priv.dwPaperFlags,
        priv.bCarbonCopy, priv.aCarbonCopies, priv.wCarbonCopyCopies, priv.wEnvSizeX, priv.wEnvSizeY,
        priv.wCoverSourceAlt, priv.dwFinishOpt, priv.bPageForegroundBlack, priv.bRegistrationShift,
        priv.stMonoText, priv.stMonoRaster, priv.stMonoVector, priv.stMonoCommon, priv.dwMonoPerObject,
        priv.dwStatusSend, priv.dwStatusLock, priv.dwStatusPort, priv.dwJobProcess, priv.nBalanceF,
        priv.nBalanceH1, priv.nBalanceH2, priv.nBalanceL, priv.dwBitDepthOpt, priv.dwQualityMode,
        priv.dwFoldOpt, priv.dwTandem, priv.dwCoverMode, priv.dwBookletCover, priv.dwInsertMode,
        priv.dwInsertSheets2, priv.dwInsertSheets3, priv.dwInsertSheets4, priv.dwInsertCopy,
        priv.dwDualColorPlane, priv.dwColorPerObject, priv.dwMonoAdjustExtra, priv.dwProfileOpt,
        priv.dwRgbProfileOn, priv.nCustomChroma, priv.nCustomGamma, priv.dwCustomWidth, priv.dwCustomHeight,
        priv.dwCustomUnit, priv.dwOutCustomWidth, priv.dwOutCustomHeight, priv.dwOutCustomUnit,
        priv.wColorPreset, priv.wColorOpt2, priv.wCoverTray, priv.wInsertPages, priv.wJobStorageCodeFlags,
        priv.wPrivatePrintCodeFlags, priv.wUserBoxMode, priv.wUserBoxNumber, priv.wDualExtractMode,
        priv.wDualExtractPart, priv.wDualNonExtractPart, priv.wTrapping, priv.wMoirePrevention,
        priv.wSuperResolution, priv.wSpoolPrint, priv.wRgbProfile, priv.wCustomProfile, priv.wStapleCountEx,
        priv.bDualExtractColor, priv.bDualVivid, priv.bColorModeLocked, priv.bQuietMode, priv.bChinaRed,
        priv.bMonoAdjust, priv.bHalfSpeed, priv.bBarcodeWidthAdj, priv.bRet, priv.bMailboxSelected);
}

inline void ChangeModel(Input& in, LendingHost& host) {
    // Only the model changes, so it may lose an ability that the settings still ask for, or gain
    // one that they don't use.
    MdBase& model = *host.lending.lentModel;
    ChangeOneOf(in, model.wPclXlClass, model.dwModelCaps0, model.dwModelCaps1, model.dwModelCaps2,
                model.dwModelCaps3, model.dwModelCaps4, model.dwModelCaps5, model.dwModelCaps6,
                model.dwModelCaps7, model.wModelId, model.wLefPaperMaskLo, model.wLefPaperMaskHi,
                model.wJobNameSize, model.wDepthClass, model.wEcoLevels, model.wLoginFieldSet,
                model.wLoginIdFieldC, model.wFinisherKind, model.wOptionTrayNumber, model.wStapleCountSrc);
}

inline void ChangeJobOptions(Input& in, LendingHost& host) {
    JobOption& job = *host.lending.lentJob;
    ChangeOneOf(in, job.dwJobOpt0, job.wPunchKind, job.dwJobOpt1, job.dwJobOpt2, job.dwVariantFlags,
                job.bVariantCode, job.wUnitSystem, job.bLanguageOverride, job.dwLanguage, job.wJobStampText,
                job.bUserLogin, job.bLoginPlainA, job.bLoginPlainB, job.bPmClient, job.bPmLogin,
                job.bFinishNotice, job.bNoticeAddressFromUser, job.bNoticeAddressClear, job.bReportPageTotals,
                job.bSuspendJob, job.dwLargePaperFlip, job.bLoginUserName, job.dwPmJobCredentials,
                job.dwJobOpt3, job.dwTextOpt, job.wTextOpt, job.wJobOpt4, job.wRdyMsgKind,
                job.bStoredAccountId, job.bPmSiteServer, job.bPunchMainOnPaper);
}

inline void ChangeSmallRecord(Input& in, LendingHost& host) {
    FormInfo& form = *host.lending.lentForm;
    OutputInfo& output = *host.lending.lentOutput;
    // Gathers what is too small for a function of its own, including values that the host keeps
    // outside the lent records. The printable size holds two numbers, and a single step changes
    // one of them, possibly to zero or below.
    ChangeOneOf(in, form.wNameId, form.wFormPaperCode, form.wExtent, form.wExtentLandscape,
                output.wOutputCode, output.bOutputAltFlag, output.wOutputTray,
                (*host.lending.lentWatermark).dwWatermarkOn, host.page.dwPageFlags, host.page.wSheetCount,
                host.scale, host.copiesAnsi, host.lending.printableSize, host.lending.uiLanguage);
}

inline void ChangeEnvironmentNumber(Input& in, LendingHost& host) {
    SysInfo& info = *host.lending.lentSysInfo;
    ChangeOneOf(in, info.bServer, info.bWorkstation, info.bUserModeDriver, info.bKernelModeDriver,
                info.bGdiMode, info.bPageRotated, info.wNUp, info.wScaling, info.bDuplex, info.bBookletMode,
                info.fGutterWidthLE, info.fGutterWidthSE, info.bReduceImageToFit, info.bDownloadTtfOutline,
                info.bDownloadTtfBitmap, info.bDisableDeviceFont, info.bPrintTextAsBlack,
                info.bMirrorPrinting, info.wOutputCopies, info.bCollate, info.bReverseOrder, info.bWatermark,
                info.bPrologEpilog);
}

inline void ChangeEnvironmentText(Input& in, LendingHost& host) {
    SysInfo& info = *host.lending.lentSysInfo;
    // The text is drawn once and then cut or padded to the length of whichever field is picked.
    FillOneOf(in, TakeWideText(in), info.wszOsVersion, info.wszServicePacks, info.wszRegionalSetting,
              info.wszDriverVersion, info.wszPrinterModel, info.wszTotalPhysicalMemory,
              info.wszAvailPhysicalMemory, info.wszIeVersion, info.wszPrintingPort, info.wszPdlSelection,
              info.wszPageSize, info.wszPrintSize, info.wszPageOrientation);
}

inline void ChangeTextField(Input& in, LendingHost& host) {
    DmPrivate& priv = *host.lending.lentPrivate;
    JobOption& job = *host.lending.lentJob;
    // The password fields are not listed, so a step here doesn't replace the digits that
    // StoreSecrets puts at their start.
    FillOneOf(in, TakeWideText(in), priv.szCustomJobName, priv.szJobNameOverride, priv.szCustomJobNameAlt,
              priv.wszPmUserId, priv.szStatusAddr, priv.szPanelMessage, priv.szStatusJobName,
              priv.szStorageBoxName, priv.szJobProcessBox, job.szAccountId, job.wszPmValueA, job.wszPmValueB,
              job.wszNoticeAddress, job.szUserName, job.wszNoticeAddressLong, job.wszLoginUserName,
              job.szJobStampText, job.szUserNameAlt, job.szLoginIdA, job.szLoginIdB, job.szLoginIdC);
}

// Reaches any field, listed above or not, and takes the terminators from neighbouring texts.
inline void OverwriteRecord(Input& in, LendingHost& host) {
    LendingSettings& s = host.lending;
    std::span<uint8_t> bytes =
        in.OneOf({MemoryOf(*s.lentDevmode), MemoryOf(*s.lentPrivate), MemoryOf(*s.lentModel),
                  MemoryOf(*s.lentJob), MemoryOf(*s.lentSysInfo)});
    // The remainder keeps the start inside the record, so at least one byte is left to overwrite.
    bytes = bytes.subspan(in.Take<uint16_t>() % bytes.size());
    // The length is a power of two from 1 to 8192, cut at the record's end: with 100 bytes left, a
    // draw of 5 overwrites 32 and a draw of 10 all 100.
    bytes = bytes.first(std::min<size_t>(bytes.size(), size_t{1} << in.Below(14)));
    std::ranges::fill(bytes, in.Take<uint8_t>());
}

// One at a time; mostly the step gives back what was withheld.
inline void WithholdRecord(Input& in, LendingHost& host) {
    LendingSettings& s = host.lending;
    // From 1 to 10 it withholds the entry at that place in the list; the other 22 values withhold
    // nothing. With 3, the count passes 2 and 1 and reaches 0 at the watermark. With 0, it wraps
    // at the first step and doesn't come back to 0.
    uint32_t place = in.Below(32);
    // Every flag is assigned, not just the chosen one, and this is how the entry withheld by an
    // earlier step is given back.
    for (bool* withheld :
         {&s.lentForm.withheld, &s.lentOutput.withheld, &s.lentWatermark.withheld, &s.lentSysInfo.withheld,
          &s.lentDevmode.withheld, &s.lentPrivate.withheld, &s.lentModel.withheld, &s.lentJob.withheld,
          &host.withholdsSettings, &host.withholdsPageState})
        *withheld = --place == 0;
}

}  // namespace pcl5c::fuzz
