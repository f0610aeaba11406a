#include "platform/font_list.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pcl5c::test {
namespace {

// Windows has the first face. Wine lists the second, which the build needs anyway.
TEST(FontListTest, HoldsAKnownTrueTypeFace) {
    const auto fonts = platform::InstalledFonts();
    ASSERT_TRUE(fonts);
    EXPECT_TRUE(std::ranges::any_of(*fonts, [](const platform::InstalledFont& font) {
        return font.trueType && (font.face == u"Tahoma" || font.face == u"DejaVu Sans");
    }));
}

}  // namespace
}  // namespace pcl5c::test
