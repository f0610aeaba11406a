// The forms of a job name that particular models need: numbered, fit for a custom box, and in UTF-8.
#include "base/format.h"
#include "jobsetup/job_terms.h"
#include "jobsetup/name_cut.h"
#include "jobsetup/name_sources.h"
#include "jobsetup/name_stamp.h"
#include "jobsetup/pdl_init.h"
#include "platform/clock.h"
#include "platform/code_page.h"

namespace pcl5c {
namespace {

constexpr char kJobNumberValue[] = "ZuJobNumber";
constexpr uint32_t kDwordType = 4;
constexpr uint32_t kLastJobNumber = 999;

uint32_t WrappedJobNumber(uint32_t number) { return number > kLastJobNumber ? 1 : number; }

platform::SystemTime SubmissionTime(CHostPrint& host) {
    const JobTimeInfo* info = host.GetJobTimeInfo();
    return info ? platform::UtcToLocal(info->stSubmitted).value_or(info->stSubmitted) : platform::LocalTime();
}

}  // namespace

std::string CPDLInit::ModifyJobName(std::string_view name, NameEncoding encoding, CHostPrint& host,
                                    bool increment) {
    constexpr size_t kRoomForName = 62;  // the 18 bytes that follow make it 80
    if (name.empty()) return kUnknownName;
    const platform::SystemTime time = SubmissionTime(host);
    uint32_t number = GetJobNumber(host);
    if (increment) {
        number = std::min(number, kLastJobNumber) + 1;
        if (!SetJobNumber(number, host)) number = 0;
    }
    return Format("%s-%s-%02d%02d%02d-%03d", CutName(name, kRoomForName, encoding),
                  platform::FormatTimeDigits(time).value_or("999999"), time.year % 100, time.month, time.day,
                  WrappedJobNumber(number));
}

uint32_t CPDLInit::GetJobNumber(CHostPrint& host) {
    uint32_t number = 0;
    uint32_t size = sizeof number;
    return AskSettings(host, &CHostSettings::GetNamedValueAlt, kJobNumberValue, &number, &size) ? number : 0;
}

bool CPDLInit::SetJobNumber(uint32_t value, CHostPrint& host) {
    const uint32_t number = WrappedJobNumber(value);
    return AskSettings(host, &CHostSettings::SetNamedValueAlt, kJobNumberValue, &number, kDwordType,
                       uint32_t{sizeof number});
}

std::string CPDLInit::ModifyJobNameInCustomBox(std::string_view name, NameEncoding encoding,
                                               const DmPrivate& priv) {
    // The box keeps each job in a file of this name.
    constexpr std::string_view kNotInFileNames = R"("*/:<>?\|)";
    const size_t limit = FieldText(priv.szCustomJobName).empty() ? 259 : 80;
    std::string boxName(CutName(name, limit, encoding));
    if (boxName.empty()) return kUnknownName;
    for (size_t at = 0; at < boxName.size(); ++at) {
        if (platform::IsLeadByte(encoding.codePage, boxName[at])) {
            ++at;
        } else if (kNotInFileNames.find(boxName[at]) != std::string_view::npos) {
            boxName[at] = '_';
        }
    }
    return boxName;
}

std::string CPDLInit::ConvertJobNameToUTF8(std::string_view name, CHostPrint& host, bool noStamp,
                                           size_t size) {
    std::string text(name);
    if (const auto records = RecordsOf(host); records && !noStamp && records->priv.bNoJobNameStamp == 0)
        text = Stamped(name, {platform::AnsiCodePage()}, NameLimit(records->model), PlainStamp(*records));
    text = WideToMultiByte(MultiByteToWide(text, platform::kSystemAnsi), platform::kUtf8);
    text.resize(CutName(text, size - 1, {platform::kUtf8, true}).size());

    if (IsFirstAnsiRelease(host)) {
        // This system cannot convert to UTF-8.
        std::erase_if(text, [](uint8_t byte) { return byte < 0x20 || byte > 0x7F; });
        if (text.empty()) return "No JobName";
    }
    return text;
}

}  // namespace pcl5c
