/*
 * Checks the complete PJL header as exact text, from a model without capabilities up to one with
 * many optional lines. Tests set fields in the shared model, settings and job records, then let
 * Header send through the fixture's setup object and compare the bytes returned. Further tests
 * cover conditions that remove a line, a host that withholds a record, and the list of models that
 * take a cipher type. The last of these calls the static check directly and sends nothing.
 */
#include <gmock/gmock.h>

#include "support/host_test.h"

namespace pcl5c::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class PjlHeader : public SenderTest {
protected:
    std::string Header() { return Sent(&CPDLInit::SendPJLHeader); }
};

TEST_F(PjlHeader, AModelWithoutCapabilitiesGetsTheFixedLinesAlone) {
    settings.scrivelOverride = false;
    // The job name carries a stamp from the fixture's fixed clock: 030324 is the date 03/03/24 and
    // 140509250 is 14:05:09.250.
    EXPECT_EQ(Header(),
              "\x1B%-12345X@PJL JOB NAME=\"Sample 030324 140509250\"\r\n"
              "@PJL SET DUPLEX=OFF \r\n"
              "@PJL SET TIMEOUT=300 \r\n"
              "@PJL SET RESOLUTION=600\r\n"
              "@PJL SET BITSPERPIXEL=1 \r\n"
              "@PJL SET ECONOMODE=OFF \r\n"
              "@PJL ENTER LANGUAGE=PCL \r\n");
}

TEST_F(PjlHeader, TheOptionalLinesKeepTheirOrder) {
    model.dwModelCaps0.color = model.dwModelCaps0.tandem = 1;
    model.dwModelCaps4.bracketsJob = model.dwModelCaps4.finisherForms = 1;
    model.dwModelCaps6.finishNotice = model.dwModelCaps6.suspendMode = model.dwModelCaps6.quietMode = 1;
    model.wDepthClass = 2;
    // Without the stamp the name is the bare "Sample" in the JOB, JOBNAME and RDYMSG lines.
    priv.bNoJobNameStamp = priv.bCarbonCopy = priv.bQuietMode = 1;
    // The comment counts the entries in use and not their copies: two entries of 7 give
    // "CARBONCOPY 2", not 14. The gaps between them do not end the count.
    priv.aCarbonCopies[3].dwCopies = priv.aCarbonCopies[15].dwCopies = 7;
    priv.dwStatusSend.on = priv.dwTandem.on = priv.dwJobFlags.rotatedCollation = priv.dwFinishOpt.mixedFeed =
        1;
    SetField(priv.szStatusAddr, "192000002010");
    SetField(priv.szPanelMessage, "Load labels");
    jobOption.dwJobOpt0.tandem = jobOption.dwJobOpt1.readyMessage = 1;
    jobOption.bFinishNotice = jobOption.bSuspendJob = 1;
    system.qualifiedNames[platform::NameFormat::kDnsDomain].text = "EXAMPLE.ORG\\ann";

    // The settings give no port, so both QSENDPORT lines show the default 9100.
    EXPECT_EQ(Header(),
              "!R!F_OF;EXIT;!R!SEM6;EXIT;\x1B%-12345X"
              "@PJL OPMSG DISPLAY=\"Load labels\"\r\n"
              "@PJL SET QSENDADDR=\"192.000.002.010\"\r\n"
              "@PJL SET QSENDPORT=9100\r\n"
              "@PJL USTATUS DEVICE=QSENDON \r\n"
              "@PJL USTATUS QPAGESTAT=QSENDON \r\n"
              "@PJL USTATUS JOB=QSENDON \r\n"
              "@PJL JOB NAME=\"Sample\"\r\n"
              "@PJL SET JOBNAME=\"Sample\"\r\n"
              "@PJL SET QSENDADDR=\"192.000.002.010\"\r\n"
              "@PJL SET QSENDPORT=9100\r\n"
              "@PJL SET DUPLEX=OFF \r\n"
              "@PJL SET TIMEOUT=300 \r\n"
              "@PJL RDYMSG DISPLAY=\"Sample\"\r\n"
              "@PJL SET RESOLUTION=600\r\n"
              "@PJL SET QRESOLUTIONCONVERSION=ON \r\n"
              "@PJL SET BITSPERPIXEL=8 \r\n"
              "@PJL COMMENT=\"USERDOMAIN:EXAMPLE.ORG;\"\r\n"
              "@PJL COMMENT=\"CARBONCOPY 2;\"\r\n"
              "@PJL SET ECONOMODE=OFF \r\n"
              "@PJL SET QBOOKLETFOLD =Z-FOLD \r\n"
              "@PJL SET QBOOKLETCOUNT=1\r\n"
              "@PJL SET QROTATEDCOLLATION=ON \r\n"
              "@PJL SET WTANDEM=ON \r\n"
              "@PJL SET QCOLORBALANCEMODE=OFF \r\n"
              "@PJL SET QJOBFINISHNOTICE=\"\"\r\n"
              "@PJL SET QJOBSUSPENDMODE=ON \r\n"
              "@PJL SET QQUIETMODE=ON\r\n"
              "@PJL ENTER LANGUAGE=PCL \r\n");
}

// A quiet mode that the model has but the user did not choose is written as OFF rather than left
// out. Variant 11 drops the line altogether, and a monochrome job drops the colour balance.
TEST_F(PjlHeader, ColorBalanceNeedsAColorJobAndOneVariantHasNoQuietMode) {
    model.dwModelCaps0.color = model.dwModelCaps6.quietMode = 1;
    priv.wColorMode.mode = 4;
    EXPECT_THAT(Header(), HasSubstr("@PJL SET QCOLORBALANCEMODE=OFF \r\n@PJL SET QQUIETMODE=OFF\r\n"));
    priv.wColorMode.mode = kColorModeMono;
    jobOption.bVariantCode = 11;
    EXPECT_THAT(Header(), Not(HasSubstr("QCOLORBALANCE")));
    EXPECT_THAT(Header(), Not(HasSubstr("QQUIETMODE")));
}

TEST_F(PjlHeader, NothingIsWrittenWithoutTheHostsRecords) {
    // The element type is spelled out because the four addresses have different types and could
    // not be deduced as one list.
    for (const void* missing : std::initializer_list<const void*>{&settings, &priv, &model, &jobOption}) {
        // The set is replaced in each round, so exactly one record is missing at a time. The
        // header must then be empty, without even the opening escape sequence.
        settings.withheld = {missing};
        EXPECT_EQ(Header(), "");
    }
}

TEST_F(PjlHeader, OnlyListedModelsTakeACipherType) {
    const auto listed = [&] {
        std::vector<int> ids;
        // The model's own id serves as the loop counter, so it is left at 200 after each call and
        // starts again from 0 on the next.
        for (model.wModelId = 0; model.wModelId < 200; ++model.wModelId) {
            if (CPDLInit::TakesCipherType(model)) ids.push_back(model.wModelId);
        }
        return ids;
    };
    model.dwModelCaps1.series = 3;
    EXPECT_EQ(listed(), (std::vector{10, 11, 12, 13, 88, 89, 90, 91, 92, 93, 94, 97, 98, 99}));
    // Series 4 together with optionalCipher adds models 62 to 65 to the list. Series 5 accepts
    // none, although the flag is still set.
    model.dwModelCaps1.series = 4;
    model.dwModelCaps7.optionalCipher = 1;
    EXPECT_EQ(listed(),
              (std::vector{10, 11, 12, 13, 62, 63, 64, 65, 88, 89, 90, 91, 92, 93, 94, 97, 98, 99}));
    model.dwModelCaps1.series = 5;
    EXPECT_TRUE(listed().empty());
}

}  // namespace
}  // namespace pcl5c::test
