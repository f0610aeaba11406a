// Runs against both back ends, so that the portable model cannot drift from what Windows does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/identity.h"
#include "platform/network.h"
#include "platform/registry.h"
#include "platform/version.h"

namespace pcl5c::test {
namespace {

using namespace platform;

TEST(BackEnd, ConvertsCodePages) {
    // The last character is a surrogate pair in UTF-16 and must become one sequence of four bytes,
    // not two of three.
    EXPECT_EQ(ToMultiByte(kUtf8, u"é日\U0001F5A8"), "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x96\xA8");
    EXPECT_EQ(ToMultiByte(1252, u"€日é"), "\x80?\xE9");
    // A surrogate without its partner becomes U+FFFD instead of failing the conversion; an unknown
    // code page, below, gives nullopt.
    EXPECT_EQ(ToMultiByte(kUtf8, std::u16string{u'a', 0xD800}), "a\xEF\xBF\xBD");
    EXPECT_EQ(ToWide(kShiftJis, "a\x93\xFA"), u"a日");
    EXPECT_EQ(ToWide(kUtf8, "a\xFFz"), u"a\uFFFDz");
    EXPECT_EQ(ToWide(1258, "a"), u"a");
    EXPECT_EQ(ToWide(kUtf8, ""), u"");
    EXPECT_EQ(ToMultiByte(12345, u"a"), std::nullopt);

    // The character needs two bytes, so a buffer of one gets a count of 0 rather than half a
    // character.
    char one[1];
    EXPECT_EQ(ToMultiByte(kShiftJis, u"日", one), 0U);
    EXPECT_TRUE(IsLeadByte(kShiftJis, '\x93'));
    EXPECT_FALSE(IsLeadByte(kShiftJis, '\xB1') || IsLeadByte(1252, '\x93'));
}

TEST(BackEnd, KeysExistOnceCreatedInAnyCase) {
    // The key must not exist yet at this point. Calls on a key that did not open report failure.
    const RegistryKey missing =
        RegistryKey::Open(Hive::kCurrentUser, u"SOFTWARE\\Back End Test\\Key", Access::kRead);
    uint32_t size = 0;
    EXPECT_FALSE(missing || missing.Query("value", nullptr, size) || missing.DeleteValue(u"value"));

    EXPECT_TRUE(RegistryKey::Create(Hive::kCurrentUser, u"SOFTWARE\\Back End Test\\Key"));
    EXPECT_TRUE(RegistryKey::Open(Hive::kCurrentUser, "software\\back end test", Access::kRead));
    EXPECT_TRUE(RegistryKey::OpenInOwnHive(u"SOFTWARE\\Back End Test\\Key", Access::kAll));
    EXPECT_FALSE(RegistryKey::Open(Hive::kLocalMachine, "SOFTWARE\\Back End Test", Access::kRead));
}

TEST(BackEnd, AnExclusiveFileKeepsOthersOutAndItsBytes) {
    const std::string path = "back_end_test.tmp";
    std::remove(path.c_str());
    EXPECT_FALSE(CanReadFile(path));
    {
        const ExclusiveFile file(path);
        // The writes give "onE\r\ntwo", and the cut at 6 bytes leaves "onE\r\nt". The carriage
        // return counts as a byte, so no line end may be translated.
        EXPECT_TRUE(file.WriteAt(0, "one\r\ntwo") && file.WriteAt(2, "E") && file.Truncate(6));
        // The first file is still open here; its scope has to end before the path can be opened
        // again.
        const ExclusiveFile second(path);
        EXPECT_TRUE(!second && second.IsBusy());
    }
    {
        const ExclusiveFile file(path);
        EXPECT_EQ(file.Size(), 6U);
        EXPECT_EQ(file.Read(6), "onE\r\nt");
        // A read past the end fails as a whole instead of returning the 6 bytes there are.
        EXPECT_EQ(file.Read(7), std::nullopt);
    }
    EXPECT_TRUE(CanReadFile(path));
    std::remove(path.c_str());

    // A failure for another reason than sharing must not be reported as busy.
    const ExclusiveFile nowhere("no such folder\\file");
    EXPECT_FALSE(nowhere || nowhere.IsBusy());
}

TEST(BackEnd, TellsTheTimeAndRefusesImpossibleOnes) {
    EXPECT_GE(LocalTime().year, 2024);
    // The third field is the day of the week. It is 0 here although this day was a Thursday, so
    // the functions may not insist on it.
    const SystemTime time = {2024, 2, 0, 29, 14, 5, 9, 250};
    EXPECT_EQ(FormatTimeDigits(time), "140509");
    // Only minutes and seconds are compared, because the form of the hour depends on the locale.
    EXPECT_NE(FormatTimeForLocale(time).value().find(":05:09"), std::string::npos);
    EXPECT_EQ(UtcToLocal(time).value().milliseconds, 250);
    EXPECT_FALSE(UtcToLocal({2023, 13, 0, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(FormatTimeDigits({2024, 1, 0, 1, 25, 0, 0, 0}));
}

TEST(BackEnd, KnowsTheProcessTheUserAndTheSystem) {
    EXPECT_TRUE(ModulePath(nullptr).ends_with(u".exe") && ModulePathAnsi(nullptr).ends_with(".exe"));
    EXPECT_EQ(ToWide(kSystemAnsi, UserNameAnsi().value()), UserName().value());
    EXPECT_TRUE(Version().isNt && Version().IsAtLeast(5, 2));
    // No test machine is in a domain.
    EXPECT_EQ(QualifiedUserName(NameFormat::kDnsDomain).error, kErrorNoneMapped);
}

TEST(BackEnd, ReadsAddressesThroughTheIpHelper) {
    const std::vector<Ipv4Address> table = ReadAddressTable(Library::LoadSystem(kIpHelperLibrary));
    EXPECT_NE(std::ranges::find(table, Ipv4Address{127, 0, 0, 1}), table.end());
    // A library that is not loaded gives an empty result, not a crash.
    EXPECT_TRUE(ReadAddressTable(Library()).empty());
    EXPECT_FALSE(ReadAdapters(Library()));
}

}  // namespace
}  // namespace pcl5c::test
