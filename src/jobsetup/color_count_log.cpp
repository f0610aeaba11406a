// The page-count log: a header line, then one record for each counted job of about the last month. The last
// record has no line end.
#include <algorithm>
#include <cstdlib>

#include "base/format.h"
#include "base/numbers.h"
#include "diag/debug.h"
#include "host/lent.h"
#include "jobsetup/job_terms.h"
#include "jobsetup/outside_text.h"
#include "jobsetup/pdl_init.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/registry.h"

namespace pcl5c {
namespace {

constexpr std::string_view kHeader = "[Date, Job Name, Color Page Count, Monochrome Page Count]\r\n";
constexpr std::string_view kLineEnd = "\r\n";
constexpr int kDaysKept = 30;
constexpr size_t kLongestName = 80;
constexpr size_t kLongestNameAnsi = 259;

// Another job that ends at the same moment holds the file for an instant.
std::optional<platform::ExclusiveFile> OpenLog(bool ansiPlatform) {
    constexpr uint32_t kPatienceMs = 1000;
    constexpr uint32_t kPauseMs = 50;
    const auto directory = platform::SystemDirectory();
    if (!directory) return std::nullopt;
    const std::string path =
        *directory + (ansiPlatform ? "\\ZVACNT.log" : R"(\spool\drivers\w32x86\ZVACNT.log)");
    for (uint32_t waited = 0;; waited += kPauseMs) {
        platform::ExclusiveFile file(path);
        if (file) return file;
        if (!file.IsBusy() || waited >= kPatienceMs) return std::nullopt;
        platform::Pause(kPauseMs);
    }
}

std::string SubmissionTime(CHostPrint& host) {
    const JobTimeInfo* info = host.GetJobTimeInfo();
    const auto submitted = info ? platform::UtcToLocal(info->stSubmitted) : std::nullopt;
    const platform::SystemTime time = submitted.value_or(platform::LocalTime());
    return Format("%d/%02d/%02d %s", time.year, time.month, time.day,
                  platform::FormatTimeForLocale(time).value_or(""));
}

std::string LoggedName(std::u16string_view documentName, bool ansiPlatform, uint32_t codePage) {
    std::string name;
    if (ansiPlatform) {
        name = CutAtCharacter(CopyStringIn(codePage, documentName), kLongestNameAnsi, codePage);
    } else {
        name = platform::ToMultiByte(platform::kSystemAnsi, documentName).value_or("");
        if (name.size() > kLongestName) name.clear();
    }
    // A line end in a name would forge a record.
    std::ranges::replace_if(
        name, [](char byte) { return static_cast<uint8_t>(byte) < ' '; }, ' ');
    return name;
}

// 0 where there is no number.
int NumberAt(std::string_view record, size_t position, size_t length) {
    const std::string field(record.substr(std::min(position, record.size()), length));
    return static_cast<int>(std::strtol(field.c_str(), nullptr, 10));
}

// A record starts with its date, as in 2024/03/09.
bool IsOld(std::string_view record, const platform::SystemTime& today) {
    const int year = NumberAt(record, 0, 4);
    const int yearsAgo = today.year - year;
    if (yearsAgo < 0) return false;
    if (yearsAgo > 1) return true;
    const int daysAgo = CPDLInit::DayOfYear(today.year, today.month, today.day) +
                        yearsAgo * CPDLInit::DayOfYear(year, 12, 31) -
                        CPDLInit::DayOfYear(year, NumberAt(record, 5, 2), NumberAt(record, 8, 2));
    return daysAgo > kDaysKept;
}

std::string_view AfterFirstLine(std::string_view text) {
    const size_t end = text.find(kLineEnd);
    return text.substr(end == std::string_view::npos ? text.size() : end + kLineEnd.size());
}

bool ReportWriteError(const char* operation) {
    DebugPrintf("CPDLInit::%s(): Error writing to log file.\n", operation);
    return false;
}

}  // namespace

bool CPDLInit::CreateColorCountLog(CHostPrint& host, int32_t colorPages, int32_t monoPages) {
    const auto records = RecordsOf(host);
    if (!records || m_bColorLogWritten) return true;
    const bool ansiPlatform = IsAnsiPlatform(records->settings);
    const int64_t copies = ansiPlatform ? host.GetCopiesAnsi() : static_cast<int16_t>(records->priv.wCopies);
    // The host may send each copy as a document of its own; the first record already counts them all.
    m_bColorLogWritten = copies > 1;
    if (!IsColorPageCounterLog(host)) return true;

    const std::string record = Format("%s, %s, Color = %d, Mono = %d", SubmissionTime(host),
                                      LoggedName(DocumentNameOf(host), ansiPlatform, m_uCodePage),
                                      ClampToInt32(copies * colorPages), ClampToInt32(copies * monoPages));
    const auto file = OpenLog(ansiPlatform);
    const auto size = file ? file->Size() : std::nullopt;
    if (!file || !size) {
        DebugPrintf("CPDLInit::CreateColorCountLog(): Error opening log file.\n");
        return false;
    }
    const auto append = [&](uint32_t end, std::string_view text) {
        return file->WriteAt(end, text) || ReportWriteError("CreateColorCountLog");
    };
    if (*size == 0) return CreateColorCountHeader(*file) && append(kHeader.size(), record);
    const auto end = ManageColorCountLog(*file, *size);
    return end && append(*end, std::string(kLineEnd) + record);
}

bool CPDLInit::IsColorPageCounterLog(CHostPrint& host) const {
    uint8_t value[4] = {};
    const auto query = [&](const auto* path, const auto* name) {
        uint32_t size = sizeof value;
        return platform::RegistryKey::Open(platform::Hive::kLocalMachine, path, platform::Access::kRead)
            .Query(name, value, size);
    };
    constexpr char kName[] = "IsColorPageCounterLog";
    const bool found = host.GetPlatformKind() == kAnsiPlatform
                           ? query(kSharedFilesKey, kName)
                           : query(CopyString(kSharedFilesKey).c_str(), CopyString(kName).c_str());
    return found && value[0] == 1;
}

bool CPDLInit::CreateColorCountHeader(const platform::ExclusiveFile& file) {
    return file.WriteAt(0, kHeader) || ReportWriteError("CreateColorCountHeader");
}

std::optional<uint32_t> CPDLInit::ManageColorCountLog(const platform::ExclusiveFile& file, uint32_t size) {
    const auto text = file.Read(size);
    if (!text) {
        DebugPrintf("CPDLInit::ManageColorCountLog(): Error reading log file.\n");
        return std::nullopt;
    }
    const platform::SystemTime today = platform::LocalTime();
    const std::string_view records = AfterFirstLine(*text);
    std::string_view kept = records;
    while (!kept.empty() && IsOld(kept, today)) kept = AfterFirstLine(kept);
    if (kept.size() == records.size()) return size;

    // Written before the file is shortened, so that a failure does not leave an empty log.
    const uint32_t start = size - static_cast<uint32_t>(records.size());
    const uint32_t end = start + static_cast<uint32_t>(kept.size());
    if (file.WriteAt(start, kept) && file.Truncate(end)) return end;
    ReportWriteError("ManageColorCountLog");
    return std::nullopt;
}

int CPDLInit::DayOfYear(int year, int month, int day) {
    constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool isLeapYear = year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
    return day + (month >= 1 && month <= 12 ? kDaysBefore[month - 1] : 0) + (isLeapYear && month > 2 ? 1 : 0);
}

}  // namespace pcl5c
