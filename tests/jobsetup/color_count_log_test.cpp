#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "jobsetup/job_terms.h"
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

namespace fs = std::filesystem;
using ::testing::EndsWith;
using ::testing::HasSubstr;

const std::string kHeader = "[Date, Job Name, Color Page Count, Monochrome Page Count]\r\n";
const std::string kRecord = "2024/03/03 00:30:05, Sample, Color = 3, Mono = 1";

class ColorCountLog : public SenderTest {
protected:
    ColorCountLog() {
        std::string pattern = fs::temp_directory_path() / "pcl5c-log-XXXXXX";
        directory = mkdtemp(pattern.data());
        path = directory / "spool/drivers/w32x86/ZVACNT.log";
        fs::create_directories(path.parent_path());
        system.systemDirectory = directory;
        system.minutesEastOfUtc = 60;
        host.jobTime.emplace().stSubmitted = {2024, 3, 0, 2, 23, 30, 5, 0};
        SetSwitch(1);
    }
    ~ColorCountLog() override { fs::remove_all(directory); }

    void SetSwitch(uint32_t value) {
        system.localMachine.SetDword(Widen(kSharedFilesKey), u"IsColorPageCounterLog", value);
    }
    bool Log() { return setup.CreateColorCountLog(host, 3, 1); }
    std::string Text() const {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    fs::path directory;
    fs::path path;
};

TEST_F(ColorCountLog, IsKeptOnlyWhenSwitchedOn) {
    SetSwitch(2);
    EXPECT_TRUE(Log());
    EXPECT_FALSE(fs::exists(path));
    SetSwitch(1);
    EXPECT_TRUE(Log());
    EXPECT_TRUE(Log());
    EXPECT_EQ(Text(), kHeader + kRecord + "\r\n" + kRecord);
}

TEST_F(ColorCountLog, SeveralCopiesAreLoggedOnce) {
    priv.wCopies = 2;
    Log();
    Log();
    EXPECT_EQ(Text(), kHeader + "2024/03/03 00:30:05, Sample, Color = 6, Mono = 2");
}

TEST_F(ColorCountLog, TheAnsiPlatformHasItsOwnPlaceCopiesAndNameLength) {
    settings.platformKind = kAnsiPlatform;
    path = directory / "ZVACNT.log";
    host.copiesAnsi = 3;
    host.documentName.assign(300, u'n');
    host.jobTime.reset();
    Log();
    EXPECT_EQ(Text(), kHeader + "2024/03/03 14:05:09, " + std::string(259, 'n') + ", Color = 9, Mono = 3");
}

TEST_F(ColorCountLog, ANameCannotForgeARecordAndALongOneIsLeftOut) {
    host.documentName = u"a\r\n2024/01/01\tb";
    Log();
    EXPECT_THAT(Text(), EndsWith(", a  2024/01/01 b, Color = 3, Mono = 1"));
    host.documentName.assign(81, u'n');
    Log();
    EXPECT_THAT(Text(), EndsWith("00:30:05, , Color = 3, Mono = 1"));
}

TEST_F(ColorCountLog, RecordsOverThirtyDaysOldAreDroppedFromTheFront) {
    const struct {
        uint16_t year, month, day;
        const char* before;
        const char* after;
    } kCases[] = {
        {2024, 3, 3, "2024/02/01 a\r\n2024/02/02 b\r\n2020/01/01 c", "2024/02/02 b\r\n2020/01/01 c"},
        {2023, 3, 3, "2023/02/01 a", "2023/02/01 a"},
        {2025, 1, 30, "2024/12/31 a", "2024/12/31 a"},
        {2025, 1, 31, "2024/12/31 a", ""},
        {2025, 1, 1, "2023/12/31 a\r\n\r\nx\r\n2025/01/01 b", "2025/01/01 b"},
        {2024, 12, 31, "2025/01/01 a", "2025/01/01 a"},
    };
    for (const auto& row : kCases) {
        system.localTime = {row.year, row.month, 0, row.day, 0, 0, 0, 0};
        std::ofstream(path, std::ios::binary) << kHeader << row.before;
        EXPECT_TRUE(Log());
        EXPECT_EQ(Text(), kHeader + row.after + "\r\n" + kRecord) << row.before;
    }
}

TEST_F(ColorCountLog, WaitsForAnotherJobButNotForever) {
    SwitchDebugOn();
    std::optional<platform::ExclusiveFile> otherJob(path.string());
    EXPECT_FALSE(Log());
    EXPECT_THAT(system.debuggerText, HasSubstr("CPDLInit::CreateColorCountLog(): Error opening log file.\n"));

    const std::jthread finishes([&] {
        platform::Pause(100);
        otherJob.reset();
    });
    EXPECT_TRUE(Log());
    EXPECT_EQ(Text(), kHeader + kRecord);
}

TEST(DayOfYear, KnowsLeapYearsAndSurvivesBadMonths) {
    EXPECT_EQ(CPDLInit::DayOfYear(2024, 2, 29), 60);
    EXPECT_EQ(CPDLInit::DayOfYear(2000, 3, 1), 61);
    EXPECT_EQ(CPDLInit::DayOfYear(2100, 12, 31), 365);
    EXPECT_EQ(CPDLInit::DayOfYear(2024, 0, 5), 5);
    EXPECT_EQ(CPDLInit::DayOfYear(2024, 13, 5), 6);
}

}  // namespace
}  // namespace pcl5c::test
