// A host's installer with a module registry in memory.
#pragma once

#include <map>
#include <string>

#include "base/text.h"
#include "host/install.h"

namespace pcl5c::test {

// Keeps the registry in a map that tests can fill and inspect, and has switches that make single
// steps fail.
struct Installer final : CHostInstall {
    static constexpr uint64_t kFileVersion = 0x0006000100020003;

    Installer() {
        dwSignature = 0x5A755757;
        dwRevision = 1;
    }

    std::map<std::string, ModuleRegistryRecord> entries;
    std::string fileName = "ZV5C60_x86.dll";
    std::u16string versionedPath;
    bool allowed = true;
    bool capable = true;
    bool writable = true;
    bool ansi = false;

    uint64_t GetFileVersion(const char16_t* path) override {
        // Remembers the path so that a test can check which file was asked about.
        versionedPath = path;
        return kFileVersion;
    }
    bool UseAnsiModuleName() override { return ansi; }
    bool GetModuleRegistryEntry(const char* name, ModuleRegistryRecord* record) override {
        // The caller's record is left untouched when the name is unknown.
        if (entries.contains(name)) *record = entries[name];
        return entries.contains(name);
    }
    bool SetModuleRegistryEntry(const char* name, const ModuleRegistryRecord* record) override {
        // A refused write leaves the old entry in place.
        if (writable) entries[name] = *record;
        return writable;
    }
    bool RemoveModuleRegistryEntry(const char* prefix, uint32_t number) override {
        // The key is the prefix with the decimal number appended, so "Name" and 2 remove "Name2".
        // False means that there was no such entry.
        return entries.erase(prefix + std::to_string(number)) != 0;
    }
    bool QueryCapability(uint32_t capability) override { return capable && capability == 1; }
    bool IsInstallAllowed() override { return allowed; }
    void AnsiToWide(char16_t* buffer, const char* text, uint32_t) override {
        // Copies at most 259 characters and puts the terminator after them, so the buffer needs
        // room for up to 260. The length argument is not used.
        buffer[Widen(text).copy(buffer, 259)] = 0;
    }
    // The pointer stays valid only until fileName is changed.
    const char* FormatModuleFileName(const char*) override { return fileName.c_str(); }
};

}  // namespace pcl5c::test
