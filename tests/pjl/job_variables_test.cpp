#include <gmock/gmock.h>

#include "support/host_test.h"

namespace pcl5c::test {
namespace {

class PjlJobVariables : public SenderTest {
protected:
    std::string Edges() {
        const std::string feedEdge = Sent(&CPDLInit::SendPJL_SETQFEEDEDGE);
        return feedEdge + Sent(&CPDLInit::SendPJL_SETQMIXEDBIND);
    }
};

TEST_F(PjlJobVariables, TheFeedEdgeIsShortOnlyWhenEveryBindingIs) {
    const std::tuple<uint16_t, uint16_t, uint16_t, std::string> cases[] = {
        {0, 2, 2, "LONGEDGE"},  {1, 2, 2, "LONGEDGE"}, {2, 0, 0, "SHORTEDGE"}, {3, 0, 0, "SHORTEDGE"},
        {4, 2, 3, "SHORTEDGE"}, {4, 2, 1, "LONGEDGE"}, {4, 0, 3, "LONGEDGE"},  {7, 2, 2, "LONGEDGE"}};
    EXPECT_EQ(Edges(), "");
    for (const auto& [mode, portrait, landscape, edge] : cases) {
        priv.wFeedEdge = {mode, 0, 1, 0, portrait, landscape};
        EXPECT_EQ(Edges(), "@PJL SET QFEEDEDGE=" + edge + " \r\n") << mode;
    }
}

TEST_F(PjlJobVariables, AMixedFeedNamesFourEdgesUnlessFinishingPositionsDo) {
    priv.wFeedEdge = {4, 0, 1, 0, 2, 1};
    priv.wMixedBind = {0, 3, 0};
    priv.dwFinishOpt.mixedFeed = 1;
    priv.wPunch.on = 1;
    EXPECT_EQ(Edges(),
              "@PJL SET QFEEDEDGE=MIXED \r\n"
              "@PJL SET QMIXEDBINDSMALLPORTRAIT=SHORTEDGE \r\n"
              "@PJL SET QMIXEDBINDSMALLLANDSCAPE=LONGEDGE \r\n"
              "@PJL SET QMIXEDBINDLARGEPORTRAIT=LONGEDGE \r\n"
              "@PJL SET QMIXEDBINDLARGELANDSCAPE=SHORTEDGE \r\n");
    settings.hasFinishingPositions = true;
    EXPECT_EQ(Edges(), "");
}

TEST_F(PjlJobVariables, OnlySpoolPrintingIsEverSwitchedOff) {
    for (const auto sender :
         {&CPDLInit::SendPJL_SETQMANUALDUPLEX, &CPDLInit::SendPJL_SETQJOBSPOOLPRINT,
          &CPDLInit::SendPJL_SETQPAGESPERSHEET, &CPDLInit::SendPJL_SETQSECURITYWATERMARK,
          &CPDLInit::SendPJL_SETQHALFSPEEDMODE, &CPDLInit::SendPJL_SETQBARCODEWIDTHADJMODE})
        EXPECT_EQ(Sent(sender), "");
    jobOption.dwJobOpt0.spoolsJobs = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQJOBSPOOLPRINT), "@PJL SET QJOBSPOOLPRINT=OFF \r\n");
}

TEST_F(PjlJobVariables, ABookletThatTheHostLaysOutHasOnePagePerSheet) {
    model.dwModelCaps5.pagesPerSheet = 1;
    priv.wPagesPerSheet = 4;
    priv.wBooklet.on = 1;
    priv.wBooklet.layout = 2;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQPAGESPERSHEET), "@PJL SET QPAGESPERSHEET=4 \r\n");
    priv.wBooklet.layout = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQPAGESPERSHEET), "@PJL SET QPAGESPERSHEET=1 \r\n");
}

TEST_F(PjlJobVariables, TheWatermarkNeedsItsRecordAndNoDualColor) {
    settings.watermark.dwWatermarkOn = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQSECURITYWATERMARK), "@PJL SET QSECURITYWATERMARK=ON \r\n");
    priv.wColorMode.mode = 5;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQSECURITYWATERMARK), "");
    priv.wColorMode.mode = 0;
    settings.withheld.insert(&settings.watermark);
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQSECURITYWATERMARK), "");
}

TEST_F(PjlJobVariables, TheLockValueGoesOnlyWithStatusReporting) {
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQLOCKKEY), "");
    priv.dwStatusLock.on = 1;
    EXPECT_THAT(Sent(&CPDLInit::SendPJL_SETQLOCKKEY),
                testing::MatchesRegex("@PJL SET QLOCKKEY=[0-9]{7} \r\n"));
    setup.m_bSendStatus = false;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQLOCKKEY), "");
}

TEST_F(PjlJobVariables, TheApplicationIsNamedInTheModelsEncodingAndAddsNoLine) {
    const auto comment = [&](std::u16string path) {
        system.processPath = std::move(path);
        return Sent(&CPDLInit::SendPJL_COMMENT_APP);
    };
    EXPECT_EQ(comment(u"C:\\\u00E9.exe"), "@PJL COMMENT=\"APP:C:\\\xE9.exe;\"\r\n");
    model.dwModelCaps4.unicodeNames = 1;
    EXPECT_EQ(comment(u"C:\\\u00E9.exe"), "@PJL COMMENT=\"APP:C:\\\xC3\xA9.exe;\"\r\n");
    EXPECT_EQ(comment(u"a\"\r\n@PJL RESET"), "@PJL COMMENT=\"APP:;\"\r\n");
    EXPECT_EQ(comment(u""), "");
}

}  // namespace
}  // namespace pcl5c::test
