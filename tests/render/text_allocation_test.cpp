/*
 * Prints one line in four colours twice and counts the memory allocations of each pass. The first
 * pass has to allocate; the second, which finds the font and colours already known, must not. The
 * suite does this for a colour and a monochrome model, with outline and with bitmap downloads.
 */
#include "render/text_fixture.h"
#include "support/allocations.h"

namespace pcl5c::test {
namespace {

using devhost::Model;

// The printer model, and whether the font goes as TrueType outlines or as bitmaps.
using Case = std::tuple<Model, bool>;

class TextAllocationTest : public ::testing::WithParamInterface<Case>, public TextTest {
protected:
    TextAllocationTest() : TextTest(std::get<Model>(GetParam())) {}
};

TEST_P(TextAllocationTest, CharactersAndColorsThatThePrinterHoldsNeedNoMemory) {
    constexpr uint32_t kColors[] = {0x000000, 0x2020C0, 0x808080, 0xFFFFFF};
    const bool outlines = std::get<bool>(GetParam());
    devmode.dmTTOption = outlines ? kSubstitutePrinterFonts : kPrintAsBitmaps;
    printer.Substitute(u"Arial", u"Helvetica");
    UseInstalledFont(font);
    TextLine line = Line(u"Once more");
    // Makes sure that the parameter really leads to the download format it stands for.
    ASSERT_EQ(module.GetTextOutMode(RunOf(line)), outlines ? TextMode::kTrueTypeFont : TextMode::kBitmapFont);
    const auto printInEveryColor = [&] {
        for (const uint32_t color : kColors) {
            line.ink.info.color = color;
            line.Print(job);
        }
    };

    EXPECT_GT(CountAllocations(printInEveryColor), 0);
    const size_t before = host.output.size();
    // Growth of the output string would count as an allocation, so room for the second pass is
    // reserved beforehand.
    host.output.reserve(2 * before);
    EXPECT_EQ(CountAllocations(printInEveryColor), 0);
    // Shows that the second pass did print: four colours of nine characters must add more than 36
    // bytes.
    EXPECT_GT(host.output.size(), before + std::size(kColors) * line.codes.size());
    EXPECT_EQ(Finish().fonts.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(SoftFonts, TextAllocationTest,
                         ::testing::Combine(::testing::Values(Model::kColor, Model::kMonochrome),
                                            ::testing::Bool()));

}  // namespace
}  // namespace pcl5c::test
