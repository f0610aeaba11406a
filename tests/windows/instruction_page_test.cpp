// The instruction page as the real library draws it with GDI.
#include <gtest/gtest.h>

#include "devhost/print_job.h"
#include "support/printed_job.h"
#include "windows/dll.h"

namespace pcl5c::test {
namespace {

int InkIn(const PrintedRaster& page, Rect box) {
    int ink = 0;
    for (int32_t y = box.top; y < box.bottom; ++y) {
        for (int32_t x = box.left; x < box.right; ++x) ink += page.ColorAt(x, y) == 0 ? 1 : 0;
    }
    return ink;
}

TEST(GdiInstructionPageTest, HasItsShapesAndTextsWithWideAndWithNarrowCalls) {
    for (const bool narrow : {false, true}) {
        devhost::Host host(devhost::Model::kMonochrome);
        if (narrow) host.settings.platformKind = kAnsiPlatform;
        host.settings.SetResolution(300);
        host.settings.form.wExtent[0] = 5100;
        host.settings.form.wExtent[1] = 6600;
        host.settings.priv.wDuplex.manual = 1;
        host.settings.priv.wDuplex.instructionPage = 1;
        const devhost::PrintJob job(host, DllGetClass());
        job.StartDoc();
        job.StartPage();
        job.EndPage();
        job.EndDoc();

        const PrintedJob printed = ReadJob(host.output);
        ASSERT_EQ(printed.error, "");
        const PrintedRaster& page = printed.pages.at(0).rasters.at(0);
        EXPECT_EQ(InkIn(page, {0, 0, 2550, 100}), 0);
        EXPECT_EQ(InkIn(page, {187, 450, 2362, 506}), 2175 * 56);  // the rule
        EXPECT_EQ(InkIn(page, {180, 700, 220, 701}), 3);           // the heading box's outline
        EXPECT_GT(InkIn(page, {800, 300, 1275, 440}), 500);        // the title, on both sides of the middle
        EXPECT_GT(InkIn(page, {1275, 300, 1750, 440}), 500);
        EXPECT_GT(InkIn(page, {1360, 1430, 1390, 1450}), 0);  // an arrow's head, at the bottom
        EXPECT_EQ(InkIn(page, {1360, 1320, 1390, 1340}), 0);
        EXPECT_GT(InkIn(page, {300, 2775, 1200, 2875}), 500);  // the last step
    }
}

}  // namespace
}  // namespace pcl5c::test
