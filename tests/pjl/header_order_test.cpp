// The whole header with every step switched on. Some steps rule each other out, so it takes three jobs.
#include <gmock/gmock.h>

#include <sstream>

#include "devhost/samples/samples.h"
#include "support/host_test.h"
#include "support/printed_job.h"

namespace pcl5c::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Answers reads and writes with 0. Release hands back the object's own address and frees nothing,
// which suits the static instance that GetIdleClient returns.
struct IdleClient final : CPrintMgmtClient {
    void* Release(uint32_t) override { return this; }
    uint32_t GetValue(uint32_t, char16_t*, uint32_t*) override { return 0; }
    uint32_t SetValue(uint32_t, const char16_t*) override { return 0; }
};

// The static instance outlives the call and is shared by all callers, so the pointer stays valid
// from one header to the next.
CPrintMgmtClient* GetIdleClient(const char16_t*) {
    static IdleClient client;
    return &client;
}

// GoogleTest builds a new fixture for each test, so each starts from the same equipped model and
// chosen options and then changes the few fields it is about. The two complete orders are put
// together from the three shared stretches below and the parts that differ.
class HeaderOrder : public SenderTest {
protected:
    HeaderOrder() : SenderTest(devhost::Model::kFinisher) {
        EquipModel();
        ChooseEverything();
        // The part before the backslash is the domain that the USERDOMAIN comment carries.
        system.qualifiedNames[platform::NameFormat::kDnsDomain].text = "EXAMPLE.ORG\\ann";
        system.libraries["C:\\Drivers\\ZVPC60_x86.dll"].Export("GetClass", GetIdleClient);
    }

    // The command, variable or comment of every line. The environment report counts as its first line.
    std::string Steps() {
        const std::string header = Sent(&CPDLInit::SendPJLHeader);
        // The two !R! commands must come before the escape sequence that opens PJL. The search for
        // the first @PJL below cuts off all of this, so it has to be checked here.
        EXPECT_TRUE(header.starts_with("!R!F_OF;EXIT;!R!SEM6;EXIT;\x1B%-12345X@PJL "));
        std::istringstream lines(header.substr(header.find("@PJL")));
        std::string steps;
        for (std::string line; std::getline(lines, line);) {
            // The prefixes go in this order because SET and COMMENT reach the start of the line
            // once "@PJL " is gone. A line with COMMENT="USERDOMAIN:EXAMPLE.ORG;" ends up as
            // USERDOMAIN, and one with SET DUPLEX=OFF as DUPLEX.
            for (const std::string_view prefix : {"@PJL ", "SET ", "COMMENT=\""}) {
                if (line.starts_with(prefix)) line.erase(0, prefix.size());
            }
            // getline removes the newline, so a PJL line is known by the carriage return left at
            // its end. Lines of the environment report without one are dropped, apart from the
            // line that begins with OSVERSION.
            if (line.ends_with('\r') || line.starts_with("OSVERSION"))
                steps += line.substr(0, line.find_first_of("=: ")) + ' ';
        }
        return steps;
    }

    // USTATUS stands three times, for DEVICE, QPAGESTAT and JOB. The address and port come once
    // before the JOB line and again after JOBNAME.
    const std::string start =
        "OPMSG QSENDADDR QSENDPORT QLOCKKEY USTATUS USTATUS USTATUS JOB JOBNAME QSENDADDR QSENDPORT QLOCKKEY "
        "DUPLEX BINDING TIMEOUT RDYMSG RESOLUTION QRESOLUTIONCONVERSION BITSPERPIXEL "
        "INFO APP USERDOMAIN CARBONCOPY ";
    const std::string deviceVariables =
        "QTRAPPING QPAGESPERSHEET QSECURITYWATERMARK QHALFSPEEDMODE QBARCODEWIDTHADJMODE QCOLORPRODUCT "
        "OSVERSION ";
    const std::string end =
        "QCOLORBALANCEMODE QCOLORBALANCE QJOBFINISHNOTICE QJOBSUSPENDMODE QSCREENMODE QMOIREPREVENTION "
        "QSUPERRESOLUTION QQUIETMODE ENTER ";

private:
    void EquipModel() {
        // Series 3 with model 10 is a pair that TakesCipherType accepts, hence QCIPHERTYPE in both
        // complete orders.
        model.dwModelCaps1.series = 3;
        model.wModelId = 10;
        model.wDepthClass = 2;
        model.dwModelCaps0.accounting = model.dwModelCaps0.tandem = 1;
        model.dwModelCaps4.bracketsJob = model.dwModelCaps4.jobIdentifier = model.dwModelCaps4.manualDuplex =
            1;
        ModelCaps5& caps5 = model.dwModelCaps5;
        caps5.spoolPrint = caps5.feedEdge = caps5.trapping = caps5.pagesPerSheet = 1;
        caps5.securityWatermark = caps5.halfSpeed = 1;
        ModelCaps6& caps6 = model.dwModelCaps6;
        caps6.printGrays = caps6.barcodeWidth = caps6.finishNotice = caps6.screens = 1;
        caps6.quietMode = caps6.suspendMode = 1;
        ModelCaps7& caps7 = model.dwModelCaps7;
        caps7.moirePrevention = caps7.superResolution = caps7.monoAdjustment = 1;
    }

    void ChooseEverything() {
        JobOptions1& options = jobOption.dwJobOpt1;
        options.accounting = options.readyMessage = options.countColorPages = options.applicationComment = 1;
        jobOption.bUserLogin = jobOption.bFinishNotice = jobOption.bSuspendJob = 1;
        SetField(jobOption.szAccountId, "77");

        SetField(priv.szPanelMessage, "Load labels");
        // Twelve digits without dots, three to a group: 192.000.002.010.
        SetField(priv.szStatusAddr, "192000002010");
        priv.dwStatusSend.on = priv.dwStatusLock.on = priv.wDuplex.on = priv.wDuplex.manual = 1;
        priv.bCarbonCopy = priv.bHalfSpeed = priv.bBarcodeWidthAdj = 1;
        priv.aCarbonCopies[0].dwCopies = settings.watermark.dwWatermarkOn = 1;
        JobFlags& flags = priv.dwJobFlags;
        flags.rotatedCollation = flags.deviceCopies = flags.environmentReport = flags.printGrays = 1;
        // dmCollate counts when dmFields marks it as filled in, so both are set.
        devmode.dmCollate = devmode.dmFields.collate = 1;

        priv.wFeedEdge = {4, 0, 1, 0, 0, 0};
        priv.dwFinishOpt.mixedFeed = 1;
        priv.wStaple = {2, 1, 1, 0};
        priv.wPunch = {2, 1, 1};

        priv.dwColorAdjustOn = 1;
        // Kind 3 goes with the hue, saturation, lightness and contrast lines. The stored job below
        // switches to kind 1 and gets the three QRGBLEVEL lines instead.
        priv.dwColorAdjustKind.kind = 3;
        priv.stTextAdjust = {0, 0, 1, {}, 1, 1, 1, {}};
        priv.stMonoCommon = {1, 1, 0, 0};
        priv.nBalanceF[0] = 1;
    }
};

// The job is not stored, so the identification block, QPJRI and ODVK, follows the shared start.
// FINISH stands twice because stapling and punching each set it after their own option line.
TEST_F(HeaderOrder, AJobThatPrintsAtOnce) {
    EXPECT_EQ(Steps(), start +
                           "QPJRI ODVK QCIPHERTYPE ECONOMODE QBOOKLETFOLD QBOOKLETCOUNT QFEEDEDGE "
                           "QMIXEDBINDSMALLPORTRAIT QMIXEDBINDSMALLLANDSCAPE QMIXEDBINDLARGEPORTRAIT "
                           "QMIXEDBINDLARGELANDSCAPE OUTBIN STAPLEOPTION FINISH QPUNCHOPTION FINISH "
                           "QROTATEDCOLLATION WJOBMANAGERCODE QLOGINID QLOGINPWD USERNAME JOBNAME QTY "
                           "QJOBSPOOLPRINT WTANDEM QCOLORMODE QDUALCOLORMODE QGLOSS "
                           "QHUE QSATURATION QLIGHTNESS QCONTRAST " +
                           deviceVariables + "QPRINTGRAYS " + end);
}

// The job is kept by the device, so QPJRI and ODVK are gone and HOLD with the user box lines comes
// before the names and the quantity. The fields set below swap other steps for their alternatives;
// the three shared stretches must stay as they are.
TEST_F(HeaderOrder, AStoredJobThatTakesTheOtherSideOfEveryChoice) {
    priv.dwStorage = {10, 1, 0, 0, 0};
    model.wEcoLevels = 5;
    priv.dwJobFlags.ecoLevel = 3;
    settings.hasFinishingPositions = true;
    settings.outputInfo.wOutputCode = 0x22;
    priv.dwFinishOpt.mixedFeed = 0;
    // These go with QJOBMANAGERCODE in place of WJOBMANAGERCODE, and with the three QGRAYCOMP
    // lines in place of QPRINTGRAYS.
    model.dwModelCaps2.quotedAccountCode = model.dwModelCaps7.grayCompensation = 1;
    jobOption.bPmClient = jobOption.bPmLogin = jobOption.bPmSiteServer = 1;
    priv.dwColorAdjustKind.kind = 1;
    EXPECT_EQ(Steps(),
              start +
                  "QCIPHERTYPE ECONOMODE QECOPRNLEVEL OUTBIN FINISH STAPLEOPTION FINISH QPUNCHPOSITION "
                  "QPUNCHOPTION FINISH QROTATEDCOLLATION QJOBMANAGERCODE QLOGINID QLOGINPWD SITESERVERIP "
                  "HOLD QUSERBOXID QUSERBOXPASSWORD USERNAME JOBNAME QTY QJOBSPOOLPRINT WTANDEM "
                  "QCOLORMODE QDUALCOLORMODE QGLOSS QRGBLEVELR QRGBLEVELG QRGBLEVELB " +
                  deviceVariables + "QGRAYCOMPTEXT QGRAYCOMPVECTOR QGRAYCOMPRASTER " + end);
}

// The INFO step can rewrite the colour mode in the settings to monochrome, and later steps of the
// same header see the new value. The adjustment lines, QPRINTGRAYS and both colour balance lines
// then drop out, while the device variables stay.
TEST_F(HeaderOrder, AJobThatIsMadeMonochromeLosesItsLaterColorSteps) {
    jobOption.dwJobOpt1.countColorPages = 0;
    priv.dwPaperFlags.forceMono = 1;
    EXPECT_THAT(Steps(), HasSubstr("QGLOSS " + deviceVariables + "QJOBFINISHNOTICE"));
    // For PCL XL, lightness and contrast are still written after QGLOSS, but hue and saturation
    // are not.
    setup.m_nPdlType = PdlType::kPclXl;
    EXPECT_THAT(Steps(), HasSubstr("QGLOSS QLIGHTNESS QCONTRAST QTRAPPING"));
}

// The setup object carries state from one header to the next. With the variant, four headers in a
// row come out without, with, without and with QMANUALDUPLEX, so the number of calls to Steps
// matters here.
TEST_F(HeaderOrder, OnlyTheVariantAsksForManualDuplexAndOnlyInEverySecondHeader) {
    for (int pass = 0; pass < 2; ++pass) EXPECT_THAT(Steps(), Not(HasSubstr("QMANUALDUPLEX")));
    setup.m_nPdlType = PdlType::kPclVariant;
    for (int job = 0; job < 2; ++job) {
        EXPECT_THAT(Steps(), Not(HasSubstr("QMANUALDUPLEX")));
        EXPECT_THAT(Steps(), HasSubstr("OSVERSION QMANUALDUPLEX QPRINTGRAYS"));
    }
}

// The options stay chosen and the model loses abilities, so a line that still appears would show
// that a step trusts the option alone.
TEST_F(HeaderOrder, AChoiceThatTheModelCannotTakeIsLeftOut) {
    model.dwModelCaps0.color = 0;
    jobOption.dwJobOpt2.rawImages = 1;
    // Clears the whole word, including bits the sample model may have brought along. QFEEDEDGE and
    // QJOBSPOOLPRINT are among the lines that go with it.
    model.dwModelCaps5 = {};
    model.dwModelCaps6.barcodeWidth = 0;
    const std::string steps = Steps();
    EXPECT_THAT(steps, HasSubstr("QBOOKLETCOUNT OUTBIN"));
    // The ending is matched without gaps from QTY on, so a colour or screen line that slips in
    // anywhere after it fails the test.
    EXPECT_THAT(
        steps, testing::EndsWith("QTY WTANDEM OSVERSION QJOBFINISHNOTICE QJOBSUSPENDMODE QQUIETMODE ENTER "));
}

using FinishingSample = SystemTest;

TEST_F(FinishingSample, IsAStapledPunchedDuplexJob) {
    devhost::Host host(devhost::Model::kFinisher);
    devhost::PrintJob job(host, GetClass);
    devhost::PrintFinishedSet(job);
    // The output is read while the job object still exists, so the sample must have written the
    // complete job by the time PrintFinishedSet returns.
    const PrintedJob printed = ReadJob(host.output);
    // Stops the test on a parse error, since the page count and the lines would mean nothing then.
    ASSERT_EQ(printed.error, "");
    EXPECT_EQ(printed.pages.size(), 4U);
    // Order and additional lines do not matter here, but trailing blanks do, as whole lines are
    // compared.
    EXPECT_THAT(
        printed.PjlLines(),
        testing::IsSupersetOf({"@PJL SET DUPLEX=ON ", "@PJL SET STAPLEOPTION=ONE", "@PJL SET FINISH=STAPLE ",
                               "@PJL SET QPUNCHOPTION=DEFAULT", "@PJL SET FINISH=QPUNCH "}));
}

}  // namespace
}  // namespace pcl5c::test
