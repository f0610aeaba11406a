// Installing, removing and reporting the module in the host's module registry.
#include <cstdarg>
#include <optional>

#include "base/format.h"
#include "base/text.h"
#include "diag/trace.h"
#include "module/exports.h"
#include "platform/identity.h"

namespace pcl5c {
namespace {

enum Command : uint32_t { kInstall = 601, kUninstall = 602, kQuery = 604 };

enum Result : uint32_t {
    kDone = 0,
    kNotAllowed = 1,
    kNotStored = 5,
    kHostUnfit = 9,
    kUnknownCommand = 10,
    kNotRegistered = 11,
    kNoAnswer = 0xFFFF,
};

enum Status : uint32_t { kStatusEnabled = 901, kStatusDisabled = 902, kStatusAbsent = 903 };

constexpr uint32_t kModuleType = 1213;
constexpr uint32_t kModuleFlags = 0x301;
constexpr uint32_t kModuleEnabled = 0x100;
constexpr uint32_t kModuleRegistryCapability = 1;
constexpr char kFileNamePattern[] = "ZV5C60_%s.dll";

struct Entry {
    uint32_t number;
    std::optional<ModuleRegistryRecord> record;  // none: the entry is free
};

std::string EntryName(uint32_t number) { return Format("PDL%d", number); }

// This module's entry, or else the first free one.
Entry FindEntry(CHostInstall& host) {
    for (uint32_t number = 1;; ++number) {
        ModuleRegistryRecord record = {};
        if (!host.GetModuleRegistryEntry(EntryName(number).c_str(), &record)) return {number, std::nullopt};
        if (record.dwModuleType == kModuleType) return {number, record};
    }
}

std::u16string OwnPath(CHostInstall& host) {
    if (!host.UseAnsiModuleName()) return platform::ModulePath(ModuleInstance());
    char16_t path[260] = {};
    host.AnsiToWide(path, platform::ModulePathAnsi(ModuleInstance()).c_str(), 0);
    return std::u16string(FieldText(path));
}

// A cut name would register a file that does not exist.
template <size_t N>
bool FillFileName(CHostInstall& host, char (&field)[N]) {
    const std::string_view name = BoundedText(
        host.HasExtendedInterface() ? host.FormatModuleFileName(kFileNamePattern) : kFileNamePattern, N);
    SetField(field, name);
    return !name.empty() && name.size() < N;
}

Result CheckInstallHost(CHostInstall* host) {
    return host && host->QueryCapability(kModuleRegistryCapability) ? kDone : kHostUnfit;
}

Result Install(CHostInstall* host) {
    if (host && !host->IsInstallAllowed()) return kNotAllowed;
    if (const Result fitness = CheckInstallHost(host); fitness != kDone) return fitness;
    const Entry entry = FindEntry(*host);

    ModuleRegistryRecord record = {};
    record.cbModuleRecord = sizeof record;
    record.dwModuleType = kModuleType;
    record.dwModuleFlags = kModuleFlags;
    record.qwModuleVersion = host->GetFileVersion(OwnPath(*host).c_str());
    if (!FillFileName(*host, record.szModuleFile) || !FillFileName(*host, record.szModuleFile2)) {
        DebugPrintf("ZuPdl5C, InstallModule(): Error - The module's file name does not fit its record!\n");
        return kNotStored;
    }
    SetField(record.szPdlClass, kModuleClassName);
    SetField(record.szCtrlSetClass, kControlSetClassName);

    if (host->SetModuleRegistryEntry(EntryName(entry.number).c_str(), &record)) return kDone;
    DebugPrintf("ZuPdl5C, InstallModule(): SetModuleRegistryEntry() failed!\n");
    return kNotStored;
}

Result UninstallModule(CHostInstall* host) {
    if (!host) return kHostUnfit;
    const Entry entry = FindEntry(*host);
    if (!entry.record) return kNotRegistered;
    host->RemoveModuleRegistryEntry("PDL", entry.number);
    return kDone;
}

Result GetModuleInstallInfo(CHostInstall* host, ModuleInstallInfo* info) {
    if (const Result fitness = CheckInstallHost(host); fitness != kDone) return fitness;
    if (!info) return kNoAnswer;
    const std::u16string path = OwnPath(*host);
    SetField(info->wszModulePath, path);
    info->bFilled = 1;
    info->qwFileVersion = host->GetFileVersion(path.c_str());
    info->dwStatus = kStatusAbsent;
    info->qwRegisteredVersion = 0;
    if (const auto record = FindEntry(*host).record) {
        info->dwStatus = (record->dwModuleFlags & kModuleEnabled) != 0 ? kStatusEnabled : kStatusDisabled;
        info->qwRegisteredVersion = record->qwModuleVersion;
    }
    return kDone;
}

}  // namespace

uint32_t InstallModule(CHostInstall* host, void*) {
    return Guarded("InstallModule()", kNotStored, [&] { return Install(host); });
}

uint32_t RunQNModuleCmd(uint32_t command, CHostInstall* host, void* unused, ...) {
    switch (command) {
        case kInstall: return InstallModule(host, unused);
        case kUninstall:
            return Guarded("UninstallModule()", kNoAnswer, [&] { return UninstallModule(host); });
        case kQuery: {
            va_list arguments;
            va_start(arguments, unused);
            auto* info = va_arg(arguments, ModuleInstallInfo*);
            va_end(arguments);
            return Guarded("GetModuleInstallInfo()", kNoAnswer,
                           [&] { return GetModuleInstallInfo(host, info); });
        }
        default: return kUnknownCommand;
    }
}

}  // namespace pcl5c
