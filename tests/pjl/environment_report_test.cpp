/*
 * Checks the block of environment lines sent to the printer. Each test fills the SysInfo record
 * that the settings hand to the sender, then compares the text that comes out. A bad value may
 * lose characters or become zero, but the number of lines stays the same.
 */
#include <gmock/gmock.h>

#include <limits>

#include "support/host_test.h"

namespace pcl5c::test {
namespace {

using testing::HasSubstr;

class EnvironmentReportTest : public SenderTest {
protected:
    std::string Report() { return Sent(&CPDLInit::SendPJL_EnvironmentInfo); }

    SysInfo& info = settings.sysInfo;
};

TEST_F(EnvironmentReportTest, WritesEveryLineInOrder) {
    // The 0 and 1 after the value for REDUCEIMAGETOFIT come out as BITMAP=ON and OUTLINE=OFF, so
    // fields cannot be matched to lines by place alone there. Widths are fractions: 0.125 is 12.5
    // percent and goes out as 12%.
    info = {u"10.0", u"", u"en-GB", u"1.2",   u"Model 7", 0,     1,      u"8192 MB", u"512 MB",
            u"11",   2,   0,        u"LPT1:", u"PCL 5c",  1,     u"A3",  u"A4",      u"Portrait",
            0,       4,   100,      1,        0,          0.25F, 0.125F, 1,          0,
            1,       0,   1,        0,        65535,      1,     0,      1,          0};
    EXPECT_EQ(Report(), R"(@PJL SET OSVERSION=10.0
@PJL SET SERVICEPACKS=
@PJL SET REGIONALSETTING=en-GB
@PJL SET DRIVERVERSION=1.2
@PJL SET PRINTERMODEL=Model 7
@PJL SET SERVER=NO
@PJL SET WORKSTATION=YES
@PJL SET TOTALPHYSICALMEMORY=8192 MB
@PJL SET AVAILPHYSICALMEMORY=512 MB
@PJL SET IEVERSION=11
@PJL SET USERMODEDRIVER=YES
@PJL SET KERNELMODEDRIVER=NO
@PJL SET PRINTINGPORT=LPT1:
@PJL SET PDLSELECTION=PCL 5c
@PJL SET GDIMODE=ON
@PJL SET PAGESIZE=A3
@PJL SET PRINTSIZE=A4
@PJL SET PAGEORIENTATION=Portrait
@PJL SET PAGEROTATED=OFF
@PJL SET PAGESPERSHEET=4
@PJL SET SCALING=100%
@PJL SET DUPLEX=ON
@PJL SET BOOKLETMODE=OFF
@PJL SET GUTTERWIDTH_LE=25%
@PJL SET GUTTERWIDTH_SE=12%
@PJL SET REDUCEIMAGETOFIT=ON
@PJL SET DOWNLOADTTFBITMAP=ON
@PJL SET DOWNLOADTTFOUTLINE=OFF
@PJL SET DISABLEDEVICEFONT=OFF
@PJL SET PRINTTEXTASBLACK=ON
@PJL SET MIRRORPRINTING=OFF
@PJL SET OUTPUTCOPIES=65535
@PJL SET COLLATE=ON
@PJL SET REVERSEORDER=OFF
@PJL SET WATERMARK=ON
@PJL SET PROLOGEPILOG=OFF
)");

    // Without the record the whole block is left out, not sent with empty values.
    settings.withheld = {&info};
    EXPECT_EQ(Report(), "");
}

TEST_F(EnvironmentReportTest, NoValueAddsALine) {
    SetField(info.wszPrintingPort, u"A\r\nB\u010A@PJL RESET");  // the low byte of U+010A is a line feed
    info.fGutterWidthLE = std::numeric_limits<float>::quiet_NaN();
    const std::string report = Report();
    EXPECT_THAT(report, HasSubstr("PRINTINGPORT=AB@PJL RESET\n"));
    EXPECT_THAT(report, HasSubstr("GUTTERWIDTH_LE=0%\n"));
    // One line feed for each of the 36 settings: the port's own line ends are gone.
    EXPECT_EQ(std::ranges::count(report, '\n'), 36);
}

TEST_F(EnvironmentReportTest, AFullFieldGoesOutWholeInTheJobsCodePage) {
    setup.m_uCodePage = 932;
    // The fill leaves no ending zero, so reading must stop at the array's end and not run into the
    // next field. Each character takes two bytes in code page 932, which makes 520.
    std::ranges::fill(info.wszOsVersion, u'\u3042');
    SetField(info.wszServicePacks, u"SP1");
    std::string expected = "@PJL SET OSVERSION=";
    for (int i = 0; i < 260; ++i) expected += "\x82\xA0";
    EXPECT_THAT(Report(), testing::StartsWith(expected + "\n@PJL SET SERVICEPACKS=SP1\n"));
}

}  // namespace
}  // namespace pcl5c::test
