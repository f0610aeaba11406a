#include "platform/portable/system_model.h"

#include <new>

#include "base/text.h"
#include "platform/code_page.h"
#include "platform/messages.h"

namespace pcl5c::platform {

SystemModel::SystemModel() {
    systemLibraries[kIpHelperLibrary].Export(
        kAddressTableEntryPoint, +[] {});
}

SystemModel& System() {
    static SystemModel model;
    return model;
}

SystemVersion Version() { return System().version; }

std::u16string ModulePath(void* instance) { return instance ? System().modulePath : System().processPath; }

std::string ModulePathAnsi(void* instance) {
    return ToMultiByte(kSystemAnsi, ModulePath(instance)).value_or("");
}

std::optional<std::u16string> UserName() { return System().userName; }

std::optional<std::string> UserNameAnsi() {
    const auto name = UserName();
    return name ? ToMultiByte(kSystemAnsi, *name) : std::nullopt;
}

QualifiedName QualifiedUserName(NameFormat format) {
    const auto name = System().qualifiedNames.find(format);
    return name == System().qualifiedNames.end() ? QualifiedName{"", kErrorNoneMapped} : name->second;
}

std::vector<Ipv4Address> ReadAddressTable(const Library& ipHelper) {
    return ipHelper.Find<void()>(kAddressTableEntryPoint) ? System().addressTable
                                                          : std::vector<Ipv4Address>();
}

std::optional<std::vector<Adapter>> ReadAdapters(const Library& ipHelper) {
    return ipHelper ? System().adapters : std::nullopt;
}

// Like the real debugger, the model loses a line rather than fail.
void WriteToDebugger(const char* text) noexcept try {
    System().debuggerText += text;
} catch (const std::bad_alloc&) {
}

void WriteToDebugger(const char16_t* text) noexcept try {
    System().debuggerText += Narrow(text);
} catch (const std::bad_alloc&) {
}

void ShowErrorBox(const char* text, const char* caption) { System().errorBoxes.emplace_back(caption, text); }

}  // namespace pcl5c::platform
