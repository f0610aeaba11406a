/*
 * Runs module commands 601 to 604 against an Installer from the test support and checks the result
 * codes, the entries left in the installer and the fields of ModuleInstallInfo. The fixture's
 * constructor attaches the module through DllMain before a command goes out. Within a test, later
 * steps build on the entries that earlier ones left.
 */
#include "support/host_test.h"
#include "support/installer.h"

namespace pcl5c::test {
namespace {

using namespace std::string_literals;

struct ModuleCommands : SystemTest {
    ModuleCommands() { DllMain(this, 1, nullptr); }

    uint32_t Command(uint32_t number) { return RunQNModuleCmd(number, &installer, nullptr, &info); }

    Installer installer;
    ModuleInstallInfo info = {};
};

// Text longer than the 32-byte field would make the subtraction wrap around and append throw.
std::string Field(std::string text) { return text.append(32 - text.size(), '\0'); }

TEST_F(ModuleCommands, InstallsIntoTheFirstFreeEntryAndThenOverItsOwn) {
    // PDL1 is taken by another module type, so the install has to use PDL2. The second install
    // must recognise that entry as its own, which keeps the count at 2.
    installer.entries["PDL1"].dwModuleType = 1200;
    EXPECT_EQ(InstallModule(&installer, nullptr), 0U);
    EXPECT_EQ(Command(601), 0U);

    EXPECT_EQ(installer.entries.size(), 2U);
    EXPECT_EQ(devhost::BytesOf(installer.entries["PDL2"]),
              "\xA0\0\0\0"s + Field("ZV5C60_x86.dll") + Field("CPdlPcl5C") + Field("ZV5C60_x86.dll") +
                  Field("CPdl5CControlSet") +
                  "\xBD\x04\0\0\x01\x03\0\0\0\0\0\0\x03\0\x02\0\x01\0\x06\0\0\0\0\0\0\0\0\0"s);
    EXPECT_EQ(installer.versionedPath, system.modulePath);
}

TEST_F(ModuleCommands, AnOlderHostGetsTheFileNamePattern) {
    installer.dwRevision = 0;
    EXPECT_EQ(Command(601), 0U);
    EXPECT_STREQ(installer.entries["PDL1"].szModuleFile, "ZV5C60_%s.dll");
    EXPECT_STREQ(installer.entries["PDL1"].szModuleFile2, "ZV5C60_%s.dll");
}

TEST_F(ModuleCommands, ReportsAndRemovesItself) {
    installer.ansi = true;
    EXPECT_EQ(Command(602), 11U);
    EXPECT_EQ(Command(604), 0U);
    EXPECT_EQ(std::tuple(info.dwStatus, info.qwRegisteredVersion), std::tuple(903U, 0U));
    EXPECT_EQ(std::tuple(info.bFilled, info.qwFileVersion), std::tuple(1, Installer::kFileVersion));
    EXPECT_EQ(info.wszModulePath, system.modulePath);

    Command(601);
    Command(604);
    EXPECT_EQ(std::tuple(info.dwStatus, info.qwRegisteredVersion), std::tuple(901U, Installer::kFileVersion));
    // The entry still exists, but changed flags turn 901 into 902; removal has to work from that
    // state too.
    installer.entries["PDL1"].dwModuleFlags = 0x201;
    Command(604);
    EXPECT_EQ(info.dwStatus, 902U);

    EXPECT_EQ(Command(602), 0U);
    EXPECT_TRUE(installer.entries.empty());
}

TEST_F(ModuleCommands, EachRefusalHasItsResultAndStoresNothing) {
    EXPECT_EQ(Command(603), 10U);
    EXPECT_EQ(RunQNModuleCmd(604, &installer, nullptr, static_cast<ModuleInstallInfo*>(nullptr)), 0xFFFFU);
    for (const uint32_t command : {601, 602, 604})
        EXPECT_EQ(RunQNModuleCmd(command, nullptr, nullptr, &info), 9U);

    // 32 characters leave no room for the terminator in a 32-byte field. With 31 the name fits, so
    // the next 5 is due to writable alone.
    installer.fileName = std::string(32, 'x');
    EXPECT_EQ(Command(601), 5U);
    installer.fileName.pop_back();
    installer.writable = false;
    EXPECT_EQ(Command(601), 5U);
    // The earlier obstacles stay in place, so the changing results also pin the order of the
    // checks: allowed, then capable, then writable.
    installer.capable = false;
    EXPECT_EQ(Command(601), 9U);
    EXPECT_EQ(Command(604), 9U);
    installer.allowed = false;
    EXPECT_EQ(Command(601), 1U);
    EXPECT_TRUE(installer.entries.empty());
}

}  // namespace
}  // namespace pcl5c::test
