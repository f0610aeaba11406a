#include "platform/library.h"

#include "platform/files.h"
#include "platform/windows/win32.h"

namespace pcl5c::platform {
namespace {

Handle Own(HMODULE module) {
    return Handle(module, {[](void* loaded) { FreeLibrary(static_cast<HMODULE>(loaded)); }});
}

}  // namespace

Library Library::LoadSystem(const std::string& name) {
    const auto directory = SystemDirectory();
    if (!directory) return {};
    // The flag makes the library's own imports come from its directory too.
    return Library(
        Own(LoadLibraryExA((*directory + '\\' + name).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH)));
}

Library Library::Load(const std::string& path) { return Library(Own(LoadLibraryA(path.c_str()))); }

Library Library::Load(const std::u16string& path) {
    return Library(Own(LoadLibraryW(AsWchar(path.c_str()))));
}

Library::EntryPoint Library::FindEntryPoint(const char* name) const {
    if (!m_handle) return nullptr;
    return reinterpret_cast<EntryPoint>(GetProcAddress(static_cast<HMODULE>(m_handle.get()), name));
}

}  // namespace pcl5c::platform
