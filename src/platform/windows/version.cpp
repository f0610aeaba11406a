/*
 * Asks Windows for its version, first with the extended record and then with the basic one, and
 * returns a value-initialized SystemVersion when both calls fail.
 */
#include "platform/version.h"

#include <initializer_list>

#include "platform/windows/win32.h"

namespace pcl5c::platform {

SystemVersion Version() {
    OSVERSIONINFOEXA info = {};
    // Early systems refuse the extended record.
    for (const DWORD size : {sizeof(OSVERSIONINFOEXA), sizeof(OSVERSIONINFOA)}) {
        info.dwOSVersionInfoSize = size;
        if (GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info))) {
            return {info.dwMajorVersion, info.dwMinorVersion, info.dwPlatformId == VER_PLATFORM_WIN32_NT};
        }
    }
    return {};
}

}  // namespace pcl5c::platform
