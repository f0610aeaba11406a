/*
 * Checks the JOBS command, which describes a separated or stored set of copies, and the JOBP80
 * commands that list mailbox bins. The fixture fixes copies, position and user name; Separated
 * sets the separation mode and then calls Jobs. The mode stays set, so later Jobs calls in a test
 * reuse it.
 */
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

class JobSeparation : public SenderTest {
protected:
    JobSeparation() {
        // The 3 and the 7 reappear in the expected text, as in JOBS0,3,2,7.
        devmode.dmCopies = 3;
        priv.dwSeparationOpt.position = 7;
        jobOption.dwJobOpt0.holdsJobs = 1;
        SetField(jobOption.szUserName, "ann");
    }

    std::string Jobs() { return Sent(&CPDLInit::SendScrivel_JOBS); }

    std::string Separated(uint32_t mode) {
        priv.dwJobSeparation = {mode, 1, 0};
        return Jobs();
    }

    static std::string Named(const std::string& start, const std::string& document,
                             const std::string& user = "ann") {
        return start + ",0,\"" + document + "\",\"" + user + "\",\" 03/03/2024 14:05\";";
    }
};

TEST_F(JobSeparation, CollatedSetsAndBookletsAreKeptWithoutAName) {
    EXPECT_EQ(Jobs(), "");
    priv.wBooklet.on = 1;
    EXPECT_EQ(Jobs(), "JOBS0,3,2,7;");
    priv.wBooklet.on = 0;
    devmode.dmCollate = devmode.dmFields.collate = 1;
    EXPECT_EQ(Jobs(), "JOBS0,3,2,7;");
    // Mode 4 withdraws the command for collated sets until spoolsJobs is on.
    EXPECT_EQ(Separated(4), "");
    jobOption.dwJobOpt0.spoolsJobs = 1;
    EXPECT_EQ(Separated(5), "JOBS0,3,2,7;");
}

TEST_F(JobSeparation, StorageAFinisherOrNoOutputRecordRulesItOut) {
    // Proves that the job is separated to begin with, so the empty results below come from the
    // setting each step changes.
    ASSERT_NE(Separated(5), "");
    priv.dwStorage.on = 1;
    EXPECT_EQ(Jobs(), "");
    priv.dwStorage.on = 0;
    model.dwModelCaps4.finisherForms = 1;
    EXPECT_EQ(Jobs(), "");
    model.dwModelCaps4.finisherForms = 0;
    settings.withheld.insert(&settings.outputInfo);
    EXPECT_EQ(Jobs(), "");
}

TEST_F(JobSeparation, ANamedJobCarriesDocumentUserDateAndBarcode) {
    devmode.dmOrientation = kLandscape;
    priv.dwSeparationOpt.shifted = priv.dwSeparationOpt.allPages = 1;
    EXPECT_EQ(Separated(5), Named("JOBS1,3,2,7", "Sample"));
    priv.dwSeparationOpt.barcode = priv.dwStorage.altUserName = priv.dwCustomJobName.on = 1;
    SetField(jobOption.szUserNameAlt, "bob");
    // The percent sign must come out unchanged, which it would not if the name were used as a
    // format string.
    SetField(priv.szCustomJobNameAlt, "100%d");
    EXPECT_EQ(Separated(6), Named("JOBS2,3,1,129", "100%d", "bob"));
}

TEST_F(JobSeparation, TheCutAtThirtyBytesSplitsNoCharacter) {
    // With 29 letters there is room for one more byte: of "bc" only b survives. The next letter
    // takes two bytes in code page 932, and the last one two in UTF-8, so each is dropped whole.
    const std::string start(29, 'a');
    host.documentName = Widen(start) + u"bc";
    EXPECT_EQ(Separated(5), Named("JOBS1,3,2,7", start + "b"));
    system.ansiCodePage = 932;
    host.documentName = Widen(start) + u"\u65E5";
    EXPECT_EQ(Jobs(), Named("JOBS1,3,2,7", start));
    priv.dwCustomJobName.on = 1;
    SetField(priv.szCustomJobName, start + "\xC3\xA9");
    EXPECT_EQ(Jobs(), Named("JOBS1,3,2,7", start));
}

TEST_F(JobSeparation, NoNameCanAddACommand) {
    // A name with a quote or a control character is sent empty rather than with the character
    // removed.
    host.documentName = u"x\";EXIT;";
    SetField(jobOption.szUserName, "a\nb");
    EXPECT_EQ(Separated(5), Named("JOBS1,3,2,7", "", ""));
    // Older systems narrow the name, which turns this letter into a double quote.
    system.version.isNt = false;
    host.documentName = u"x\u0122;EXIT;";
    EXPECT_EQ(Jobs(), Named("JOBS1,3,2,7", "", ""));
}

TEST_F(JobSeparation, VirtualMailboxesListTheirBins) {
    VmbRecord records[3] = {{u"a", "3", 0, 0}, {u"b", "4", 0, 0}, {u"c", "1-2,5", 0, 0}};
    settings.namedValues["ZuVMBCount"] = devhost::BytesOf(uint32_t{3});
    settings.namedValues["ZuVMBData"] = devhost::BytesOf(records);
    EXPECT_EQ(Separated(7), "");
    // Bits 0 and 2 choose the first and third records, so bins 3 and 1-2,5 merge into 1, 2, 3, 5
    // in rising order, and bin 4 is left out.
    priv.dwMailboxMask[0] = 0b101;
    EXPECT_EQ(Jobs(), "JOBS8,3,1,0,0;JOBP80,1;JOBP80,2;JOBP80,3;JOBP80,5;");
}

}  // namespace
}  // namespace pcl5c::test
