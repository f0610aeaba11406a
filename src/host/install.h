// What the host's installer hands to the module commands.
#pragma once

#include <cstdint>

#include "host/abi.h"

namespace pcl5c {

struct ModuleRegistryRecord {
    uint32_t cbModuleRecord;
    char szModuleFile[32];
    char szPdlClass[32];
    char szModuleFile2[32];
    char szCtrlSetClass[32];
    uint32_t dwModuleType;
    uint32_t dwModuleFlags;
    uint8_t host8C[0x4];
    uint64_t qwModuleVersion;
    uint8_t host98[0x8];
};
HOST_OFFSET(ModuleRegistryRecord, cbModuleRecord, 0x0);
HOST_OFFSET(ModuleRegistryRecord, szModuleFile, 0x4);
HOST_OFFSET(ModuleRegistryRecord, szPdlClass, 0x24);
HOST_OFFSET(ModuleRegistryRecord, szModuleFile2, 0x44);
HOST_OFFSET(ModuleRegistryRecord, szCtrlSetClass, 0x64);
HOST_OFFSET(ModuleRegistryRecord, dwModuleType, 0x84);
HOST_OFFSET(ModuleRegistryRecord, dwModuleFlags, 0x88);
HOST_OFFSET(ModuleRegistryRecord, qwModuleVersion, 0x90);
static_assert(sizeof(ModuleRegistryRecord) == 160);

struct ModuleInstallInfo {
    char16_t wszModulePath[260];
    uint8_t bFilled;
    uint8_t host209[0x7];
    uint64_t qwFileVersion;
    uint32_t dwStatus;
    uint8_t host21C[0x4];
    uint64_t qwRegisteredVersion;
};
HOST_OFFSET(ModuleInstallInfo, wszModulePath, 0x0);
HOST_OFFSET(ModuleInstallInfo, bFilled, 0x208);
HOST_OFFSET(ModuleInstallInfo, qwFileVersion, 0x210);
HOST_OFFSET(ModuleInstallInfo, dwStatus, 0x218);
HOST_OFFSET(ModuleInstallInfo, qwRegisteredVersion, 0x220);
static_assert(sizeof(ModuleInstallInfo) == 552);

class CHostInstall {
public:
    UNUSED_SLOTS(0, 1, 2, 3, 4)
    virtual uint64_t GetFileVersion(const char16_t* path) = 0;
    virtual bool UseAnsiModuleName() = 0;
    // False: there is no such entry.
    virtual bool GetModuleRegistryEntry(const char* name, ModuleRegistryRecord* record) = 0;
    virtual bool SetModuleRegistryEntry(const char* name, const ModuleRegistryRecord* record) = 0;
    virtual bool RemoveModuleRegistryEntry(const char* prefix, uint32_t number) = 0;
    UNUSED_SLOTS(10, 11, 12)
    virtual bool QueryCapability(uint32_t capability) = 0;
    virtual bool IsInstallAllowed() = 0;
    UNUSED_SLOTS(15, 16, 17)
    virtual void AnsiToWide(char16_t* buffer, const char* text, uint32_t zero) = 0;
    UNUSED_SLOTS(19, 20)
    // Only hosts with the extended interface have this slot.
    virtual const char* FormatModuleFileName(const char* pattern) = 0;

    static constexpr uint32_t kExtendedSignature = 0x5A755757;
    bool HasExtendedInterface() const { return dwSignature == kExtendedSignature && dwRevision >= 1; }

    // These two follow the pointer to the operation table.
    uint32_t dwSignature = 0;
    uint32_t dwRevision = 0;

protected:
    ~CHostInstall() = default;
};

static_assert(sizeof(CHostInstall) == sizeof(void*) + 8);

}  // namespace pcl5c
