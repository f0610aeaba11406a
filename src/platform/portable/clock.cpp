/*
 * Supplies local time, conversion from UTC, formatting and sleeping on top of std::chrono. The
 * zone is a fixed number of minutes in the system model, with no daylight saving rules, and the
 * model can also pin the local time. Times from outside are range-checked before they are
 * converted or formatted, and a bad one yields nothing.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

#include "base/format.h"
#include "platform/portable/system_model.h"

namespace pcl5c::platform {
namespace {

namespace chrono = std::chrono;
using Instant = chrono::sys_time<chrono::milliseconds>;

// A leap second, 60, is refused as well.
bool IsTimeOfDay(const SystemTime& time) {
    return time.hour < 24 && time.minute < 60 && time.second < 60 && time.milliseconds < 1000;
}

SystemTime InLocalZone(Instant utc) {
    // The offset is added before the date is split off, so the day can change: 20:00 UTC with 330
    // minutes is 01:30 on the next day.
    const Instant local = utc + chrono::minutes(System().minutesEastOfUtc);
    const auto midnight = chrono::floor<chrono::days>(local);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(local - midnight);
    const auto word = [](auto number) { return static_cast<uint16_t>(number); };
    // The order is that of SystemTime's fields, with the weekday, 0 for Sunday, between month and
    // day.
    return {word(int{date.year()}),
            word(unsigned{date.month()}),
            word(chrono::weekday(midnight).c_encoding()),
            word(unsigned{date.day()}),
            word(time.hours().count()),
            word(time.minutes().count()),
            word(time.seconds().count()),
            word(time.subseconds().count())};
}

}  // namespace

SystemTime LocalTime() {
    return System().localTime.value_or(
        InLocalZone(chrono::floor<chrono::milliseconds>(chrono::system_clock::now())));
}

std::optional<SystemTime> UtcToLocal(const SystemTime& utc) {
    // Month and day are limited before chrono sees them, because it keeps them in a byte and 257
    // could pass for 1. The weekday of the input is ignored.
    if (utc.year < 1601 || utc.year > 30827 || utc.month > 12 || utc.day > 31 || !IsTimeOfDay(utc))
        return std::nullopt;
    const auto date = chrono::year(utc.year) / utc.month / utc.day;
    // Catches days that the month lacks, such as 30 February.
    if (!date.ok()) return std::nullopt;
    return InLocalZone(chrono::sys_days(date) + chrono::hours(utc.hour) + chrono::minutes(utc.minute) +
                       chrono::seconds(utc.second) + chrono::milliseconds(utc.milliseconds));
}

std::optional<std::string> FormatTimeDigits(const SystemTime& time) {
    if (!IsTimeOfDay(time)) return std::nullopt;
    return Format("%02d%02d%02d", time.hour, time.minute, time.second);
}

// No locale is consulted: 9:05:07 gives 09:05:07 everywhere.
std::optional<std::string> FormatTimeForLocale(const SystemTime& time) {
    if (!IsTimeOfDay(time)) return std::nullopt;
    return Format("%02d:%02d:%02d", time.hour, time.minute, time.second);
}

void Pause(uint32_t milliseconds) { std::this_thread::sleep_for(chrono::milliseconds(milliseconds)); }

}  // namespace pcl5c::platform
