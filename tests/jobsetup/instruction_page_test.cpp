#include <gmock/gmock.h>

#include "jobsetup/job_terms.h"
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

using platform::TextPlacement;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A page of 8.5 x 11 inches at 144 dpi, where a point is two pixels. Each text is its own number.
class InstructionPageTest : public SenderTest {
protected:
    InstructionPageTest() {
        settings.SetResolution(144);
        settings.form.wExtent[0] = settings.form.wExtentLandscape[1] = 5100;
        settings.form.wExtent[1] = settings.form.wExtentLandscape[0] = 6600;
        for (uint32_t offset = 0; offset < 10; ++offset) {
            for (const uint32_t id : {2200 + offset, 8920 + offset})
                settings.strings[id] = Widen(std::to_string(id));
        }
    }

    bool Draw() {
        bitmap = {};
        return setup.DrawInstructionPage(host, bitmap);
    }

    void SetLanguage(uint32_t code) {
        jobOption.bLanguageOverride = 1;
        jobOption.dwLanguage = 0x400 + code;
    }

    // "text face charset height", with a star for bold.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& [text, font, box, placement] : system.canvasLines) {
            lines.push_back((text.index() == 0 ? "narrow " + std::get<0>(text) : Narrow(std::get<1>(text))) +
                            " " + std::string(font.face) + " " + std::to_string(font.charset) + " " +
                            std::to_string(font.height) + (font.bold ? "*" : ""));
        }
        return lines;
    }

    bool HasInkAround(int32_t x, int32_t y) const {
        return bitmap.Pixel(x, y) + bitmap.Pixel(x + 1, y) + bitmap.Pixel(x, y + 1) +
                   bitmap.Pixel(x + 1, y + 1) <
               4;
    }

    devhost::Bitmap bitmap;
};

TEST_F(InstructionPageTest, TheBindingChoosesTheHeadingAndTurnsTheArrows) {
    // The top arrow runs from y 576 to 756, and its head is wider than x 612 + 36.
    ASSERT_TRUE(Draw());
    EXPECT_THAT(Lines(),
                ElementsAre("2200 Arial 0 60*", "2201 Arial 0 90*", "2208 Arial 0 40", "2202 Arial 0 48",
                            "2203 Arial 0 48", "2204 Arial 0 48", "2205 Arial 0 48"));
    EXPECT_TRUE(HasInkAround(660, 690));
    EXPECT_FALSE(HasInkAround(660, 640));

    priv.wBinding.edge = kBindShortEdge;
    ASSERT_TRUE(Draw());
    EXPECT_EQ(Lines().at(1), "2209 Arial 0 90*");
    EXPECT_FALSE(HasInkAround(660, 690));
    EXPECT_TRUE(HasInkAround(660, 640));
}

TEST_F(InstructionPageTest, ALandscapeJobGetsTheSameUprightPage) {
    ASSERT_TRUE(Draw());
    const std::vector<uint8_t> upright = bitmap.bits;
    EXPECT_TRUE(HasInkAround(1138, 400));   // the heading box's shadow
    EXPECT_FALSE(HasInkAround(1120, 400));  // its white inside
    EXPECT_TRUE(HasInkAround(89, 400));     // its outline
    devmode.dmOrientation = kLandscape;
    ASSERT_TRUE(Draw());
    EXPECT_EQ(std::pair(bitmap.header.biWidth, bitmap.header.biHeight), std::pair(1224, 1584));
    EXPECT_EQ(bitmap.bits, upright);
}

TEST_F(InstructionPageTest, TheLanguageChoosesFontsSizesAndReadingOrder) {
    const auto lastStep = [&] {
        const auto& [text, font, box, placement] = system.canvasLines.back();
        return std::tuple(Lines().back(), box.left, box.top, placement);
    };
    SetLanguage(language::kGreek);
    ASSERT_TRUE(Draw());
    EXPECT_EQ(Lines().at(0), "2200 Arial 161 50*");
    EXPECT_EQ(lastStep(), std::tuple("2205 Arial 161 36", 144, 1332, TextPlacement::kTopLeft));

    SetLanguage(language::kHebrew);
    ASSERT_TRUE(Draw());
    EXPECT_EQ(lastStep(),
              std::tuple("2205 Microsoft Sans Serif 178 48", 90, 1332, TextPlacement::kRightToLeft));

    settings.platformKind = kAnsiPlatform;
    ASSERT_TRUE(Draw());
    EXPECT_EQ(Lines().back(), "narrow 2205 Ms Sans Serif 178 48");
}

TEST_F(InstructionPageTest, NothingIsDrawnWithoutDrawingServices) {
    host.drawing.reset();
    EXPECT_FALSE(Draw());
    EXPECT_EQ(bitmap.header.biWidth, 1224);
    EXPECT_TRUE(bitmap.bits.empty());
}

TEST_F(InstructionPageTest, TheScrivelFormUsesStandInTextsForMostLanguages) {
    settings.strings[8922] = u"a\"; EXIT;\r";
    const std::string page = Sent(&CPDLInit::SendScrivel_InstructionPage);
    EXPECT_THAT(
        page, StartsWith("!R! RES; UNIT C;CSET  9U;MZP 3.5, 3;SFNT 'Arial', 30;TEXT \"8920 \";MZP 1, 3.25;"));
    EXPECT_THAT(page,
                HasSubstr("NEWP;PMZP 4, 18;PDRP 1.25,  -1.5, -0.75, 0,0,  -1.5, -1,    0,0,   1.5, -0.75, 0,"
                          "1.25,   1.5;GPAT 0.375;  FILL;NEWP;"));
    EXPECT_THAT(
        page, EndsWith("MZP 1.8, 21; TEXT \"a; EXIT;\";MZP 1.8, 22; TEXT \"8923\";MZP 1.8, 23; TEXT \"8924\";"
                       "MZP 1.8, 24; TEXT \"8925\";PAGE; EXIT; "));

    SetLanguage(language::kSpanish);
    priv.wBinding.edge = kBindShortEdge;
    EXPECT_THAT(
        Sent(&CPDLInit::SendScrivel_InstructionPage),
        HasSubstr("MZP 3, 6.5; SFNT 'Arial', 27;TEXT \"2209\";MZP 6, 7.5;SFNT 'Arial', 19;TEXT \"2207\";"
                  "NEWP;PMZP 10.5, 9;PDRP 1,  1.5,"));
}

}  // namespace
}  // namespace pcl5c::test
