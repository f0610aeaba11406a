/*
 * Checks how values stored per user and printer are found, read and deleted. The key is built from
 * a printer name, which comes from the settings or from a PrinterName value under the root key,
 * depending on the process. Tests fill the registry model and change the process path or service
 * flag, then read through the setup object.
 */
#include "jobsetup/user_values.h"

#include "support/host_test.h"

namespace pcl5c::test {
namespace {

constexpr char16_t kRoot[] = u"SOFTWARE\\Talvora Brenn";

// Binary + binds tighter than +=, so the printer name is appended to a temporary that already ends
// in the backslash.
std::u16string KeyOf(std::u16string_view printer) { return std::u16string(kRoot) + u'\\' += printer; }
std::string AsText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The two readers agree for an ordinary process. They part in a spooler process, where Read
// reaches the user's hive and ReadPlainly does not.
class UserValues : public SenderTest {
protected:
    std::string Read(const char* name) { return AsText(setup.GetJobAccountID(name, host)); }
    std::string ReadPlainly(const char* name) { return AsText(setup.GetUserRegValue(name, host)); }

    platform::RegistryModel& user = system.currentUser;
};

TEST_F(UserValues, APrinterOnAServerHasCommasInItsKey) {
    // A backslash would separate registry keys, so each one in the name becomes a comma.
    settings.printerName = u"\\\\server\\share";
    // The octal escape takes three digits, so this is 1, a null and 2. The explicit length keeps
    // the bytes after the null.
    const std::string bytes("1\0002", 3);
    user.SetBytes(KeyOf(u",,server,share"), u"QnBoxNumber", bytes);
    EXPECT_EQ(Read("QnBoxNumber"), bytes);
    EXPECT_EQ(ReadPlainly("QnBoxNumber"), bytes);
    EXPECT_EQ(Read("QnBoxPassword"), "");
}

TEST_F(UserValues, OnlyThePrintThunkPrefersTheStoredPrinterName) {
    user.SetBytes(KeyOf(u"Demo Printer"), u"Id", "host");
    user.SetBytes(KeyOf(u"Other"), u"Id", "stored");
    // The capitals show that the file name is matched without regard to case.
    system.processPath = u"C:\\Windows\\SPLWOW64.EXE";
    EXPECT_TRUE(CPDLInit::IsSplwow64());
    EXPECT_EQ(Read("Id"), "host");
    // Until this value exists, even the print thunk uses the name from the host.
    user.SetString(kRoot, u"PrinterName", u"Other");
    EXPECT_EQ(Read("Id"), "stored");
    system.processPath = u"C:\\Apps\\editor.exe";
    EXPECT_FALSE(CPDLInit::IsSplwow64());
    EXPECT_EQ(Read("Id"), "host");
}

TEST_F(UserValues, TheSecondPrinterNameServesAMissingKeyOrValue) {
    settings.printerNameAlt = u"\\\\server\\share";
    user.SetBytes(KeyOf(u",,server,share"), u"Id", "second");
    EXPECT_EQ(Read("Id"), "second");
    // The first printer's key now exists without the value, which must still lead on to the second
    // name.
    user.CreateKey(KeyOf(u"Demo Printer"));
    EXPECT_EQ(Read("Id"), "second");
    EXPECT_EQ(ReadPlainly("Id"), "second");
    user.SetBytes(KeyOf(u"Demo Printer"), u"Id", "first");
    EXPECT_EQ(Read("Id"), "first");
}

TEST_F(UserValues, OnlyTheSpoolersProcessesReachIntoTheUsersOwnHive) {
    system.isServiceProcess = true;
    // The service account has the root key but no value for the printer, so an empty result means
    // the user's hive was not consulted.
    system.serviceAccount.CreateKey(kRoot);
    user.SetBytes(KeyOf(u"Demo Printer"), u"Id", "42");
    EXPECT_EQ(Read("Id"), "");
    system.processPath = u"C:\\Windows\\System32\\PrintIsolationHost.exe";
    EXPECT_EQ(Read("Id"), "42");
    EXPECT_EQ(ReadPlainly("Id"), "");

    // With the service account emptied, the deletion has to take effect in the user's hive, which
    // the last check looks at directly.
    system.serviceAccount = {};
    user.SetString(kRoot, u"PrinterName", u"Demo Printer");
    EXPECT_TRUE(setup.DeleteUserReg("Id", host));
    EXPECT_FALSE(user.HasValue(KeyOf(u"Demo Printer"), u"Id"));
}

// Reading falls back on the host's printer name, but deletion does not: it fails until PrinterName
// is stored. A second deletion fails because the value is gone.
TEST_F(UserValues, DeletingNeedsTheStoredPrinterName) {
    user.SetBytes(KeyOf(u"Demo Printer"), u"Id", "42");
    EXPECT_FALSE(setup.DeleteUserReg("Id", host));
    user.SetString(kRoot, u"PrinterName", u"Demo Printer");
    EXPECT_TRUE(setup.DeleteUserReg("Id", host));
    EXPECT_FALSE(setup.DeleteUserReg("Id", host));

    EXPECT_TRUE(setup.DeleteRegValue(kUserKey, kPrinterNameValue));
    EXPECT_FALSE(user.HasValue(kRoot, u"PrinterName"));
    EXPECT_FALSE(setup.DeleteRegValue(kUserKey, kPrinterNameValue));
}

// With no stored value the login switch is off although the job asks for it. Once both values are
// stored as 0 the job options decide, and accounting wins over bUserLogin, which stays 1.
TEST_F(UserValues, AccountingAndLoginSwitchesExcludeEachOther) {
    jobOption.bUserLogin = 1;
    EXPECT_FALSE(setup.GetUseUserLoginClient(host));
    user.SetDword(KeyOf(u"Demo Printer"), u"QnUseUserLoginClient", 0);
    user.SetDword(KeyOf(u"Demo Printer"), u"QnUseJobAccountClient", 0);
    EXPECT_TRUE(setup.GetUseUserLoginClient(host));
    EXPECT_FALSE(setup.GetUseJobAccountClient(host));
    jobOption.dwJobOpt1.accounting = 1;
    EXPECT_FALSE(setup.GetUseUserLoginClient(host));
    EXPECT_TRUE(setup.GetUseJobAccountClient(host));
    // A value without any bytes counts as off here, even with accounting still set.
    user.SetBytes(KeyOf(u"Demo Printer"), u"QnUseJobAccountClient", "");
    EXPECT_FALSE(setup.GetUseJobAccountClient2(host));
}

TEST_F(UserValues, Windows8IsVersion6Point2) {
    system.version = {6, 1, true};
    EXPECT_FALSE(CPDLInit::IsWindows8OrLater());
    system.version = {6, 2, true};
    EXPECT_TRUE(CPDLInit::IsWindows8OrLater());
}

}  // namespace
}  // namespace pcl5c::test
