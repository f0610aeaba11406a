// The real library, loaded by name as a host loads it.
#pragma once

#include <stdexcept>

#include "platform/windows/win32.h"

// A macro of the Windows headers, which would rename the stand-in host's operation.
#undef StartDoc

namespace pcl5c::test {

inline HMODULE Dll() {
    static const HMODULE dll = LoadLibraryA("ZV5C60_x86.dll");
    if (!dll) throw std::runtime_error("ZV5C60_x86.dll does not load");
    return dll;
}

template <class Function>
Function* DllExport(const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(Dll(), name)));
}

inline auto DllGetClass() { return DllExport<void*(const char*, int)>("GetClass"); }

}  // namespace pcl5c::test
