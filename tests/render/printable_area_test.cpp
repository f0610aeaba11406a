/*
 * Checks how a rectangle is cut to the area the printer can reach, and how the layout settings
 * decide which side of the sheet limits its width. The rectangles reach past the limits, so the
 * edges that come back are the limits themselves.
 */
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

using PrintableArea = ModuleTest;

TEST_F(PrintableArea, ClampsEveryEdgeAtTheDeviceResolution) {
    settings.SetResolution(300);
    Rect rect = {-5, 4000, 9000, INT32_MAX};
    EXPECT_TRUE(module.ClampToPrintableArea(rect));
    EXPECT_EQ(rect, (Rect{0, 3400, 2380, 3400}));

    // Without the form there is nothing to cut to: the call answers false and must leave the
    // rectangle alone, even its edge at -5.
    settings.withheld.insert(&settings.form);
    rect = {-5, 1, 9000, 2};
    EXPECT_FALSE(module.ClampToPrintableArea(rect));
    EXPECT_EQ(rect, (Rect{-5, 1, 9000, 2}));
}

TEST_F(PrintableArea, FollowsTheWayTheSheetLies) {
    const struct {
        int16_t orientation;
        uint16_t pagesPerSheet;
        bool forcePortrait, turned, rotated, hostBooklet;
        int32_t width;
    } cases[] = {
        {kLandscape, 1, false, true, false, false, 6800}, {kLandscape, 1, true, false, false, false, 4760},
        {kPortrait, 2, false, true, false, false, 6800},  {kPortrait, 2, false, true, true, false, 4760},
        {kLandscape, 2, true, true, true, false, 6800},   {kLandscape, 2, false, false, true, false, 4760},
        {kLandscape, 2, false, false, false, true, 4760}, {0, 2, false, true, false, false, 4760},
    };
    // 4760 and 6800 are the two sides of the sheet, twice the 2380 and 3400 found at 300. The
    // third and fourth rows differ only in rotated, which takes the width from 6800 back to 4760.
    for (const auto& given : cases) {
        devmode.dmOrientation = given.orientation;
        priv.wPagesPerSheet = given.pagesPerSheet;
        priv.bForcePortrait = given.forcePortrait;
        priv.dwLayoutFlags.turned = given.turned;
        host.scale.dwScaleFlags.rotated = given.rotated;
        priv.wBooklet.on = given.hostBooklet;
        priv.wBooklet.layout = 1;
        Rect rect = {0, 0, 9000, 9000};
        module.ClampToPrintableArea(rect);
        EXPECT_EQ(rect.right, given.width) << "case " << &given - cases;
    }
}

}  // namespace
}  // namespace pcl5c::test
