#include "platform/identity.h"

#include "base/text.h"
#include "platform/library.h"
#include "platform/windows/win32.h"

namespace pcl5c::platform {

std::u16string ModulePath(void* instance) {
    char16_t path[MAX_PATH] = {};
    GetModuleFileNameW(static_cast<HMODULE>(instance), AsWchar(path), MAX_PATH);
    return std::u16string(BoundedText(path, MAX_PATH - 1));
}

std::string ModulePathAnsi(void* instance) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(static_cast<HMODULE>(instance), path, MAX_PATH);
    return std::string(BoundedText(path, MAX_PATH - 1));
}

std::optional<std::u16string> UserName() {
    char16_t name[MAX_PATH];
    DWORD size = MAX_PATH;
    if (!GetUserNameW(AsWchar(name), &size)) return std::nullopt;
    return name;
}

std::optional<std::string> UserNameAnsi() {
    char name[256];
    DWORD size = sizeof name;
    if (!GetUserNameA(name, &size)) return std::nullopt;
    return name;
}

QualifiedName QualifiedUserName(NameFormat format) {
    // Not imported: the loader would look for this library in the application's folder first.
    const Library security = Library::LoadSystem("secur32.dll");
    auto* getName = security.Find<BOOLEAN WINAPI(NameFormat, char*, ULONG*)>("GetUserNameExA");
    QualifiedName name;
    if (!getName) {
        name.error = ERROR_PROC_NOT_FOUND;
        return name;
    }
    ULONG size = MAX_PATH;
    const auto ask = [&] {
        name.text.assign(size, '\0');
        name.error = getName(format, name.text.data(), &size) ? 0 : GetLastError();
    };
    ask();
    name.retried = name.error == ERROR_MORE_DATA;
    if (name.retried) ask();
    name.text.resize(name.error == 0 ? BoundedText(name.text.data(), name.text.size()).size() : 0);
    return name;
}

}  // namespace pcl5c::platform
