// The job identifier: 15 characters made of the workstation's address and the time of the job.
#include <random>

#include "jobsetup/direct_output.h"
#include "jobsetup/job_terms.h"
#include "pjl/local_address.h"
#include "platform/clock.h"

namespace pcl5c {
namespace {

bool IsKeptByDevice(const JobRecords& records) {
    const DmPrivate& priv = records.priv;
    const JobOptions0 options = records.job.dwJobOpt0;
    return (priv.dwStorage.on || priv.dwJobSeparation.on || priv.dwJobProcess.on) &&
           (options.holdsJobs || (options.spoolsJobs && records.model.dwModelCaps2.storesSpooledJobs));
}

uint32_t DayOfYear(const platform::SystemTime& time) {
    return CPDLInit::DayOfYear(time.year, time.month, time.day);
}

uint32_t SecondOfHour(const platform::SystemTime& time) { return time.minute * 60U + time.second; }

// Stands in for the four octets. The C library's generator belongs to the hosting process.
std::array<uint32_t, 4> RandomOctets(const platform::SystemTime& now) {
    const uint32_t hours = (now.year * 366U + DayOfYear(now)) * 24 + now.hour;
    std::mt19937 generator(hours * 3600 + SecondOfHour(now));
    std::array<uint32_t, 4> values = {};
    for (uint32_t& value : values) value = generator() % 32768;
    return values;
}

std::string AddressPart(const platform::Library& ipHelper, const platform::SystemTime& now) {
    std::string part;
    if (const auto address = FirstUsableAddress(ipHelper)) {
        for (const uint8_t octet : *address) part += CPDLInit::EncodeBase94(octet, 2);
    } else {
        for (const uint32_t value : RandomOctets(now)) part += CPDLInit::EncodeBase94(value, 2);
    }
    return part;
}

// The day is counted in hours, but the hour of the day is left out.
std::string TimePart(const platform::SystemTime& now) {
    return CPDLInit::EncodeBase94(now.year % 100, 1) + CPDLInit::EncodeBase94(DayOfYear(now) * 24, 2) +
           CPDLInit::EncodeBase94(SecondOfHour(now), 2) + CPDLInit::EncodeBase94(now.milliseconds, 2);
}

// The address forwards, with the time backwards between its characters.
std::string Interleaved(std::string_view address, std::string time) {
    std::string value;
    for (const char digit : address) {
        value += digit;
        if (time.empty()) break;
        value += time.back();
        time.pop_back();
    }
    return value;
}

}  // namespace

void CPDLInit::SendIdentificationBlock(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !records->model.dwModelCaps4.jobIdentifier) return;
    if (!m_hIpHlpApi) m_hIpHlpApi = platform::Library::LoadSystem(platform::kIpHelperLibrary);
    if (!m_hIpHlpApi || IsFirstAnsiRelease(host) || IsKeptByDevice(*records)) return;
    SendPJL_SETQPJRI(host);
    SendPJL_COMMENT_ODVK(host);
}

void CPDLInit::SendPJL_SETQPJRI(CHostPrint& host) {
    if (!m_hIpHlpApi.Find<void()>(platform::kAddressTableEntryPoint)) {
        m_hIpHlpApi = {};
        return;
    }
    const platform::SystemTime now = platform::LocalTime();
    WritePjl(host, "@PJL SET QPJRI=\"", Interleaved(AddressPart(m_hIpHlpApi, now), TimePart(now)), "\"\r\n");
}

}  // namespace pcl5c
