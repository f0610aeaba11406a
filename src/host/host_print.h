// The host's side of one print job: the output channel and the way to every other host object. Pointers are
// lent for the current call and may be null, except that the module releases what it creates.
#pragma once

#include <cstdint>

#include "host/abi.h"
#include "host/extensions.h"
#include "host/host_settings.h"

namespace pcl5c {

class CHostBitmap;
class CHostDraw;
class CHostGlyph;
class CHostPen;

inline constexpr uint32_t kHiveLocalMachine = 0x80000002;

class CHostPageContent {
public:
    UNUSED_SLOTS(0, 1, 2, 3, 4, 5, 6, 7, 8)
    virtual uint32_t IsActive() = 0;
    UNUSED_SLOTS(10, 11)
    virtual uint32_t GetPaperPair() = 0;
    UNUSED_SLOTS(13, 14, 15)
    virtual uint32_t GetFlagA() = 0;
    virtual uint32_t GetFlagB() = 0;

protected:
    ~CHostPageContent() = default;
};

class CHostPrint {
public:
    UNUSED_SLOTS(0)
    virtual void Write(const void* bytes, uint32_t length) = 0;
    UNUSED_SLOTS(2)
    virtual JobTimeInfo* GetJobTimeInfo() = 0;
    UNUSED_SLOTS(4)
    virtual const char16_t* GetDocumentName() = 0;
    UNUSED_SLOTS(6, 7, 8, 9)
    virtual ScaleInfo* GetScaleInfo() = 0;
    virtual int32_t GetPlatformKind() = 0;
    virtual PageState* GetPageState() = 0;
    UNUSED_SLOTS(13, 14, 15)
    virtual CHostDraw* GetDrawHelper() = 0;
    virtual CHostSettings* GetSettings() = 0;
    virtual ExtensionList* GetExtensionList() = 0;
    virtual CHostPageContent* GetPageContent() = 0;
    UNUSED_SLOTS(20, 21, 22)
    virtual CHostBitmap* GetTargetSurface() = 0;
    UNUSED_SLOTS(24, 25, 26, 27, 28)
    virtual CHostBitmap* CreateBitmap(uint32_t zero) = 0;
    UNUSED_SLOTS(30, 31, 32)
    virtual CHostPen* CreatePen(uint32_t zero) = 0;
    UNUSED_SLOTS(34)
    virtual bool ReadRegistryValue(uint32_t hive, const char* key, const char* name, void* buffer,
                                   uint32_t size) = 0;
    UNUSED_SLOTS(36, 37, 38, 39, 40, 41, 42)
    virtual int16_t GetCopiesAnsi() = 0;
    UNUSED_SLOTS(44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58)
    // Answers a token for EndPageSizeQuery.
    virtual uint32_t BeginPageSizeQuery() = 0;
    virtual void EndPageSizeQuery(uint32_t token) = 0;
    virtual CHostGlyph* GetGlyph(uint32_t fontId, uint16_t code) = 0;
    UNUSED_SLOTS(62)
    virtual void SetColorPageTotal(int32_t pages) = 0;
    UNUSED_SLOTS(64)
    virtual void SetMonoPageTotal(int32_t pages) = 0;

protected:
    ~CHostPrint() = default;
};

}  // namespace pcl5c
