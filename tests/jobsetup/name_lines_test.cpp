/*
 * Checks the PJL lines that carry the job name, user name, domain and finish notice, and the line
 * that suspends a job. Each helper sends one line through the fixture and returns the text, which
 * is empty when no line is due. The tests add one source of a name after another without removing
 * the earlier ones, so the order of the steps is the order of precedence being checked.
 */
#include "jobsetup/job_terms.h"
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

constexpr char16_t kPrinterKey[] = u"SOFTWARE\\Talvora Brenn\\Demo Printer";

std::string UserLine(const std::string& name) { return "@PJL SET USERNAME=\"" + name + "\"\r\n"; }
std::string NoticeLine(const std::string& address) {
    return "@PJL SET QJOBFINISHNOTICE=\"" + address + "\"\r\n";
}

class NameLines : public SenderTest {
protected:
    std::string User() { return Sent(&CPDLInit::SendPJL_SETUSERNAME); }
    std::string Notice() { return Sent(&CPDLInit::SendPJL_SETQJOBFINISHNOTICE); }
};

TEST_F(NameLines, AnAnsiJobNameBecomesUtf8OnlyForAUnicodeModel) {
    priv.bNoJobNameStamp = 1;
    SetField(priv.szJobNameOverride, "caf\xE9");
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETJOBNAME), "@PJL SET JOBNAME=\"caf\xE9\"\r\n");
    model.dwModelCaps4.unicodeNames = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETJOBNAME), "@PJL SET JOBNAME=\"caf\xC3\xA9\"\r\n");
    // A zero in the registry overrules the model's own flag, which is still set.
    host.machineRegistry[{kSharedFilesKey, "IsUnicodeModel"}] = devhost::BytesOf(uint32_t{0});
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETJOBNAME), "@PJL SET JOBNAME=\"caf\xE9\"\r\n");
}

TEST_F(NameLines, AUtf8JobNameIsNeverConvertedTwice) {
    priv.bNoJobNameStamp = 1;
    model.dwModelCaps4.unicodeNames = 1;
    host.documentName = u"caf\u00E9";
    SetField(priv.szCustomJobName, "caf\xC3\xA9");
    for (const auto& [codePage, custom] :
         {std::pair{1252U, false}, {1252, true}, {1250, false}, {1250, true}}) {
        system.ansiCodePage = codePage;
        priv.dwCustomJobName.on = custom;
        // Called on a new object in each round, since a kept name would make the later rounds
        // check nothing. A second conversion would read the bytes C3 and A9 as two characters and
        // send four bytes.
        JobSetup().SendPJL_SETJOBNAME(host);
        EXPECT_EQ(host.TakeOutput(), "@PJL SET JOBNAME=\"caf\xC3\xA9\"\r\n") << codePage << custom;
    }
}

TEST_F(NameLines, EachSourceOfTheUserNameOutranksTheOneBefore) {
    EXPECT_EQ(User(), UserLine("No UserName"));
    model.dwModelCaps4.systemUserName = 1;
    system.userName = u"Ren\u00E9";
    EXPECT_EQ(User(), UserLine("Ren\xC3\xA9"));
    system.userName.reset();
    EXPECT_EQ(User(), UserLine("No UserName"));
    model.dwModelCaps3.modelClass = 7;
    EXPECT_EQ(User(), UserLine("Unknown"));

    model.dwModelCaps4.logonUserName = 1;
    // With the logon name asked for but absent from the registry, the name is empty and no longer
    // "Unknown".
    EXPECT_EQ(User(), UserLine(""));
    host.machineRegistry[{R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Winlogon)", "DefaultUserName"}] =
        "nt";
    host.machineRegistry[{R"(Network\Logon)", "username"}] = "older";
    EXPECT_EQ(User(), UserLine("nt"));
    // Both registry values stay in place, so the change of result comes from the system version
    // alone.
    system.version.isNt = false;
    EXPECT_EQ(User(), UserLine("older"));

    // The fill leaves no terminating zero in the field, so the reader has to stop by its size; 259
    // characters are sent.
    std::ranges::fill(jobOption.szUserName, 'u');
    EXPECT_EQ(User(), UserLine(std::string(259, 'u')));
    jobOption.bLoginUserName = 1;
    SetField(jobOption.wszLoginUserName, u"J\u00FCrgen");
    EXPECT_EQ(User(), UserLine("J\xC3\xBCrgen"));
    // This flag sets the login name aside and brings back the plain user name, although
    // bLoginUserName is still on.
    jobOption.bPmLogin = 1;
    EXPECT_EQ(User(), UserLine(std::string(259, 'u')));
}

TEST_F(NameLines, TheDomainIsWhatStandsBeforeTheFirstBackslashOfTheDnsName) {
    system.qualifiedNames[platform::NameFormat::kSamCompatible].text = "GROUP\\ann";
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_DOMAINNAME), "");
    std::string& name = system.qualifiedNames[platform::NameFormat::kDnsDomain].text;
    name = "ann";
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_DOMAINNAME), "");
    // Only the part before the first of the two backslashes is sent. The dot also ends the hex
    // escape, which would swallow a following E.
    name = "\xC9.EXAMPLE\\team\\ann";
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_DOMAINNAME), "@PJL COMMENT=\"USERDOMAIN:\xC9.EXAMPLE;\"\r\n");
    model.dwModelCaps4.unicodeNames = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_DOMAINNAME), "@PJL COMMENT=\"USERDOMAIN:\xC3\x89.EXAMPLE;\"\r\n");
}

TEST_F(NameLines, TheNoticeAddressComesFromTheUserOrElseTheJob) {
    SetField(jobOption.wszNoticeAddress, u"short@example.org");
    SetField(jobOption.wszNoticeAddressLong, u"long@example.org");
    EXPECT_EQ(Notice(), "");
    jobOption.bFinishNotice = 1;
    // The line is sent with an empty address, because neither stored address is used until a flag
    // asks for it.
    EXPECT_EQ(Notice(), NoticeLine(""));

    jobOption.bNoticeAddressFromUser = 1;
    model.dwModelCaps1.series = 3;
    model.dwModelCaps2.numberInModelId = 1;
    model.wModelId = 41;
    EXPECT_EQ(Notice(), NoticeLine("short@example.org"));
    // Number 42 reads the long field where 41 read the short one; the same two numbers decide the
    // length limit below.
    model.wModelId = 42;
    EXPECT_EQ(Notice(), NoticeLine("long@example.org"));

    // The explicit length of 17 keeps the zero and the line end in the value, 14 + 1 + 2 bytes;
    // the sent address must stop at the zero.
    system.currentUser.SetBytes(kPrinterKey, u"QnJobEmailClient", std::string("me@example.org\0\r\n", 17));
    EXPECT_EQ(Notice(), NoticeLine("me@example.org"));
    system.currentUser.SetBytes(kPrinterKey, u"QnJobEmailClient", std::string(1000, 'a'));
    EXPECT_EQ(Notice(), NoticeLine(std::string(255, 'a')));
    model.wModelId = 41;
    EXPECT_EQ(Notice(), NoticeLine(std::string(127, 'a')));
}

TEST_F(NameLines, ClearingTheUsersAddressFallsBackToTheHostsStore) {
    jobOption.bFinishNotice = jobOption.bNoticeAddressClear = 1;
    SetField(jobOption.wszNoticeAddress, u"job@example.org");
    system.currentUser.SetString(u"SOFTWARE\\Talvora Brenn", u"PrinterName", u"Demo Printer");
    system.currentUser.SetBytes(kPrinterKey, u"QnJobEmailClient", "me@example.org");
    settings.namedValues["QnJobEmailClient"] = "me@example.org";

    // Each call clears one store: the first removes the registry value and leaves the host's named
    // value, and the second, finding no registry value, removes that one. The job's own address is
    // sent both times.
    EXPECT_EQ(Notice(), NoticeLine("job@example.org"));
    EXPECT_FALSE(system.currentUser.HasValue(kPrinterKey, u"QnJobEmailClient"));
    EXPECT_TRUE(settings.namedValues.contains("QnJobEmailClient"));
    EXPECT_EQ(Notice(), NoticeLine("job@example.org"));
    EXPECT_FALSE(settings.namedValues.contains("QnJobEmailClient"));
}

TEST_F(NameLines, AJobIsSuspendedOnlyWithAFinishNotice) {
    jobOption.bSuspendJob = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQJOBSUSPENDMODE), "");
    jobOption.bFinishNotice = 1;
    // The space before the line end belongs to the expected line.
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQJOBSUSPENDMODE), "@PJL SET QJOBSUSPENDMODE=ON \r\n");
}

}  // namespace
}  // namespace pcl5c::test
