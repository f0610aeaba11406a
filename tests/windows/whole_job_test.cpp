// Whole jobs from the real library, and its page-count log in the real system directory.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "jobsetup/job_terms.h"
#include "platform/files.h"
#include "support/stream_reader.h"
#include "support/whole_jobs.h"
#include "windows/dll.h"
#include "windows/without_domain.h"

namespace pcl5c::test {
namespace {

TEST(DllJob, OfTheColorModel) {
    EXPECT_EQ(Printable(WithoutDomain(PrintColorModelJob(DllGetClass()))), Printable(kColorModelJob));
}

TEST(DllJob, OfTheMonochromeModel) {
    EXPECT_EQ(Printable(WithoutDomain(PrintMonochromeModelJob(DllGetClass()))),
              Printable(kMonochromeModelJob));
}

class DllJobLog : public ::testing::Test {
protected:
    static constexpr char kSwitch[] = "IsColorPageCounterLog";
    const std::string kHeader = "[Date, Job Name, Color Page Count, Monochrome Page Count]\r\n";
    const std::string kRecordEnd = ", Report, Color = 0, Mono = 6";

    void SetUp() override {
        if (std::filesystem::exists(path)) GTEST_SKIP() << "this machine keeps a log of its own";
        m_ownsLog = true;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        const DWORD on = 1;
        ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, kSharedFilesKey, kSwitch, REG_DWORD, &on, sizeof on),
                  ERROR_SUCCESS);
    }
    void TearDown() override {
        if (!m_ownsLog) return;
        RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSharedFilesKey, kSwitch);
        std::filesystem::remove(path);
    }

    std::string Text() const {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    const std::string path = platform::SystemDirectory().value() + R"(\spool\drivers\w32x86\ZVACNT.log)";

private:
    bool m_ownsLog = false;
};

TEST_F(DllJobLog, IsCreatedAppendedToAndTrimmed) {
    PrintColorModelJob(DllGetClass());
    const std::string first = Text();
    ASSERT_TRUE(first.starts_with(kHeader + "2") && first.ends_with(kRecordEnd)) << first;

    // Longer than what replaces it, so the file has to shrink.
    const std::string old = "2001/01/01 " + std::string(500, 'x') + "\r\n";
    std::ofstream(path, std::ios::binary) << kHeader << old << first.substr(kHeader.size());
    PrintColorModelJob(DllGetClass());
    EXPECT_TRUE(Text().starts_with(first + "\r\n2") && Text().ends_with(kRecordEnd)) << Text();
    EXPECT_EQ(std::ranges::count(Text(), '\n'), 2);
}

TEST_F(DllJobLog, WaitsForAJobThatHoldsItButNotForever) {
    std::optional<platform::ExclusiveFile> otherJob(path);
    const auto start = std::chrono::steady_clock::now();
    PrintColorModelJob(DllGetClass());
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    EXPECT_EQ(otherJob->Size(), 0U);

    otherJob.reset();
    PrintColorModelJob(DllGetClass());
    EXPECT_TRUE(Text().ends_with(kRecordEnd)) << Text();
}

}  // namespace
}  // namespace pcl5c::test
