#include "diag/debug.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

#include "platform/messages.h"
#include "platform/registry.h"

namespace pcl5c {
namespace {

constexpr size_t kLineSize = 512;

enum class Switch { kUnread, kOff, kOn };
std::atomic<Switch> g_switch = Switch::kUnread;

Switch ReadSwitch() noexcept try {
    using platform::RegistryKey;
    const auto key =
        RegistryKey::Open(platform::Hive::kLocalMachine, platform::kDriverKey, platform::Access::kQueryValue);
    uint32_t value = 0;
    uint32_t size = sizeof value;
    return key.Query("Debug", &value, size) && value == 1 ? Switch::kOn : Switch::kOff;
} catch (...) {
    return Switch::kUnread;
}

}  // namespace

bool IsDebugEnabled() noexcept {
    if (g_switch == Switch::kUnread) g_switch = ReadSwitch();
    return g_switch == Switch::kOn;
}

void ForgetDebugSwitch() noexcept { g_switch = Switch::kUnread; }

void DebugPrintf(const char* format, ...) noexcept {
    if (!IsDebugEnabled()) return;
    constexpr std::string_view kPrefix = "Zu User  : ";
    char line[kLineSize] = {};
    kPrefix.copy(line, kPrefix.size());
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line + kPrefix.size(), kLineSize - kPrefix.size(), format, arguments);
    va_end(arguments);
    platform::WriteToDebugger(line);
}

void DebugPrintfW(std::u16string_view format, std::u16string_view text) noexcept {
    if (!IsDebugEnabled()) return;
    char16_t line[kLineSize] = {};
    size_t length = 0;
    const auto append = [&](std::u16string_view piece) {
        length += piece.copy(line + length, kLineSize - 1 - length);
    };
    const size_t place = format.find(u"%s");
    append(format.substr(0, place));
    if (place != std::u16string_view::npos) {
        append(text);
        append(format.substr(place + 2));
    }
    platform::WriteToDebugger(line);
}

}  // namespace pcl5c
