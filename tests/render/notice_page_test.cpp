/*
 * Prints one-page jobs with manual duplex and its instruction page switched on, and checks when a
 * notice page is put in front. Print runs a whole job from StartDoc to EndDoc and parses what the
 * host received, so two pages mean that the notice was printed and one page means that it was left
 * out.
 */
#include <gmock/gmock.h>

#include "support/host_test.h"
#include "support/printed_job.h"

namespace pcl5c::test {
namespace {

using ::testing::HasSubstr;

class NoticePageTest : public ModuleTest {
protected:
    NoticePageTest() : ModuleTest(devhost::Model::kColor) {
        settings.SetResolution(300);
        priv.wDuplex.manual = 1;
        priv.wDuplex.instructionPage = 1;
    }

    PrintedJob Print(uint32_t pageArgument = 0, uint32_t pageFlags = 0) {
        host.output.clear();
        job.StartDoc();
        module.EmitStartPage(0, pageArgument, pageFlags);
        job.EndPage();
        job.EndDoc();
        PrintedJob printed = ReadJob(host.output);
        EXPECT_EQ(printed.error, "");
        return printed;
    }
};

TEST_F(NoticePageTest, IsOneUprightRasterAheadOfTheFirstPage) {
    for (const unsigned mode : {0U, kColorModeMono}) {
        priv.wColorMode.mode = mode;
        // The raster must measure 2380 by 3400 in landscape too, so the notice does not turn with
        // the sheet.
        devmode.dmOrientation = mode == 0 ? kPortrait : kLandscape;
        const PrintedJob printed = Print();
        ASSERT_EQ(printed.pages.size(), 2U);
        const PrintedRaster& raster = printed.pages[0].rasters.at(0);
        EXPECT_EQ(raster.state.cursor, (Position{0, 0}));
        EXPECT_EQ(std::tuple(raster.width, raster.rows_sent, raster.resolution), std::tuple(2380, 3400, 300));
        EXPECT_EQ(raster.ColorAt(5, 0), 0xFFFFFFU);
        EXPECT_EQ(raster.ColorAt(1190, 490), 0U);  // the rule below the title
        EXPECT_THAT(host.output, HasSubstr("\033*t300R\033*r0F\033&l1X\033*l0R"));
    }
}

TEST_F(NoticePageTest, IsLeftOutUnlessAskedForAndOnTheSecondPass) {
    // Both calls carry the second-pass flag, so the page argument alone decides: 1 gives no notice
    // and 2 gives one.
    EXPECT_EQ(Print(1, kPageSecondPass).pages.size(), 1U);
    EXPECT_EQ(Print(2, kPageSecondPass).pages.size(), 2U);
    priv.wDuplex.instructionPage = 0;
    EXPECT_EQ(Print().pages.size(), 1U);
    priv.wDuplex.instructionPage = 1;
    priv.wDuplex.manual = 0;
    EXPECT_EQ(Print().pages.size(), 1U);
}

TEST_F(NoticePageTest, AJobGoesOnWhenThePageCannotBeDrawn) {
    // With this extent at zero the notice is dropped, but the job's own page must still print.
    settings.form.wExtent[0] = 0;
    EXPECT_EQ(Print().pages.size(), 1U);
}

}  // namespace
}  // namespace pcl5c::test
