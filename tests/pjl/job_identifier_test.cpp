/*
 * Checks the identifier that a job gets in front of its ODVK comment. It is 15 characters long and
 * interleaves eight digits for the network address with seven for the time, written in base 94.
 * The helper Digits turns the characters back into numbers, so tests can compare one of the two
 * series at a time. Other tests cover when the identifier is left out and how long the address
 * library stays loaded.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "support/host_test.h"

namespace pcl5c::test {
namespace {

using testing::ElementsAre;

const std::string kComment = "@PJL COMMENT=\"ODVK:UP 1; COPY 1;\"\r\n";

class JobIdentifierTest : public SenderTest {
protected:
    JobIdentifierTest() { model.dwModelCaps4.jobIdentifier = 1; }

    std::string Block() { return Sent(&CPDLInit::SendIdentificationBlock); }

    // The values of every other digit of the identifier.
    std::vector<int> Digits(size_t first) {
        const std::string block = Block();
        // The fixed text before the identifier is 16 characters long and the identifier ends
        // before position 31. What remains around it must be an empty pair of quotes and the
        // comment.
        EXPECT_EQ(block.substr(0, 16) + block.substr(31), "@PJL SET QPJRI=\"\"\r\n" + kComment);
        std::vector<int> digits;
        // Starting at 0 yields eight digits, starting at 1 the seven between them. Codes begin at
        // the blank, 32, and skip the quote, 34, which would end the string: "!" is 1 and "#" is
        // 2.
        for (size_t at = 16 + first; at < 31; at += 2)
            digits.push_back(block[at] - (block[at] < '"' ? 32 : 33));
        return digits;
    }
    std::vector<int> AddressDigits() { return Digits(0); }
    std::vector<int> TimeDigits() { return Digits(1); }

    platform::LibraryModel& ipHelper = system.systemLibraries["iphlpapi"];
};

TEST_F(JobIdentifierTest, InterleavesTheAddressWithTheReversedTime) {
    // The first entry that is neither zero nor loopback is used, here 192.168.1.10. Each byte
    // takes two digits, high one first: 192 = 2 * 94 + 4 and 168 = 1 * 94 + 74.
    system.addressTable = {{0, 0, 0, 0}, {127, 0, 0, 1}, {192, 168, 1, 10}, {10, 0, 0, 1}};
    EXPECT_THAT(AddressDigits(), ElementsAre(2, 4, 1, 74, 0, 1, 0, 10));
    // 250 ms, second 309 of the hour, day 63 as 1512 hours, year 24.
    EXPECT_THAT(TimeDigits(), ElementsAre(62, 2, 27, 3, 8, 16, 24));
}

// The day value is the day of the year times 24: March 1 is day 60 or, in a leap year, 61, so 1440
// or 1464. The hour 23 leaves no trace, as 59:59 gives second 3599 = 38 * 94 + 27. Year 98 does
// not fit one digit and wraps to 98 - 94 = 4.
TEST_F(JobIdentifierTest, CountsLeapDaysButNotTheHour) {
    const struct {
        uint16_t year, month, day;
        int dayValue, yearDigit;
    } kCases[] = {{2023, 3, 1, 1440, 23},
                  {2024, 3, 1, 1464, 24},
                  {2100, 3, 1, 1440, 0},
                  {2098, 1, 1, 24, 4},
                  {2000, 12, 31, 8784, 0}};
    for (const auto& [year, month, day, dayValue, yearDigit] : kCases) {
        system.localTime = {year, month, 0, day, 23, 59, 59, 999};
        EXPECT_THAT(TimeDigits(), ElementsAre(59, 10, 27, 38, dayValue % 94, dayValue / 94, yearDigit))
            << year;
    }
}

TEST_F(JobIdentifierTest, WithoutAnAddressDrawsNumbersOfItsOwn) {
    // Remembers the first number after this seed. The final check gets the same number, which
    // shows that making an identifier takes nothing from the program's own random sequence.
    std::srand(1);
    const int next = std::rand();
    std::srand(1);

    system.addressTable = {{127, 0, 0, 1}};
    const std::vector<int> first = AddressDigits();
    ++system.localTime->second;
    EXPECT_NE(AddressDigits(), first);
    EXPECT_EQ(std::rand(), next);
}

// A library without its entry points is unloaded again and the comment goes out alone. Once
// usable, it is loaded once and kept for the second block.
TEST_F(JobIdentifierTest, KeepsTheLibraryOnlyWhileItIsOfUse) {
    const auto entryPoints = std::exchange(ipHelper.entryPoints, {});
    EXPECT_EQ(Block(), kComment);
    EXPECT_EQ(ipHelper.loadCount, 0);

    ipHelper.entryPoints = entryPoints;
    EXPECT_THAT(Block() + Block(), testing::StartsWith("@PJL SET QPJRI="));
    EXPECT_EQ(ipHelper.loadCount, 1);
}

TEST_F(JobIdentifierTest, NeedsTheModelTheLibraryAndALaterAnsiSystem) {
    // With no library at all, even the comment is missing, unlike the case where it lacks its
    // entry points.
    const auto libraries = std::exchange(system.systemLibraries, {});
    EXPECT_EQ(Block(), "");
    system.systemLibraries = libraries;

    settings.platformKind = kAnsiPlatform;
    system.version = {4, 0, false};
    EXPECT_EQ(Block(), "");
    system.version = {4, 10, false};
    EXPECT_NE(Block(), "");
    model.dwModelCaps4.jobIdentifier = 0;
    EXPECT_EQ(Block(), "");
}

// A job counts as kept when the user asked for it and the device can do it. Holding is enough for
// storage and separation; spooling counts when the model also stores spooled jobs. The last two
// rows have just one half of that pair and keep the identifier.
TEST_F(JobIdentifierTest, AJobThatTheDeviceKeepsGetsNone) {
    const struct {
        bool storage, separation, process, holds, spools, storesSpooled, identified;
    } kCases[] = {{1, 0, 0, 1, 0, 0, false}, {0, 1, 0, 1, 0, 0, false}, {0, 0, 1, 0, 1, 1, false},
                  {0, 0, 0, 1, 1, 1, true},  {1, 1, 1, 0, 1, 0, true},  {1, 1, 1, 0, 0, 1, true}};
    for (const auto& c : kCases) {
        priv.dwStorage.on = c.storage;
        priv.dwJobSeparation.on = c.separation;
        priv.dwJobProcess.on = c.process;
        jobOption.dwJobOpt0.holdsJobs = c.holds;
        jobOption.dwJobOpt0.spoolsJobs = c.spools;
        model.dwModelCaps2.storesSpooledJobs = c.storesSpooled;
        EXPECT_EQ(!Block().empty(), c.identified) << "case " << &c - kCases;
    }
}

}  // namespace
}  // namespace pcl5c::test
