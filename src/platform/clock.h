// The time of day.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pcl5c::platform {

// Laid out like the system's record, which the host also lends.
struct SystemTime {
    uint16_t year;
    uint16_t month;
    uint16_t dayOfWeek;
    uint16_t day;
    uint16_t hour;
    uint16_t minute;
    uint16_t second;
    uint16_t milliseconds;
};

SystemTime LocalTime();

// These fail for a time that does not exist.
std::optional<SystemTime> UtcToLocal(const SystemTime& utc);
std::optional<std::string> FormatTimeDigits(const SystemTime& time);     // "HHmmss"
std::optional<std::string> FormatTimeForLocale(const SystemTime& time);  // the system's default form

void Pause(uint32_t milliseconds);

}  // namespace pcl5c::platform
