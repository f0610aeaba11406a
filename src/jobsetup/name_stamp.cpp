#include "jobsetup/name_stamp.h"

#include "base/format.h"
#include "base/table.h"
#include "diag/debug.h"
#include "jobsetup/job_terms.h"
#include "platform/clock.h"

namespace pcl5c {
namespace {

constexpr int kUnderscoreProfile = 7;
constexpr size_t kMaxStampText = 31;
constexpr size_t kDefaultNameLimit = 15;
constexpr size_t kUnstampableSize = 256;

std::string TimeStamp(const JobRecords& records, bool underscores) {
    using namespace language;
    const Code code = LanguageOf(records);
    const bool dayFirst = IsOneOf(code, {kGerman, kSpanish, kFrench, kItalian, kDutch, kPortuguese});
    const platform::SystemTime now = platform::LocalTime();
    const auto stamp = [&](int first, int second, int third) {
        return Format(
            underscores || dayFirst ? "_%02d%02d%02d_%02d%02d%02d%03d" : " %02d%02d%02d %02d%02d%02d%03d",
            first, second, third, now.hour, now.minute, now.second, now.milliseconds);
    };
    const int year = now.year % 100;
    if (dayFirst) return stamp(now.day, now.month, year);
    return code == kJapanese ? stamp(year, now.month, now.day) : stamp(now.month, now.day, year);
}

}  // namespace

std::string PlainStamp(const JobRecords& records) { return TimeStamp(records, false); }

std::string JobStamp(const JobRecords& records) {
    if (records.priv.wProfileCode != kUnderscoreProfile) return PlainStamp(records);
    if (!records.job.wJobStampText.on) return TimeStamp(records, true);
    return std::string(BoundedText(records.job.szJobStampText, kMaxStampText));
}

size_t NameLimit(const MdBase& model) {
    const size_t limit = model.wJobNameSize != 0 ? model.wJobNameSize : kDefaultNameLimit;
    DebugPrintf("pMdBase->wJobNameSize: %d\n", model.wJobNameSize);
    DebugPrintf("m_jobname_size: %d\n", static_cast<int>(limit));
    return limit;
}

std::string Stamped(std::string_view name, NameEncoding encoding, size_t limit, std::string_view stamp) {
    if (name.size() >= kUnstampableSize) return std::string(name);
    // The model has room for one byte more, in case a two-byte character straddles the limit.
    if (name.size() > limit + 1) name = CutNameAtOrAfter(name, limit, encoding);
    return std::string(name).append(stamp);
}

}  // namespace pcl5c
