// The host's settings object. Everything it returns is lent for the current call and may be null. Named
// values are read in two steps: a null buffer asks for the size.
#pragma once

#include <cstdint>

#include "host/abi.h"
#include "host/devmode.h"
#include "host/geometry.h"
#include "host/job_record.h"
#include "host/model_record.h"
#include "host/private_settings.h"
#include "host/small_records.h"

namespace pcl5c {

class CHostDeviceFontList;

// The GetPlatformKind answer of a host that wants the ANSI forms of the system calls.
inline constexpr int32_t kAnsiPlatform = 3;

// The room, in characters, of the text buffers that the host fills.
inline constexpr uint32_t kHostTextSize = 260;

enum class ListKind : uint32_t { kModel = 1, kPaper = 3, kMedia = 4, kSource = 5, kOutputBin = 6, kFdf = 11 };
enum class PrivateRecord : uint32_t { kDmPrivate = 1, kWatermark = 0xEA63 };

class CHostModuleHelper {
public:
    UNUSED_SLOTS(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21)
    // Fills the platform into the "%s" of a file name.
    virtual void FormatModuleName(const char16_t* pattern, char16_t* buffer, uint32_t size) = 0;

protected:
    ~CHostModuleHelper() = default;
};

class CHostSettings {
public:
    UNUSED_SLOTS(0, 1, 2)
    virtual const char16_t* GetHelpFileName() = 0;
    // Ends with a path separator.
    virtual const char16_t* GetDriverDirectory() = 0;
    UNUSED_SLOTS(5, 6, 7)
    virtual const char16_t* GetServerName() = 0;
    virtual const char16_t* GetPrinterName(uint32_t zero) = 0;
    virtual const char16_t* GetPrinterNameAlt() = 0;
    virtual int32_t GetPlatformKind() = 0;
    virtual DEVMODEW* GetPublicDevmode() = 0;
    UNUSED_SLOTS(13, 14, 15, 16)
    virtual void* GetPrivateRecord(PrivateRecord id, uint32_t zero) = 0;
    UNUSED_SLOTS(18, 19)
    virtual const char* TransformCode(const char* code) = 0;
    UNUSED_SLOTS(21)
    virtual void* GetListItem(ListKind kind, uint32_t index) = 0;
    virtual uint32_t GetListCount(ListKind kind) = 0;
    UNUSED_SLOTS(24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36)
    virtual bool GetNamedValue(const char* name, void* buffer, uint32_t* size) = 0;
    virtual bool SetNamedValue(const char* name, uint32_t type, const void* data, uint32_t size) = 0;
    UNUSED_SLOTS(39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53)
    virtual bool AllowsUserValues() = 0;
    UNUSED_SLOTS(55, 56, 57, 58, 59)
    virtual bool GetFeatureSet(const char* name, FeatureSetRecord* record) = 0;
    UNUSED_SLOTS(61, 62, 63, 64, 65, 66, 67, 68)
    virtual JobOption* GetJobOption() = 0;
    UNUSED_SLOTS(70, 71)
    virtual void GetPrintableSize(Size* size, uint32_t orientationSelector, uint32_t zero) = 0;
    virtual void GetPageSize(Size* size, uint32_t zero) = 0;
    UNUSED_SLOTS(74)
    virtual int16_t GetOrientationCode(uint32_t orientationSelector) = 0;
    UNUSED_SLOTS(76)
    virtual DmPrivate* GetDmPrivate() = 0;
    virtual MdBase* GetMdBase() = 0;
    virtual FormInfo* GetFormInfo() = 0;
    UNUSED_SLOTS(80, 81, 82, 83)
    virtual int16_t RemapSource(int16_t source) = 0;
    virtual OutputInfo* GetOutputInfo() = 0;
    virtual LineInfo* GetLineInfo() = 0;
    UNUSED_SLOTS(87, 88)
    virtual OptionTable* GetOptionTable() = 0;
    virtual CHostDeviceFontList* GetDeviceFontList() = 0;
    virtual bool MapValue(uint32_t table, uint32_t one, int32_t code, int32_t* value, uint32_t zero) = 0;
    UNUSED_SLOTS(92, 93)
    virtual uint16_t GetUiLanguage() = 0;
    virtual const char16_t* GetLocalizedString(uint32_t id, char16_t* buffer, uint32_t size, uint32_t,
                                               uint32_t, uint32_t) = 0;
    UNUSED_SLOTS(96, 97, 98, 99)
    virtual SysInfo* GetSysInfo() = 0;
    UNUSED_SLOTS(101, 102, 103, 104, 105)
    // In place, in a buffer of kHostTextSize.
    virtual void NormalizePrinterName(char* name) = 0;
    UNUSED_SLOTS(107, 108, 109)
    virtual void WideToAnsi(char* buffer, const char16_t* text, uint32_t size) = 0;
    virtual void AnsiToWide(char16_t* buffer, const char* text, uint32_t size) = 0;
    UNUSED_SLOTS(112)
    // This and the next two take no size: the buffer must hold the whole converted text.
    virtual void CopyWide(char16_t* buffer, const char16_t* text) = 0;
    virtual void BuildValueName(char16_t* buffer, const char* name, uint32_t zero) = 0;
    virtual void CopyPrinterName(char* buffer, const char16_t* name) = 0;
    UNUSED_SLOTS(116)
    virtual bool SetNamedValueAlt(const char* name, const void* data, uint32_t type, uint32_t size) = 0;
    virtual bool GetNamedValueAlt(const char* name, void* buffer, uint32_t* size) = 0;
    virtual uint32_t GetCodePage() = 0;
    virtual uint32_t MapVariantCode(uint16_t variantCode) = 0;
    UNUSED_SLOTS(121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132)
    virtual bool DeleteNamedValue(const char* name) = 0;
    UNUSED_SLOTS(134, 135, 136, 137, 138)
    virtual bool HasScrivelOverride() = 0;
    UNUSED_SLOTS(140, 141, 142, 143, 144, 145, 146, 147)
    virtual bool AllowsUserValuesAlt() = 0;
    UNUSED_SLOTS(149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162)
    virtual bool GetScrivelOverride() = 0;
    UNUSED_SLOTS(164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181,
                 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199,
                 200, 201, 202, 203, 204, 205)
    virtual bool HasPaperFeature() = 0;
    UNUSED_SLOTS(207)
    virtual bool UsesNamedValueStore() = 0;
    // The buffer holds kHostTextSize.
    virtual bool GetJobValue(const char* name, char* buffer) = 0;
    UNUSED_SLOTS(210, 211)
    virtual CHostModuleHelper* GetModuleHelper() = 0;
    UNUSED_SLOTS(213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230,
                 231, 232, 233, 234, 235, 236, 237, 238, 239, 240, 241)
    virtual bool HasFinishingPositions() = 0;
    UNUSED_SLOTS(243, 244, 245, 246)
    virtual bool GetUserText(const char* name, char16_t* buffer, uint32_t* size, uint32_t flag) = 0;
    UNUSED_SLOTS(248, 249)
    virtual bool UsesSpreadsheetBoxValues() = 0;

protected:
    ~CHostSettings() = default;
};

}  // namespace pcl5c
