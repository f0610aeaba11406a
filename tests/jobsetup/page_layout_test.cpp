/*
 * Checks the page orientation code, the duplex and binding values and the copy count that follow
 * from paper, finishing and feed-edge settings. Codes() sums up a setting in two digits, and the
 * tables list these digits for each feed, layout or binding position in turn. Finish and
 * UseFeedEdge overwrite what they set before, so table rows can share one fixture, while flags set
 * directly in a test stay until they are changed. The later tests call static CPDLInit methods on
 * the same host.
 */
#include "base/format.h"
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

constexpr uint16_t kFedLongEdge = 0;   // A4 in the paper list
constexpr uint16_t kFedShortEdge = 2;  // A3
constexpr int kNoFinishing = -1;
constexpr int kPunch = -2;  // other values are staple positions

class PageLayout : public SenderTest {
protected:
    PageLayout() : SenderTest(devhost::Model::kMonochrome) { settings.hasFinishingPositions = true; }

    void Finish(int finishing) {
        // Stapling and punching exclude each other here, and each call replaces the last one. For
        // the two negative values the position holds a meaningless byte, which is harmless to the
        // setup because stapling is off.
        priv.wStaple.on = priv.wStaple.available = finishing >= 0;
        priv.wStaple.position = static_cast<uint8_t>(finishing);
        priv.wPunch.on = priv.wPunch.available = finishing == kPunch;
    }
    void UseFeedEdge(unsigned mode, unsigned selector = 0) {
        // Needs both the model's flag and the job's. The selector falls back to 0 when it is not
        // given, but the portrait and landscape positions keep their values.
        model.dwModelCaps5.feedEdge = priv.wFeedEdge.on = 1;
        priv.wFeedEdge.mode = mode;
        priv.wFeedEdge.edgeSelector = selector;
    }
    void SetModel(unsigned series, uint16_t number) {
        model.dwModelCaps1.series = series;
        model.dwModelCaps2.numberInModelId = 1;
        model.wModelId = number;
    }
    // The codes of a portrait and of a landscape page, as two digits.
    std::string Codes() {
        std::string codes;
        // Turning a page by 180 degrees swaps 0 with 2 and 1 with 3, so "23" is "01" turned round.
        // The device mode is left at landscape afterwards.
        for (const int16_t orientation : {kPortrait, kLandscape}) {
            devmode.dmOrientation = orientation;
            codes += static_cast<char>('0' + setup.GetOrientationOfPage(host));
        }
        return codes;
    }
    int Duplex() { return CPDLInit::GetDuplexMode(host); }
};

TEST_F(PageLayout, OrientationWithoutFeedEdgeRules) {
    EXPECT_EQ(Codes(), "01");
    priv.dwJobFlags.rotate180 = 1;
    EXPECT_EQ(Codes(), "23");
    EXPECT_TRUE(setup.IsPageRotated180(host));
    jobOption.dwLargePaperFlip.on = 1;
    EXPECT_EQ(Codes(), "23");
    priv.wOutputPaperIndex = kFedShortEdge;
    // The flip acts only on the paper fed short edge first, and only on its landscape page, which
    // goes from 3 back to 1.
    EXPECT_EQ(Codes(), "21");

    // Stapling that is not available falls back on these rules.
    priv.wStaple = {.position = 4, .available = 0, .on = 1, .count = 0};
    EXPECT_EQ(Codes(), "21");
    priv.wOutputPaperIndex = kFedLongEdge;
    EXPECT_EQ(Codes(), "03");
    priv.bForcePortrait = 1;
    // The landscape page now takes the portrait code, and punching does not change that.
    EXPECT_EQ(Codes(), "00");
    Finish(kPunch);
    EXPECT_EQ(Codes(), "00");
}

TEST_F(PageLayout, FinishingWithoutFeedEdgeRules) {
    // Rotation turns both digits, 03 to 21, except at position 5, where both pages keep code 0.
    for (const auto& [finishing, upright, rotated] : {std::tuple{kPunch, "03", "21"},
                                                      {2, "03", "21"},
                                                      {3, "03", "21"},
                                                      {4, "03", "21"},
                                                      {5, "00", "00"}}) {
        Finish(finishing);
        priv.dwJobFlags.rotate180 = 0;
        EXPECT_EQ(Codes(), upright) << finishing;
        priv.dwJobFlags.rotate180 = 1;
        EXPECT_EQ(Codes(), rotated) << finishing;
    }
    Finish(2);
    // The loop leaves rotate180 set, so the binding turn cancels it: 21 becomes 03.
    priv.dwJobFlags.bindingTurn = 1;
    EXPECT_EQ(Codes(), "03");
    SetModel(3, 56);
    EXPECT_EQ(Codes(), "01");
    priv.wDuplex.on = 1;
    priv.wBinding.edge = kBindShortEdge;
    // Duplex bound at the short edge turns both pages once more, from 01 to 23.
    EXPECT_EQ(Codes(), "23");

    priv.wPagesPerSheet = 2;
    Finish(4);
    setup.m_sStapleOrientation = kLandscape;
    EXPECT_EQ(Codes(), "01");
    priv.wFeedEdge.edgeSelector = 2;
    setup.m_sStapleOrientation = kPortrait;
    // The landscape page is 3 only with selector 2 and a recorded portrait orientation; with none
    // recorded it is 1 again.
    EXPECT_EQ(Codes(), "03");
    setup.m_sStapleOrientation = 0;
    EXPECT_EQ(Codes(), "01");
}

TEST_F(PageLayout, FeedEdgeModesFollowFeedAndLayout) {
    // Fed long edge first; then short edge first with one page, with a turned sheet, with several pages.
    const struct {
        int finishing;
        unsigned mode, selector;
        // One pair for each layout of the loop, portrait digit first. The first row reads: 0 and 1
        // when fed long edge first, 0 and 3 with one page or a turned sheet fed short edge first,
        // 2 and 1 with several pages unturned.
        const char* codes;
    } kCases[] = {
        {kNoFinishing, 0, 0, "01 03 03 21"},
        {kNoFinishing, 1, 1, "21 01 21 01"},
        {kNoFinishing, 1, 2, "23 21 21 23"},
        {kNoFinishing, 2, 0, "03 03 03 03"},
        {kNoFinishing, 3, 1, "21 21 21 21"},
        {kNoFinishing, 7, 0, "01 01 01 01"},
        {kPunch, 0, 0, "03 03 03 21"},
        {kPunch, 1, 1, "01 01 01 21"},
        {kPunch, 1, 2, "03 01 01 03"},
        {2, 0, 0, "01 03 03 21"},
        {2, 0, 2, "03 03 03 21"},
        {2, 1, 1, "03 03 03 23"},
        {4, 0, 0, "23 03 03 21"},
        {4, 0, 2, "21 03 03 21"},
        {4, 1, 1, "21 01 01 21"},
        {4, 1, 2, "01 01 01 03"},
        {3, 1, 1, "03 03 03 03"},
        {3, 3, 0, "21 21 21 21"},
        {3, 5, 0, "03 03 03 03"},
    };
    for (const auto& row : kCases) {
        Finish(row.finishing);
        UseFeedEdge(row.mode, row.selector);
        std::string codes;
        for (const int layout : {0, 1, 2, 3}) {
            priv.wOutputPaperIndex = layout == 0 ? kFedLongEdge : kFedShortEdge;
            // A count of 0 stands for one page on the sheet.
            priv.wPagesPerSheet = layout == 1 ? 0 : 2;
            priv.dwLayoutFlags.turned = layout != 3;
            codes += (layout == 0 ? "" : " ") + Codes();
        }
        EXPECT_EQ(codes, row.codes) << "row " << &row - kCases;
    }
}

TEST_F(PageLayout, MixedPaperFollowsTheBindingPosition) {
    // For positions 0 to 3.
    const struct {
        int finishing;
        unsigned selector;
        uint16_t paper;
        const char* codes;
    } kCases[] = {
        {kNoFinishing, 0, kFedLongEdge, "01 23 03 21"},
        {kNoFinishing, 0, kFedShortEdge, "01 01 03 21"},
        {kPunch, 0, kFedLongEdge, "01 01 03 21"},
        {3, 0, kFedShortEdge, "01 01 03 21"},
        {2, 0, kFedShortEdge, "01 03 03 21"},
        {2, 2, kFedLongEdge, "03 03 03 21"},
        {4, 0, kFedLongEdge, "23 21 01 21"},
        {4, 2, kFedShortEdge, "21 21 03 21"},
    };
    for (const auto& row : kCases) {
        Finish(row.finishing);
        UseFeedEdge(4, row.selector);
        priv.wOutputPaperIndex = row.paper;
        std::string codes;
        for (const unsigned position : {0, 1, 2, 3}) {
            const bool longEdge = row.paper == kFedLongEdge;
            // The paper decides which pair of fields holds the position, and the other pair gets 3
            // minus it. The two never agree, so reading the wrong pair would show: at position 1
            // the other fields hold 2.
            priv.wFeedEdge.portrait = priv.wFeedEdge.landscape = longEdge ? position : 3 - position;
            priv.wMixedBind.portrait = priv.wMixedBind.landscape = longEdge ? 3 - position : position;
            codes += (position == 0 ? "" : " ") + Codes();
        }
        EXPECT_EQ(codes, row.codes) << "row " << &row - kCases;
    }
}

TEST_F(PageLayout, BindingAndSomeOutputsTurnThePage) {
    priv.dwJobFlags.bindingTurn = 1;
    devmode.dmDuplex = kDmDuplexLongEdge;
    UseFeedEdge(0);
    // Without the binding turn this setting gives 01, as in the first row of the mode table.
    EXPECT_EQ(Codes(), "23");
    UseFeedEdge(2);
    // Mode 2 keeps its plain 03 with long-edge binding and is turned to 21 only by short-edge
    // binding.
    EXPECT_EQ(Codes(), "03");
    priv.wBinding.edge = kBindShortEdge;
    EXPECT_EQ(Codes(), "21");
    Finish(3);
    EXPECT_EQ(Codes(), "03");
    Finish(kNoFinishing);
    UseFeedEdge(4);
    priv.wFeedEdge.landscape = 3;
    // Only the landscape page is turned: position 3 gives it 1 in the table above, here 3, while
    // the portrait page at position 0 stays 0.
    EXPECT_EQ(Codes(), "03");

    UseFeedEdge(7);
    SetModel(1, 29);
    EXPECT_EQ(Codes(), "01");
    settings.outputInfo.wOutputCode = 0x3e;
    EXPECT_EQ(Codes(), "23");
}

TEST_F(PageLayout, LongEdgeFeedIsDecidedByModelMaskOrPaper) {
    const auto isLongEdge = [&](uint16_t index) {
        priv.wOutputPaperIndex = index;
        return CPDLInit::IsLongEdgeFeedPaper(host);
    };
    // Makes the list longer than 32 entries, so that index 32 below fails on the mask and not on
    // the end of the list.
    settings.papers.resize(40);
    settings.papers[3].wPaperCode = 287;
    EXPECT_TRUE(isLongEdge(3));
    EXPECT_FALSE(isLongEdge(2));
    model.wLefPaperMaskHi = 1;
    model.wLefPaperMaskLo = 1;
    // Bit 0 of the high word stands for index 16. Once a mask is set it outranks the paper code,
    // so index 3 no longer counts.
    EXPECT_TRUE(isLongEdge(16));
    EXPECT_FALSE(isLongEdge(3));
    EXPECT_FALSE(isLongEdge(32));
    settings.papers.resize(16);
    // The mask bit is still set, but an index past the end of the list is refused.
    EXPECT_FALSE(isLongEdge(16));
    model.dwModelCaps3.onlyLetterA4LongEdge = 1;
    EXPECT_TRUE(isLongEdge(1));
    EXPECT_FALSE(isLongEdge(3));
}

TEST_F(PageLayout, PaperFedShortEdgeFirstSwapsTheDuplexEdges) {
    const auto modes = [&] {
        return Format("%d %d %d", Duplex(), CPDLInit::GetBindingVariant(host),
                      CPDLInit::GetBindingCode(host));
    };
    // Duplex mode, binding variant and binding code, in that order. The variant 65535, the highest
    // 16-bit value, goes with simplex.
    EXPECT_EQ(modes(), "0 65535 2");
    priv.wDuplex.on = 1;
    UseFeedEdge(1);
    EXPECT_EQ(modes(), "1 1 2");
    priv.wOutputPaperIndex = kFedShortEdge;
    EXPECT_EQ(modes(), "2 0 3");
    UseFeedEdge(2);
    // Mode 2 leaves the edges unswapped although the paper is still fed short edge first.
    EXPECT_EQ(modes(), "1 1 2");
    UseFeedEdge(4);
    priv.wBinding.edge = kBindShortEdge;
    priv.wFeedEdge.portrait = 2;
    EXPECT_EQ(modes(), "1 1 2");
    priv.wFeedEdge.landscape = 2;
    EXPECT_EQ(modes(), "2 0 3");
    priv.wBinding.edge = 7;
    // An unknown binding edge gives simplex even though duplex is on.
    EXPECT_EQ(modes(), "0 65535 2");
}

TEST_F(PageLayout, WithoutADuplexUnitOnlyABookletIsDuplex) {
    priv.wDuplex.on = 1;
    model.dwModelCaps0.builtInDuplexer = 0;
    EXPECT_EQ(Duplex(), kSimplex);
    // GetDuplexMode writes to the settings: without the unit it switches duplex off for whatever
    // reads them next.
    EXPECT_FALSE(priv.wDuplex.on || priv.wDuplex.allowed);
    priv.wBooklet.on = 1;
    EXPECT_EQ(Duplex(), kSimplex);
    model.dwModelCaps0.booklet = 1;
    // A booklet needs the model's flag too; it then gives duplex although wDuplex was cleared
    // above.
    EXPECT_EQ(Duplex(), kDuplexShortEdge);
}

TEST_F(PageLayout, PagesAskForOneCopyWhenTheDeviceRepeatsTheJob) {
    const auto copies = [&] { return CPDLInit::GetCopies(host); };
    for (const int16_t senseless : {0, -3}) {
        devmode.dmCopies = senseless;
        EXPECT_EQ(copies(), 1);
    }
    devmode.dmCopies = 5;
    jobOption.dwJobOpt0.deviceCollates = priv.dwJobFlags.deviceCopies = 1;
    EXPECT_EQ(copies(), 5);
    EXPECT_EQ(CPDLInit::GetCopiesOld(host), 5);
    jobOption.dwJobOpt0.holdsJobs = 1;
    EXPECT_EQ(copies(), 1);
    EXPECT_EQ(CPDLInit::GetCopiesOld(host), 1);

    settings.outputInfo.wOutputCode = 0x2f;
    settings.outputInfo.bOutputAltFlag = 1;
    // This output brings back the full count, until the model's copiesToAnyBin lifts the
    // exception.
    EXPECT_EQ(copies(), 5);
    model.dwModelCaps0.copiesToAnyBin = 1;
    EXPECT_EQ(copies(), 1);
    model.dwModelCaps0.streamCopies = model.dwModelCaps0.noFinisherForms = 1;
    EXPECT_EQ(copies(), 5);

    model.dwModelCaps0.streamCopies = priv.dwJobFlags.deviceCopies = 0;
    EXPECT_EQ(copies(), 5);
    priv.dwJobSeparation.on = 1;
    EXPECT_EQ(copies(), 1);
    priv.dwJobSeparation.on = 0;
    priv.dwStorage.on = 1;
    EXPECT_EQ(copies(), 1);
    model.dwModelCaps2.deviceCopies = 1;
    EXPECT_EQ(copies(), 5);
}

TEST_F(PageLayout, TheCopiesLineIsAQuantityWhenCollated) {
    // The two counts differ, so the number in the line tells which was read: 3 is the private
    // setting, 5 the device mode.
    devmode.dmCopies = 5;
    priv.wCopies = 3;
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETQTYCOPIES), "@PJL SET COPIES=3\r\n");
    devmode.dmCollate = devmode.dmFields.collate = 1;
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETQTYCOPIES), "@PJL SET QTY=1\r\n");
    model.dwModelCaps2.deviceCopies = 1;
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETQTYCOPIES), "@PJL SET QTY=3\r\n");
    jobOption.dwJobOpt1.copiesSource = 2;
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETQTYCOPIES), "@PJL SET QTY=5\r\n");
}

}  // namespace
}  // namespace pcl5c::test
