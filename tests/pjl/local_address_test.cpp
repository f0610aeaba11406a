#include <cstring>

#include "support/host_test.h"

namespace pcl5c::test {
namespace {

constexpr char kLongAddress[] = "2001:0db8:85a3:0000:0000:8a2e:0370:7334%4294967295";

int32_t GiveLongAddress(char* text) {
    std::memcpy(text, kLongAddress, sizeof kLongAddress);
    return 1;
}

class LocalAddressTest : public HostTest {
protected:
    LocalAddressTest() {
        system.addressTable = {{0, 0, 0, 0}, {127, 0, 0, 1}};
        companion.Export("GetIPv6AddrStr", GiveLongAddress);
    }

    using Answer = std::pair<bool, std::string>;
    Answer Search() {
        Answer answer;
        answer.first = CPDLInit::GetIPAddressString(host, answer.second);
        EXPECT_EQ(companion.loadCount + system.systemLibraries["iphlpapi"].loadCount, 0);
        return answer;
    }

    const Answer nothing = {false, "0.0.0.0"};
    platform::LibraryModel& companion = system.libraries["C:\\Drivers\\ZVPLSWIP.DLL"];
};

TEST_F(LocalAddressTest, TriesTheTableThenTheAdaptersThenTheCompanion) {
    EXPECT_EQ(Search(), Answer(true, kLongAddress));

    system.adapters = {{false, "192.168.0.7"}};
    EXPECT_EQ(Search(), Answer(true, "0.0.0.0"));
    system.adapters = {{true, "10.0.0.1"}, {true, "10.0.0.2"}, {false, "192.168.0.7"}};
    EXPECT_EQ(Search(), Answer(true, "10.0.0.2"));

    system.addressTable.insert(system.addressTable.end(), {{127, 0, 0, 2}, {10, 1, 2, 3}});
    EXPECT_EQ(Search(), Answer(true, "127.0.0.2"));
}

TEST_F(LocalAddressTest, FailsWithoutAnAnswerOfTheCompanion) {
    companion.Export(
        "GetIPv6AddrStr", +[](char*) { return int32_t{0}; });
    EXPECT_EQ(Search(), nothing);
    companion.entryPoints.clear();
    EXPECT_EQ(Search(), nothing);
}

TEST_F(LocalAddressTest, LeavesTheCompanionAloneOnWindows2000AndWithoutSettings) {
    system.version = {5, 0, true};
    EXPECT_EQ(Search(), nothing);
    system.version = {5, 1, true};
    EXPECT_TRUE(Search().first);
    settings.withheld = {&settings};
    EXPECT_EQ(Search(), nothing);
}

TEST_F(LocalAddressTest, NeverLoadsTheCompanionByABareName) {
    for (const std::string directory : {"", "Drivers"}) {
        system.libraries[directory + "ZVPLSWIP.DLL"] = companion;
        settings.driverDirectory = Widen(directory);
        EXPECT_EQ(Search(), nothing);
    }
}

}  // namespace
}  // namespace pcl5c::test
