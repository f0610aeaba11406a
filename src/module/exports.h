// The four exports of the library.
#pragma once

#include <cstdint>

#include "host/install.h"

namespace pcl5c {

inline constexpr int32_t kInterfaceVersion = 14;

inline constexpr char kModuleClassName[] = "CPdlPcl5C";
inline constexpr char kControlSetClassName[] = "CPdl5CControlSet";

// The library's own instance handle, known from its loading.
void* ModuleInstance();

extern "C" {

int32_t PLATFORM_CALL DllMain(void* instance, uint32_t reason, void* reserved);

// A new object, which the caller destroys through its slot 0, or null.
void* GetClass(const char* className, int32_t interfaceVersion);

uint32_t InstallModule(CHostInstall* host, void* unused);

// Command 604 takes a ModuleInstallInfo pointer as its fourth argument.
uint32_t RunQNModuleCmd(uint32_t command, CHostInstall* host, void* unused, ...);

}  // extern "C"

}  // namespace pcl5c
