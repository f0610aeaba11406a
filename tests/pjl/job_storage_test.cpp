/*
 * Checks the block of lines that stores, holds or copies a job, and the access codes that go into
 * it. Storage sends the block, and Key reduces it to the code for one mode, so tests can set up
 * stored codes and read back which was used. A code for one job is consumed when it is read, so a
 * second call to Key can give a different result. The fixture starts with a private job of three
 * copies on a device that holds jobs.
 */
#include "pjl/access_fixture.h"

namespace pcl5c::test {
namespace {

using namespace std::string_literals;

class JobStorageTest : public AccessTest {
protected:
    JobStorageTest() {
        model.dwModelCaps4.finisherForms = 2;
        jobOption.dwJobOpt0.holdsJobs = 1;
        priv.dwStorage.on = priv.dwStorage.isPrivate = 1;
        devmode.dmCopies = 3;
    }

    std::string Storage() { return Sent(&CPDLInit::SendPJL_JobStorage); }
    std::string Names() { return Sent(&CPDLInit::SendPJL_SETUSERNAME) + Sent(&CPDLInit::SendPJL_SETJOBNAME); }

    // The access code that a job in this mode gets.
    std::string Key(uint32_t mode) {
        priv.dwStorage.mode = mode;
        const std::string lines = Storage();
        const size_t at = lines.find("HOLDKEY=\"");
        // The 9 is the length of HOLDKEY=" with its quote. "none" means that there is no key line,
        // which differs from an empty key.
        return at == std::string::npos ? "none" : lines.substr(at + 9, lines.find("\"\r\n", at + 9) - at - 9);
    }

    void AskForCodesPerJob() {
        priv.wJobStorageCodeFlags.perUserFirst = priv.wPrivatePrintCodeFlags.perUserFirst = 1;
    }
};

// Modes without lines of their own still get the names and the quantity. Modes 8 and 9 ask for one
// copy, although three are set. Mode 0x10000 must stay unknown; cut to 16 bits it would be taken
// for mode 0.
TEST_F(JobStorageTest, EachModeWritesItsLinesThenTheNamesAndTheQuantity) {
    const std::string date = "@PJL SET QDATE=\" 03/03/2024 14:05\"\r\n";
    const std::string stored = "@PJL SET HOLDTYPE=PUBLIC \r\n@PJL SET QBARCODEOUTPUT=OFF\r\n" + date;
    const struct {
        uint32_t mode;
        std::string lines;
        char quantity = '3';
    } kCases[] = {
        {0, "@PJL SET HOLD=ON \r\n@PJL SET HOLDTYPE=PUBLIC \r\n"},
        {1, "@PJL SET HOLD=PROOF \r\n"},
        {2, "@PJL SET HOLD=STORE \r\n"},
        {3, "@PJL SET HOLD=ON \r\n@PJL SET HOLDTYPE=PRIVATE \r\n@PJL SET HOLDKEY=\"7351\"\r\n"},
        {4, ""},
        {5, "@PJL SET HOLD=QTEMPORARY\r\n" + stored},
        {6, "@PJL SET HOLD=QPERMANENT\r\n" + stored},
        {7, "@PJL SET HOLD=QVIRTUALMAILBOX\r\n@PJL SET QTY=1\r\n" + date},
        {8, "@PJL SET WBOX=Sales@PJL RESET\r\n@PJL SET WJOBPROCESS=PRIVATEDATA \r\n", '1'},
        {9, "@PJL SET WJOBPROCESS=FORMGALLERY \r\n", '1'},
        {10, ""},
        {0x10000, ""},
    };
    // The line break is removed from the box name, so the rest of the text stays inside the WBOX
    // line and does not become a command.
    SetField(priv.szStorageBoxName, "Sales\r\n@PJL RESET");
    // Names is also part of the expected text, so it must be shown to produce something first.
    ASSERT_THAT(Names(), testing::HasSubstr("JOBNAME"));
    for (const auto& [mode, lines, quantity] : kCases) {
        priv.dwStorage.mode = mode;
        EXPECT_EQ(Storage(), lines + Names() + "@PJL SET QTY=" + quantity + "\r\n") << mode;
    }

    model.dwModelCaps4.finisherForms = 0;
    EXPECT_EQ(Storage(), "");
}

// Without the ability to hold, mode 9 keeps its line and mode 1 loses it. Mode 1 comes back when
// the model stores spooled jobs and the device either spools or stores.
TEST_F(JobStorageTest, ADeviceThatCannotHoldJobsStillTakesAJobProcess) {
    const std::string rest = Names() + "@PJL SET QTY=3\r\n";
    jobOption.dwJobOpt0 = {};
    jobOption.dwJobOpt0.spoolsJobs = priv.dwJobFlags.deviceCopies = 1;
    priv.dwStorage.mode = 9;
    EXPECT_EQ(Storage(), "@PJL SET WJOBPROCESS=FORMGALLERY \r\n" + rest);
    priv.dwStorage.mode = 1;
    EXPECT_EQ(Storage(), rest);

    model.dwModelCaps2.storesSpooledJobs = 1;
    EXPECT_EQ(Storage(), "@PJL SET HOLD=PROOF \r\n" + rest);
    jobOption.dwJobOpt0.spoolsJobs = 0;
    jobOption.dwJobOpt0.storesJobs = 1;
    EXPECT_EQ(Storage(), "@PJL SET HOLD=PROOF \r\n" + rest);
}

TEST_F(JobStorageTest, WithoutStorageOnlyTheCopiesAreSettled) {
    // With deviceCollates the line is QTY if the job asks for device copies and the model can make
    // them, and COPIES otherwise. Without it, asking for device copies writes nothing, while plain
    // collation gives QTY.
    const struct {
        bool deviceCollates, deviceCopies, collate, canCopy;
        std::string_view line;
    } kCases[] = {{1, 1, 0, 1, "@PJL SET QTY=3\r\n"},
                  {1, 0, 1, 1, "@PJL SET COPIES=3\r\n"},
                  {1, 1, 1, 0, "@PJL SET COPIES=3\r\n"},
                  {0, 1, 0, 1, ""},
                  {0, 1, 1, 0, ""},
                  {0, 0, 1, 1, "@PJL SET QTY=3\r\n"}};
    priv.dwStorage.on = jobOption.dwJobOpt0.holdsJobs = 0;
    devmode.dmFields.collate = 1;
    for (const auto& c : kCases) {
        jobOption.dwJobOpt0.deviceCollates = c.deviceCollates;
        priv.dwJobFlags.deviceCopies = c.deviceCopies;
        devmode.dmCollate = c.collate;
        model.dwModelCaps2.deviceCopies = c.canCopy;
        EXPECT_EQ(Storage(), c.line) << "case " << &c - kCases;
    }

    // The last row's options still apply and gave QTY=3; with these two settings the names are
    // sent instead.
    model.dwModelCaps4.namesWithoutStorage = 1;
    jobOption.bVariantCode = 7;
    EXPECT_EQ(Storage(), Names());
}

TEST_F(JobStorageTest, ACodeForOneJobIsUsedOnceBeforeTheLastingAndTheDefaultCode) {
    const struct {
        uint32_t mode;
        const char *forOneJob, *lasting;
    } kModes[] = {{2, "QnJobStorageAccessCode", "JobJStorageId"}, {3, "QnPrivatePrintAccessCode", "JobPPId"}};
    system.localMachine.SetString(Widen(platform::kDriverKey), u"DefaultAccessCode", u"2468");
    for (const auto& [mode, forOneJob, lasting] : kModes) {
        // The flag is set for the mode under test alone, so each mode has to look at its own.
        priv.wJobStorageCodeFlags.perUserFirst = mode == 2;
        priv.wPrivatePrintCodeFlags.perUserFirst = mode == 3;
        EXPECT_EQ(Key(mode), "2468");

        StorePrinterName();
        // Bytes below 10 stand for digits and digit characters stand for themselves, so 01 00 39
        // 04 reads as 1094. The s suffix keeps the zero byte in the string.
        Store(forOneJob, "\x01\x00\x39\x04"s);
        Store(lasting, Enciphered("5555", 5));
        EXPECT_EQ(Key(mode), "1094");
        // Reading the code removes both it and the stored printer name. The next call therefore
        // falls through to the lasting code, which stays.
        EXPECT_FALSE(IsStored(forOneJob) || HasPrinterName());
        EXPECT_EQ(Key(mode), "5555");
        EXPECT_TRUE(IsStored(lasting));
    }
}

// With the flags off, stored codes are neither used nor deleted: mode 2 has no key and mode 3
// falls back to the default.
TEST_F(JobStorageTest, ACodeForOneJobIsLeftAloneUnlessTheSettingsAskForIt) {
    Store("QnJobStorageAccessCode", "1111");
    Store("QnPrivatePrintAccessCode", "2222");
    EXPECT_EQ(Key(2), "none");
    EXPECT_EQ(Key(3), "7351");
    EXPECT_TRUE(IsStored("QnJobStorageAccessCode") && IsStored("QnPrivatePrintAccessCode"));
}

TEST_F(JobStorageTest, TheHostDeletesACodeThatTheRegistryKeeps) {
    AskForCodesPerJob();
    setup.ForgetStoredPrinterName();
    Store("QnPrivatePrintAccessCode", "1234");
    // The same code is also a named value of the host, and reading it must clear that copy too.
    settings.namedValues["QnPrivatePrintAccessCode"] = "1234";
    EXPECT_EQ(Key(3), "1234");
    EXPECT_TRUE(settings.namedValues.empty());
}

TEST_F(JobStorageTest, CodesOfAnySizeAreFittedToTheModel) {
    const std::string longest(32, 'k');
    // Short codes have four digits: a lone 7 is filled up to 7000, 5000 threes are cut to 3333,
    // and a character that is no digit ends the code. Long codes stop at a zero byte or after 32
    // characters. JobPPId stays stored after its rows, but the one-job codes further down take
    // precedence over it.
    const struct {
        bool longCodes;
        const char* name;
        std::string bytes, key;
    } kCases[] = {
        {false, "JobPPId", Enciphered("12345", 5), ""},
        {false, "JobPPId", std::string(5, '\0'), ""},
        {true, "JobPPId", Enciphered(longest, 33), longest},
        {true, "JobPPId", Enciphered("a\nb", 5), "ab"},
        {false, "QnPrivatePrintAccessCode", "\x07\x08x9", "78"},
        {false, "QnPrivatePrintAccessCode", "\x07", "7000"},
        {false, "QnPrivatePrintAccessCode", std::string(5000, '\x03'), "3333"},
        {true, "QnPrivatePrintAccessCode", "open sesame\0rest"s, "open sesame"},
        {true, "QnPrivatePrintAccessCode", std::string(5000, 'k'), longest},
    };
    AskForCodesPerJob();
    for (const auto& [longCodes, name, bytes, key] : kCases) {
        model.dwModelCaps6.longAccessCodes = longCodes;
        Store(name, bytes);
        EXPECT_EQ(Key(3), key);
    }
}

// The three keys come from a one-job code, the default and a lasting code, so the three sources
// are all read with debugging on.
TEST_F(JobStorageTest, NoAccessCodeReachesTheDebugger) {
    SwitchDebugOn();
    AskForCodesPerJob();
    Store("QnPrivatePrintAccessCode", "1357");
    Store("JobJStorageId", Enciphered("2468", 5));
    EXPECT_EQ(Key(3), "1357");
    EXPECT_EQ(Key(3), "7351");
    EXPECT_EQ(Key(2), "2468");
    // Proves that debug text was written at all; without it the search for codes below would pass
    // on an empty string.
    EXPECT_THAT(system.debuggerText, testing::HasSubstr("DeleteUserReg"));
    EXPECT_THAT(system.debuggerText, testing::Not(testing::ContainsRegex("1357|7351|2468")));
}

}  // namespace
}  // namespace pcl5c::test
