/*
 * Checks the two job comments, ODVK and INFO, that describe a job's layout, copies, duplex, colour
 * and sender address. Both are built from the settings at the moment of the call, so tests change
 * a few fields and send again. INFO also writes corrected duplex and colour values back into those
 * settings, which later calls then see. That makes the order of the statements in a test matter.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "support/host_test.h"

namespace pcl5c::test {
namespace {

using testing::HasSubstr;

class JobCommentsTest : public SenderTest {
protected:
    std::string Odvk() { return Sent(CPDLInit::SendPJL_COMMENT_ODVK); }
    std::string Info() { return Sent(CPDLInit::SendPJL_COMMENT_INFO); }
};

TEST_F(JobCommentsTest, OdvkListsCoversInsertsAndInterleavedSheets) {
    priv.wPagesPerSheet = 2;
    priv.wCopies = 3;
    EXPECT_EQ(Odvk(), "@PJL COMMENT=\"ODVK:UP 2; COPY 3;\"\r\n");

    priv.dwCoverMode.on = priv.dwPageInsert.on = priv.dwInsertCopy.on = 1;
    // The list keeps its stored order and repeats nothing: 0, 5, 3 and 255 remain. The 2, the 256,
    // the later zeros and the eleventh entry, 11, do not appear.
    std::ranges::copy(std::array<uint16_t, 11>{0, 5, 2, 256, 3, 0, 0, 0, 0, 255, 11}, priv.wInsertPages);
    EXPECT_EQ(Odvk(), "@PJL COMMENT=\"ODVK:UP 2; COPY 3; CVR 1; PGIS 0,5,3,255; TSIS 1;\"\r\n");

    // Clearing the record takes the page and copy counts down to 0. With dwInsertMode instead of
    // dwPageInsert, a page number above 255 is accepted, and a back cover turns CVR 1 into CVR 2.
    priv = {};
    priv.dwCoverSheet.on = priv.dwCoverSheet.back = priv.dwInsertMode.on = priv.dwInterleaveSheet.on = 1;
    priv.wInsertPages[0] = 300;
    EXPECT_EQ(Odvk(), "@PJL COMMENT=\"ODVK:UP 0; COPY 0; CVR 2; PGIS 300; TSIS 1;\"\r\n");
}

// The word changes with the source. Collated copies give SQTY, a single one gives COPY, and a job
// that the device holds gives QTY with dmCopies, here 7 instead of wCopies.
TEST_F(JobCommentsTest, TheCopiesFieldSaysWhoMakesTheCopies) {
    priv.wCopies = 5;
    devmode.dmCollate = devmode.dmFields.collate = 1;
    EXPECT_THAT(Odvk(), HasSubstr("; SQTY 5;"));
    priv.wCopies = 1;
    EXPECT_THAT(Odvk(), HasSubstr("; COPY 1;"));

    jobOption.dwJobOpt0.holdsJobs = 1;
    jobOption.dwJobOpt1.copiesSource = 2;
    devmode.dmCopies = 7;
    EXPECT_THAT(Odvk(), HasSubstr("; QTY 7;"));

    jobOption.dwJobOpt0.deviceCollates = 1;
    settings.platformKind = kAnsiPlatform;
    // On the ANSI platform the number comes from the host and is printed with its sign.
    host.copiesAnsi = -2;
    EXPECT_THAT(Info(), HasSubstr("; COPY -2;"));
}

TEST_F(JobCommentsTest, InfoSwitchesOffDuplexThatTheModelLacks) {
    priv.wDuplex.on = priv.wDuplex.allowed = 1;
    model.dwModelCaps0.builtInDuplexer = 1;
    EXPECT_EQ(Info(),
              "@PJL COMMENT=\"INFO:NUP 1; DUPLEX ON; COPY 1; COLORMODE MONO; IPADDRESS <192.0.2.10>;\"\r\n");

    model.dwModelCaps0.builtInDuplexer = 0;
    EXPECT_THAT(Info(), HasSubstr(" DUPLEX OFF;"));
    // INFO has cleared the whole duplex word, not just the part it reports. Manual duplex, set
    // afterwards on its own, is enough for ON.
    EXPECT_EQ(RawWord(priv.wDuplex), 0);
    priv.wDuplex.manual = 1;
    EXPECT_THAT(Info(), HasSubstr(" DUPLEX ON;"));
}

// With class 3, forceMono works until hasPaperFeature is set. With class 4 it works in spite of
// that feature, unless the colour mode is locked; a locked mode can still be monochrome through
// its own option.
TEST_F(JobCommentsTest, InfoForcesMonochromeOnlyOnNewerColourModels) {
    model.dwModelCaps0.color = 1;
    model.dwModelCaps1.colorClass = 3;
    priv.dwPaperFlags.forceMono = 1;
    EXPECT_THAT(Info(), HasSubstr(" COLORMODE MONO;"));
    settings.hasPaperFeature = true;
    EXPECT_THAT(Info(), HasSubstr(" COLORMODE COLOR;"));

    model.dwModelCaps1.colorClass = 4;
    priv.bColorModeLocked = 1;
    EXPECT_THAT(Info(), HasSubstr(" COLORMODE COLOR;"));
    priv.wColorMode.mode = kColorModeByOption;
    priv.wColorOpt.mono = 1;
    EXPECT_THAT(Info(), HasSubstr(" COLORMODE MONO;"));

    priv.wColorMode.mode = priv.bColorModeLocked = 0;
    EXPECT_THAT(Info(), HasSubstr(" COLORMODE MONO;"));
    // Forcing is stored in the settings, so the steps after INFO treat the job as monochrome.
    EXPECT_EQ(priv.wColorMode.mode, kColorModeMono);
}

TEST_F(JobCommentsTest, InfoCarriesAWholeAddressButNoHostileOne) {
    // Static because the exported function is a plain pointer, and a lambda that captures cannot
    // be turned into one.
    static const char* address;
    system.addressTable = {};
    EXPECT_THAT(Info(), HasSubstr(" IPADDRESS <0.0.0.0>;"));

    system.libraries["C:\\Drivers\\ZVPLSWIP.DLL"].Export(
        "GetIPv6AddrStr", +[](char* text) {
            std::strcpy(text, address);
            return int32_t{1};
        });
    address = "2001:db8:85a3:1:2:8a2e:370:7334";
    EXPECT_THAT(Info(), HasSubstr(" IPADDRESS <2001:db8:85a3:1:2:8a2e:370:7334>;"));
    // The quote and line break would end the comment and start a command of their own, so the
    // address is left out whole and the brackets stay empty.
    address = "::1\"\r\n@PJL RESET";
    EXPECT_THAT(Info(), testing::EndsWith(" IPADDRESS <>;\"\r\n"));
}

}  // namespace
}  // namespace pcl5c::test
