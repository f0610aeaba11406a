#include "platform/files.h"

#include <cstdio>

#include "platform/windows/win32.h"

namespace pcl5c::platform {
namespace {

bool Seek(const Handle& file, uint32_t offset) {
    LARGE_INTEGER position;
    position.QuadPart = offset;
    return SetFilePointerEx(file.get(), position, nullptr, FILE_BEGIN) != 0;
}

}  // namespace

std::optional<std::string> SystemDirectory() {
    char path[MAX_PATH];
    const UINT length = GetSystemDirectoryA(path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::nullopt;
    return path;
}

bool CanReadFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file) std::fclose(file);
    return file != nullptr;
}

ExclusiveFile::ExclusiveFile(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        m_busy = GetLastError() == ERROR_SHARING_VIOLATION;
        return;
    }
    m_handle = Handle(file, {[](void* open) { CloseHandle(open); }});
}

std::optional<uint32_t> ExclusiveFile::Size() const {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(m_handle.get(), &size) || size.HighPart != 0) return std::nullopt;
    return size.LowPart;
}

std::optional<std::string> ExclusiveFile::Read(uint32_t size) const {
    std::string bytes(size, '\0');
    DWORD read = 0;
    if (!Seek(m_handle, 0) || !ReadFile(m_handle.get(), bytes.data(), size, &read, nullptr) || read != size)
        return std::nullopt;
    return bytes;
}

bool ExclusiveFile::WriteAt(uint32_t offset, std::string_view bytes) const {
    DWORD written = 0;
    return Seek(m_handle, offset) &&
           WriteFile(m_handle.get(), bytes.data(), bytes.size(), &written, nullptr) &&
           written == bytes.size();
}

bool ExclusiveFile::Truncate(uint32_t size) const {
    return Seek(m_handle, size) && SetEndOfFile(m_handle.get());
}

}  // namespace pcl5c::platform
