#include "platform/font_list.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pcl5c::test {
namespace {

// Every Windows system has these two faces, and so has Wine.
TEST(FontListTest, TellsTrueTypeFacesFromRasterFonts) {
    const auto fonts = platform::InstalledFonts();
    ASSERT_TRUE(fonts);
    for (const auto& [face, trueType] : {std::pair(u"Tahoma", true), std::pair(u"System", false)}) {
        const auto font = std::ranges::find(*fonts, face, &platform::InstalledFont::face);
        ASSERT_NE(font, fonts->end());
        EXPECT_EQ(font->trueType, trueType);
    }
}

}  // namespace
}  // namespace pcl5c::test
