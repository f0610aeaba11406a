/*
 * Implements the file calls with stdio streams and POSIX descriptors. Paths get forward slashes on
 * opening, and exclusiveness comes from an flock on the open file. Reads and writes name their
 * offset, so no file position is shared between them.
 */
#include "platform/files.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/portable/system_model.h"

namespace pcl5c::platform {
namespace {

std::string NativePath(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

// With -1 the system calls fail, so the methods of an unopened file report failure.
int Descriptor(const Handle& file) { return file ? fileno(static_cast<std::FILE*>(file.get())) : -1; }

Handle OpenFile(const std::string& path, const char* mode) {
    return Handle(std::fopen(NativePath(path).c_str(), mode),
                  {[](void* file) { std::fclose(static_cast<std::FILE*>(file)); }});
}

}  // namespace

std::optional<std::string> SystemDirectory() { return System().systemDirectory; }

bool CanReadFile(const std::string& path) { return OpenFile(path, "r") != nullptr; }

ExclusiveFile::ExclusiveFile(const std::string& path) {
    if (!OpenFile(path, "a")) return;  // creates a missing file
    // Append mode would send writes to the end whatever their offset, hence the second opening.
    Handle file = OpenFile(path, "r+");
    // Does not wait. The lock belongs to this opening, so a second ExclusiveFile on the same path
    // is busy even within one process.
    m_busy = file && flock(Descriptor(file), LOCK_EX | LOCK_NB) != 0;
    if (!m_busy) m_handle = std::move(file);
}

std::optional<uint32_t> ExclusiveFile::Size() const {
    struct stat status = {};
    if (fstat(Descriptor(m_handle), &status) != 0 || status.st_size > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(status.st_size);
}

std::optional<std::string> ExclusiveFile::Read(uint32_t size) const {
    std::string bytes(size, '\0');
    // A file shorter than `size` counts as a failure.
    if (pread(Descriptor(m_handle), bytes.data(), size, 0) != size) return std::nullopt;
    return bytes;
}

bool ExclusiveFile::WriteAt(uint32_t offset, std::string_view bytes) const {
    return pwrite(Descriptor(m_handle), bytes.data(), bytes.size(), offset) == std::ssize(bytes);
}

bool ExclusiveFile::Truncate(uint32_t size) const { return ftruncate(Descriptor(m_handle), size) == 0; }

}  // namespace pcl5c::platform
