/*
 * Simulates loading by looking names up in the system model's tables, one for system libraries and
 * one for paths.
 */
#include "platform/library.h"

#include "base/text.h"
#include "platform/portable/system_model.h"

namespace pcl5c::platform {
namespace {

Handle LoadFrom(std::map<std::string, LibraryModel>& table, const std::string& name) {
    const auto found = table.find(name);
    if (found == table.end()) return {};
    ++found->second.loadCount;
    // The handle points into the table, so the entry must stay there while a Library holds it.
    // Closing only lowers the count that loading raised.
    return Handle(&found->second, {[](void* library) { --static_cast<LibraryModel*>(library)->loadCount; }});
}

}  // namespace

Library Library::LoadSystem(const std::string& name) {
    return Library(LoadFrom(System().systemLibraries, name));
}

Library Library::Load(const std::string& path) { return Library(LoadFrom(System().libraries, path)); }

Library Library::Load(const std::u16string& path) { return Load(Narrow(path)); }

Library::EntryPoint Library::FindEntryPoint(const char* name) const {
    // Lets a library that failed to load be asked for entry points.
    if (!m_handle) return nullptr;
    const auto& entryPoints = static_cast<LibraryModel*>(m_handle.get())->entryPoints;
    const auto found = entryPoints.find(name);
    return found == entryPoints.end() ? nullptr : found->second;
}

}  // namespace pcl5c::platform
