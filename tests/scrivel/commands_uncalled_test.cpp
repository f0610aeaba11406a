/*
 * Calls small Scrivel senders directly, along with the sender of the PCL XL stream header, and
 * compares their text. Each test changes the shared job and model fields step by step, so a later
 * check also depends on the settings made before it.
 */
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

using UncalledCommands = SenderTest;

TEST_F(UncalledCommands, EachNeedsScrivelAndItsOwnSetting) {
    // The two strings are the text before and after the settings below are turned on; equal
    // strings mean the command does not depend on them.
    const std::tuple<void (*)(CHostPrint&), const char*, const char*> cases[] = {
        {CPDLInit::SendScrivel_CCPYE, "CCPY E;", "CCPY E;"},
        {CPDLInit::SendScrivel_CCPYD, "CCPY D;", "CCPY D;"},
        {CPDLInit::SendScrivel_ENDC, "ENDC;", "ENDC;"},
        {CPDLInit::SendScrivel_TERM, "TERM;", "TERM;"},
        {CPDLInit::SendScrivel_SCRN, "SCRN 0;", "SCRN 7;"},
        {CPDLInit::SendScrivel_RCLT, "", "RCLT;"},
        {CPDLInit::SendScrivel_RES, "", "!R!RES;"}};
    for (const auto& [sender, plain, chosen] : cases) EXPECT_EQ(Sent(sender), plain);
    priv.wColorOpt.screen = 7;
    priv.dwJobFlags.rotatedCollation = model.dwModelCaps1.regional = 1;
    for (const auto& [sender, plain, chosen] : cases) EXPECT_EQ(Sent(sender), chosen);
    // The finisher setting silences RCLT even though rotatedCollation is still on.
    model.dwModelCaps4.finisherForms = 1;
    EXPECT_EQ(Sent(CPDLInit::SendScrivel_RCLT), "");
    settings.scrivelOverride = false;
    for (const auto& [sender, plain, chosen] : cases) EXPECT_EQ(Sent(sender), "");
}

TEST_F(UncalledCommands, TheAccountCodeCannotLeaveItsQuotes) {
    jobOption.dwJobOpt1.accounting = model.dwModelCaps2.quotedAccountCode = 1;
    EXPECT_EQ(Sent(CPDLInit::SendScrivel_ACNT), "");
    // The quote and the line break are dropped but the semicolons stay, so RES; remains text
    // inside the quoted string.
    SetField(jobOption.szAccountId, "12\";\r\nRES;");
    EXPECT_EQ(Sent(CPDLInit::SendScrivel_ACNT), "ACNT\"CODE\",\"12;RES;\";");
    model.dwModelCaps2.quotedAccountCode = 0;
    EXPECT_EQ(Sent(CPDLInit::SendScrivel_ACNT), "");
}

TEST_F(UncalledCommands, ThePclXlHeaderNamesTheModelsProtocol) {
    settings.scrivelOverride = false;
    // The two digits of the class become the protocol numbers, as 21 gives 2;1, but 31 falls back
    // to 1;1.
    const std::pair<uint16_t, std::string> cases[] = {
        {11, "1;1"}, {20, "2;0"}, {21, "2;1"}, {30, "3;0"}, {31, "1;1"}};
    for (const auto& [pclXlClass, protocol] : cases) {
        model.wPclXlClass = pclXlClass;
        EXPECT_EQ(Sent(CPDLInit::SendPCLXLStreamHeader),
                  ") HP-PCL XL;" + protocol + ";Comment Printer driver\r\n");
    }
}

}  // namespace
}  // namespace pcl5c::test
