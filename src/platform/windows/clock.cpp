#include "platform/clock.h"

#include <bit>

#include "platform/windows/win32.h"

namespace pcl5c::platform {
namespace {

std::optional<std::string> FormatTime(const SystemTime& time, DWORD flags, const char* picture) {
    const auto system = std::bit_cast<SYSTEMTIME>(time);
    char text[128];
    if (GetTimeFormatA(LOCALE_SYSTEM_DEFAULT, flags, &system, picture, text, sizeof text) == 0)
        return std::nullopt;
    return text;
}

}  // namespace

SystemTime LocalTime() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return std::bit_cast<SystemTime>(now);
}

std::optional<SystemTime> UtcToLocal(const SystemTime& utc) {
    auto time = std::bit_cast<SYSTEMTIME>(utc);
    FILETIME universal;
    FILETIME local;
    if (!SystemTimeToFileTime(&time, &universal) || !FileTimeToLocalFileTime(&universal, &local) ||
        !FileTimeToSystemTime(&local, &time)) {
        return std::nullopt;
    }
    return std::bit_cast<SystemTime>(time);
}

std::optional<std::string> FormatTimeDigits(const SystemTime& time) {
    return FormatTime(time, TIME_FORCE24HOURFORMAT, "HHmmss");
}

std::optional<std::string> FormatTimeForLocale(const SystemTime& time) {
    return FormatTime(time, LOCALE_NOUSEROVERRIDE, nullptr);
}

void Pause(uint32_t milliseconds) { Sleep(milliseconds); }

}  // namespace pcl5c::platform
