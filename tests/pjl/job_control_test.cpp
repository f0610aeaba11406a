/*
 * Checks the PJL lines around a job: its start and end, timeout, panel messages, language switch
 * and status reports. JobControl tests mostly send one line at a time and change model flags
 * between calls, so each expectation builds on the flags set before it. StatusReports tests follow
 * the destination address from the settings to the lines that switch reports on and off. An
 * invalid address is remembered by the setup object, which is why that test creates a new one in
 * each round.
 */
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

std::string Ready(const std::string& text) { return "@PJL RDYMSG DISPLAY=\"" + text + "\"\r\n"; }

class JobControl : public SenderTest {
protected:
    JobControl() { priv.bNoJobNameStamp = 1; }

    std::string ReadyMessage() { return Sent(&CPDLInit::SendPJL_RDYMSG); }
};

// With unicodeNames the name goes out as UTF-8, so U+65E5 becomes the three bytes E6 97 A5. The
// end of the job first clears the panel with an empty ready message, unless the model takes none.
TEST_F(JobControl, JobAndEndOfJobCarryTheSameName) {
    model.dwModelCaps4.unicodeNames = 1;
    host.documentName = u"\u65E5";
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_JOB), "@PJL JOB NAME=\"\xE6\x97\xA5\"\r\n");
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_EOJ), Ready("") + "@PJL EOJ NAME=\"\xE6\x97\xA5\"\r\n");
    model.dwModelCaps5.noReadyMessage = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_EOJ), "@PJL EOJ NAME=\"\xE6\x97\xA5\"\r\n");
}

TEST_F(JobControl, SomeModelsTakeNoJobLinesOrNoTimeout) {
    model.dwModelCaps3.modelClass = 14;
    // The two outputs are joined so that one comparison proves both empty, including the ready
    // message that otherwise precedes EOJ.
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_JOB) + Sent(&CPDLInit::SendPJL_EOJ), "");
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETTIMEOUT), "@PJL SET TIMEOUT=300 \r\n");
    model.dwModelCaps0.noTimeout = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETTIMEOUT), "");
    // The flag is taken back first, so that class 21 alone accounts for the missing timeout.
    model.dwModelCaps0.noTimeout = 0;
    model.dwModelCaps3.modelClass = 21;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETTIMEOUT), "");
}

TEST_F(JobControl, TheOperatorMessageIsSentOnlyWhenThePanelCanShowIt) {
    // An empty text, a control character, a quote, or the bytes 9F and E9 used here suppress the
    // whole message; nothing is replaced or shortened.
    for (const char* text : {"", "a\x1B", "caf\xE9", "\x9F", "say \"go\""}) {
        SetField(priv.szPanelMessage, text);
        EXPECT_EQ(Sent(&CPDLInit::SendPJL_OPMSG), "") << text;
    }
    // Fills the field to its last byte without a terminator. Reading must stop at the end of the
    // field, after 32 bytes.
    std::ranges::fill(priv.szPanelMessage, '\xDF');
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_OPMSG), "@PJL OPMSG DISPLAY=\"" + std::string(32, '\xDF') + "\"\r\n");
}

// Kind 0 shows the job name, kind 1 a user name and kind 2 the alternative text. For kind 1 the
// logon name takes precedence over the system's as soon as the model has it, even when it is
// empty. Non-ASCII text needs anyReadyMessage, and noReadyMessage overrides everything set before
// it.
TEST_F(JobControl, TheReadyMessageShowsTheJobTheUserOrAText) {
    EXPECT_EQ(ReadyMessage(), "");
    jobOption.dwJobOpt1.readyMessage = 1;
    EXPECT_EQ(ReadyMessage(), Ready("Sample"));

    jobOption.wRdyMsgKind = 1;
    EXPECT_EQ(ReadyMessage(), Ready(""));
    model.dwModelCaps4.systemUserName = 1;
    EXPECT_EQ(ReadyMessage(), Ready("user"));
    system.userName.reset();
    EXPECT_EQ(ReadyMessage(), Ready("No UserName"));
    model.dwModelCaps4.logonUserName = 1;
    EXPECT_EQ(ReadyMessage(), Ready(""));
    SetField(jobOption.szUserName, "Ann");
    EXPECT_EQ(ReadyMessage(), Ready("Ann"));

    jobOption.wRdyMsgKind = 2;
    SetField(jobOption.szUserNameAlt, "\xE3\x81\x82");
    EXPECT_EQ(ReadyMessage(), "");
    model.dwModelCaps4.anyReadyMessage = 1;
    EXPECT_EQ(ReadyMessage(), Ready("\xE3\x81\x82"));
    model.dwModelCaps4.noReadyMessage = 1;
    EXPECT_EQ(ReadyMessage(), "");
}

TEST_F(JobControl, TheLanguageSwitchNamesTheModulesLanguage) {
    setup.m_nPdlType = PdlType::kPdf;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_ENTERLANGUAGE), "@PJL ENTER LANGUAGE=PDF \r\n");
    // Without the private settings the language falls back to PCLXL, although the module type is
    // still PDF.
    settings.withheld.insert(&priv);
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_ENTERLANGUAGE), "@PJL ENTER LANGUAGE=PCLXL \r\n");
}

class StatusReports : public SenderTest {};

TEST_F(StatusReports, TheAddressKeepsItsLeadingZerosAndThePortHasADefault) {
    // The sender cuts the text after every third character and does not check it, so the letters
    // come through.
    SetField(priv.szStatusAddr, "000255x301x0");
    EXPECT_EQ(Sent(&CPDLInit::SendStatusDestination),
              "@PJL SET QSENDADDR=\"000.255.x30.1x0\"\r\n@PJL SET QSENDPORT=9100\r\n");
    priv.dwStatusPort = 515;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQSENDPORT), "@PJL SET QSENDPORT=515\r\n");
}

TEST_F(StatusReports, AnInvalidAddressEndsThemForTheLifeOfTheObject) {
    priv.dwStatusSend.on = 1;
    // Two addresses have 11 and 13 digits, and one ends in 256, which is above 255. The last three
    // have the right length of 12 but contain a character that is not a digit.
    for (const char* address : {"", "01002003004", "0100200300400", "010020030256", "010-20030040",
                                "010020030\"04", "010020030\r\n4"}) {
        JobSetup job;
        SetField(priv.szStatusAddr, address);
        job.SendStatusBeforeJob(host);
        // A correct address comes too late: the first failure has silenced this object, including
        // the lines that switch reports off.
        SetField(priv.szStatusAddr, "010020030040");
        job.SendStatusInJob(host);
        job.SendPJL_USTATUSOFF(host);
        EXPECT_EQ(host.TakeOutput(), "") << address;
    }
}

TEST_F(StatusReports, OnlyAJobThatAskedForThemSwitchesThemOff) {
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_USTATUSOFF), "");
    priv.dwStatusSend.on = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_USTATUSOFF),
              "@PJL USTATUS JOB=QSENDOFF \r\n@PJL USTATUS QPAGESTAT=QSENDOFF \r\n");
}

TEST_F(StatusReports, TheirJobNameHasAtMost79Bytes) {
    const auto expectName = [&](const std::string& name) {
        EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETJOBNAMEStatus), "@PJL SET JOBNAME=\"" + name + "\"\r\n");
    };
    host.documentName = u"caf\u00E9";
    expectName("caf\xE9");
    system.ansiCodePage = 932;
    // In code page 932 the last character takes two bytes, which makes 78 + 2 = 80, one too many.
    // It is dropped whole rather than split, leaving 78. Plain text is cut at exactly 79.
    host.documentName = std::u16string(78, u'a') + u"\u3042";
    expectName(std::string(78, 'a'));
    priv.dwCustomJobName.on = 1;
    SetField(priv.szCustomJobNameAlt, "Custom");
    expectName("Custom");
    // The name meant for status reports takes precedence over the custom job name, which is still
    // switched on.
    SetField(priv.szStatusJobName, std::string(100, 's'));
    expectName(std::string(79, 's'));
}

}  // namespace
}  // namespace pcl5c::test
