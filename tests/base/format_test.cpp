#include "base/format.h"

#include <gtest/gtest.h>

#include <limits>

namespace pcl5c::test {
namespace {

TEST(Format, WritesLikePrintfInTheCLocale) {
    EXPECT_EQ(Format("%d,%d,%d", -7, uint16_t{65535}, 0xFFFFFFFFU), "-7,65535,-1");
    EXPECT_EQ(Format(" %02d/%4d %03d%%\n", 3, 24, 1250), " 03/  24 1250%\n");
    EXPECT_EQ(Format("%f %.2f %.2f", -0.125F, 60 / 25.4F, -5 / 25.4F), "-0.125000 2.36 -0.20");
    EXPECT_EQ(Format("\"%s\";%s", std::string("50%d"), ""), "\"50%d\";");
    EXPECT_EQ(Format("%f", std::numeric_limits<double>::max()).size(), 309U + 7);
}

TEST(Format, WritesZeroForWhatIsNoNumber) {
    EXPECT_EQ(
        Format("%f %.2f", std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()),
        "0.000000 0.00");
}

}  // namespace
}  // namespace pcl5c::test
