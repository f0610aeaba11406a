// Wine's network libraries do not survive being unloaded and loaded again, so the test program keeps them.
#include "platform/windows/win32.h"

namespace {

[[maybe_unused]] const HMODULE kKeptLibraries[] = {LoadLibraryA("iphlpapi.dll"), LoadLibraryA("secur32.dll")};

}  // namespace
