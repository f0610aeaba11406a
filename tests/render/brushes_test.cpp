/*
 * Checks how brushes become PCL fills: shading, dithers, hatches, enlarged tiles, and colour
 * patterns with or without a palette. Paint draws one rectangle for each brush, and Finish reads
 * the output back, so the fill at an index belongs to the brush painted at that position. Patterns
 * are compared as decoded dots and colours, the current foreground included. The module keeps its
 * pattern counter and current pattern from one Paint to the next, and some tests depend on that
 * order.
 */
#include <bit>
#include <functional>

#include "render/shapes_fixture.h"

namespace pcl5c::test {
namespace {

using devhost::Bitmap;
using Brushes = ShapesTest;

// The level fills all three bytes, 0x80 giving 0x808080, so a gray reads the same in either byte
// order.
constexpr uint32_t Gray(uint32_t level) { return level * 0x010101; }

// The function returns raw pixel values: an index into the palette up to 8 bits, the coded colour
// above that.
Bitmap Tile(int width, int height, uint16_t depth, const std::function<uint32_t(int, int)>& valueAt) {
    Bitmap tile(width, height, depth);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) tile.SetPixel(x, y, valueAt(x, y));
    }
    return tile;
}

void ExpectPixels(const DownloadedPattern& pattern, Size size,
                  const std::function<uint32_t(int, int)>& colorAt) {
    // ASSERT_EQ returns from this helper only, so the calling test goes on after the first wrong
    // pixel.
    ASSERT_EQ((Size{pattern.width, pattern.height}), size);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) ASSERT_EQ(pattern.ColorAt(x, y), colorAt(x, y)) << x << "," << y;
    }
}

int BlackDots(const DownloadedPattern& pattern) {
    int count = 0;
    // A set bit is a black dot. The loop variable is unsigned because std::popcount does not
    // accept a char.
    for (const uint8_t byte : pattern.data) count += std::popcount(byte);
    return count;
}

TEST_F(Brushes, MonochromeColoursBecomeShadingOrADither) {
    settings.SetResolution(1200);
    StartMono();
    for (const uint32_t color : {Gray(0), Gray(255), Gray(128), Gray(1), 0x0000FFU, 0xFF0000U})
        Paint(Brush(color));
    module.SetBrightnessContrast(20, 0);
    Paint(Brush(Gray(0)));
    const auto& fills = Finish().rectangles;

    EXPECT_EQ(fills.at(0).fill_type, 2);
    EXPECT_EQ(fills.at(0).fill_id, 100);
    EXPECT_EQ(fills.at(1).state.pattern->data, std::string(8, '\0'));
    // A dot turns white when its threshold is at most the level. Level 128 whitens thresholds 0 to
    // 128, which are 129 of the 256 dots.
    EXPECT_EQ(BlackDots(*fills.at(2).state.pattern), 256 - 129);
    // The dither stays at 600 dpi although the job runs at 1200.
    EXPECT_EQ(fills.at(2).state.pattern->x_resolution, 600);
    // Thresholds 0 and 1 are at [10][5] and [2][13]: the screen is read by column, two dots to the right.
    ExpectPixels(*fills.at(3).state.pattern, {16, 16},
                 [](int x, int y) { return (x == 12 && y == 5) || (x == 4 && y == 13) ? 0xFFFFFF : 0; });
    // Red counts 5/16: 5 * 255 / 16 is 79, so 80 dots are white and 176 black. Blue counts 2/16,
    // which gives level 31 and 224 black dots.
    EXPECT_EQ(BlackDots(*fills.at(4).state.pattern), 255 - 5 * 255 / 16);  // red
    EXPECT_EQ(BlackDots(*fills.at(5).state.pattern), 255 - 2 * 255 / 16);  // blue
    EXPECT_EQ(BlackDots(*fills.at(6).state.pattern), 255 - 25);            // black, lifted by 25.5
}

// Contrast stretches around 128 and brightness is added afterwards, 1.275 for each step. At
// contrast 100 the distance doubles: 140 becomes 128 + 2 * 12 = 152. The result is held within 0
// to 255 between the two steps as well: level 10 falls to -108, is raised to 0, and brightness 10
// makes it 12; without the stop in between it would end at 0.
TEST_F(Brushes, ContrastThenBrightnessAdjustAGray) {
    const struct {
        int brightness, contrast, level, adjusted;
    } cases[] = {{0, 100, 192, 255},
                 {0, 100, 64, 0},
                 {0, 100, 140, 152},
                 {0, -100, 0, 64},
                 {-50, 0, 200, 136},
                 {10, 100, 10, 12},
                 {INT32_MIN, INT32_MAX, 200, 0}};
    for (const auto& given : cases) {
        module.SetBrightnessContrast(given.brightness, given.contrast);
        EXPECT_EQ(module.AdjustGrayLevel(given.level), given.adjusted) << "case " << &given - cases;
    }
}

TEST_F(Brushes, MonochromeTilesAreEnlargedByTheHalftoneFactorAndSentTopRowFirst) {
    // The picture changes when it is flipped or mirrored, so a wrong row order cannot pass.
    const auto isWhite = [](int x, int y) { return x > y; };
    // The enlarged sizes all differ, so a pattern compared with the wrong case fails on its size.
    const struct {
        int16_t dpi;
        uint16_t halftone;
        bool fixed;
        int side, scale;
    } cases[] = {{600, 0, false, 5, 4},  {600, 2, false, 20, 2}, {600, 3, false, 6, 1}, {600, 1, true, 7, 1},
                 {1200, 5, false, 8, 4}, {300, 1, false, 9, 2},  {300, 3, false, 10, 1}};
    StartMono();
    for (const auto& given : cases) {
        settings.SetResolution(given.dpi);
        priv.wHalftone.patternScale = given.halftone;
        Brush brush(Tile(given.side, 3, 1, isWhite));
        brush.fixedScale = given.fixed;
        Paint(brush);
    }
    const auto& fills = Finish().rectangles;
    for (const auto& given : cases) {
        const int scale = given.scale;
        ExpectPixels(*fills.at(&given - cases).state.pattern, {given.side * scale, 3 * scale},
                     [&](int x, int y) { return isWhite(x / scale, y / scale) ? 0xFFFFFF : 0; });
    }
}

TEST_F(Brushes, SolidColoursShareOnePatternAndMarkThePageAsColour) {
    StartColor();
    Paint(Brush(Gray(77)));
    EXPECT_FALSE(module.IsColorPage());
    Paint(Brush(0x332211));
    Paint(Brush(Gray(77)));
    // The page stays marked as colour, even though the last brush is gray again.
    EXPECT_TRUE(module.IsColorPage());
    const auto& fills = Finish().rectangles;

    // The host keeps red in the lowest byte, so 0x332211 is sent as red 0x11, green 0x22, blue
    // 0x33. The shared pattern is solid, and the foreground alone carries the colour.
    EXPECT_EQ(fills.at(1).state.foreground, 0x112233U);
    EXPECT_EQ(fills.at(2).state.foreground, Gray(77));
    EXPECT_EQ(fills.at(1).state.pattern_type, 4);
    EXPECT_EQ(fills.at(1).fill_type, 0);
    ASSERT_EQ(printed.patterns.size(), 1U);
    EXPECT_EQ(printed.patterns[0]->format, 0);
    EXPECT_EQ(printed.patterns[0]->data, std::string(8, '\xFF'));
}

TEST_F(Brushes, ColourTilesOfEveryDepthKeepTheirColours) {
    constexpr uint32_t kColors[] = {0xFF0000, 0x0000FF, 0x00FF00};
    constexpr uint32_t kWords[] = {0x7C00, 0x001F, 0x03E0};
    const struct {
        uint16_t depth;
        int width, format, bitsPerPixel;
    } cases[] = {{1, 3, 21, 1},  {4, 3, 20, 24},   {8, 3, 21, 8},  {16, 3, 20, 24},
                 {24, 5, 21, 8}, {24, 17, 20, 24}, {32, 4, 20, 24}};
    // The rows are shifted by 0, 2 and 5. Modulo 3 that is 0, 2, 2 and modulo 2 it is 0, 0, 1, so
    // a tile sent upside down would not match.
    const auto indexAt = [](int depth, int x, int y) { return (x + 2 * y + y / 2) % (depth == 1 ? 2 : 3); };
    settings.SetResolution(1200);
    StartColor();
    for (const auto& given : cases) {
        Bitmap tile = Tile(given.width, 3, given.depth, [&](int x, int y) -> uint32_t {
            const int index = indexAt(given.depth, x, y);
            return given.depth <= 8 ? index : given.depth == 16 ? kWords[index] : kColors[index];
        });
        // RgbQuad starts with blue, so these are red, blue and green, in the order of kColors.
        const RgbQuad entries[] = {{0, 0, 255, 0}, {255, 0, 0, 0}, {0, 255, 0, 0}};
        std::copy_n(entries, std::min<size_t>(3, tile.palette.size()), tile.palette.begin());
        Brush brush(tile);
        Paint(&brush);
        // The host's brush must come through unchanged, whatever depth the pattern was sent in.
        EXPECT_EQ(brush.pattern.header.biBitCount, given.depth);
    }
    EXPECT_TRUE(module.IsColorPage());
    const auto& fills = Finish().rectangles;
    for (const auto& given : cases) {
        SCOPED_TRACE(&given - cases);
        const DownloadedPattern& pattern = *fills.at(&given - cases).state.pattern;
        EXPECT_EQ(pattern.format, given.format);
        EXPECT_EQ(pattern.coding.bits_per_pixel, given.bitsPerPixel);
        EXPECT_EQ(pattern.x_resolution, 1200);
        ExpectPixels(pattern, {given.width * 4, 12},
                     [&](int x, int y) { return kColors[indexAt(given.depth, x / 4, y / 4)]; });
    }
}

TEST_F(Brushes, EveryUsedPaletteEntryIsSentAndNoneIsReadBeyondTheTable) {
    // The last pixel has index 3, but the palette below ends at 2. Such an index prints as black
    // and gets an entry of its own; the equal entries 0 and 1 are both sent too.
    Bitmap tile = Tile(4, 1, 8, [](int x, int) { return x; });
    tile.palette = std::vector<RgbQuad>{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 255, 0}};
    tile.header.biClrUsed = 3;
    Brush brush(tile);
    // Without enlargement, x in the pattern is the palette index itself.
    brush.fixedScale = true;
    StartColor();
    Paint(&brush);
    ExpectPixels(*Finish().rectangles.at(0).state.pattern, {4, 1},
                 [](int x, int) { return x == 2 ? 0xFF0000 : 0; });
    EXPECT_EQ(Commands("*vI"), "*v0I *v1I *v2I *v3I");

    host.output.clear();
    StartMono();
    Paint(&brush);
    EXPECT_EQ(Finish().rectangles.at(0).state.pattern->ColorAt(3, 0), 0U);
}

TEST_F(Brushes, LargeTilesAreSentWholeAtASizeThatFits) {
    const auto many = [](int x, int y) -> uint32_t { return x << 16 | y; };
    const auto few = [](int x, int y) -> uint32_t { return x / 10 << 16 | y / 10; };
    StartColor();
    // Three times the size would need 192 * 192 * 3 = 110592 bytes.
    Paint(Brush(Tile(64, 64, 24, many)));    // 49152 bytes at twice its size
    Paint(Brush(Tile(200, 200, 24, many)));  // 120000 bytes as it is
    // There are only 8 * 8 = 64 colours, so one byte for each dot is enough: 240 * 240 = 57600.
    Paint(Brush(Tile(80, 80, 24, few)));     // 57600 indices at three times its size
    Paint(Brush(Tile(70000, 1, 1, [](int x, int) { return x >= 35000; })));
    const auto& fills = Finish().rectangles;
    ExpectPixels(*fills.at(0).state.pattern, {128, 128}, [&](int x, int y) { return many(x / 2, y / 2); });
    // Scaling starts from the bottom row.
    ExpectPixels(*fills.at(1).state.pattern, {100, 100},
                 [&](int x, int y) { return many(x * 2, y * 2 + 1); });
    EXPECT_EQ(fills.at(2).state.pattern->format, 21);
    EXPECT_EQ(fills.at(2).state.pattern->width, 240);
    // At three times the size, 235 / 3 is 78 and 35 / 3 is 11.
    EXPECT_EQ(fills.at(2).state.pattern->ColorAt(235, 35), few(78, 11));
    ExpectPixels(*fills.at(3).state.pattern, {35000, 1},
                 [](int x, int) { return x >= 17500 ? 0xFFFFFF : 0; });
}

TEST_F(Brushes, ABrushThatCannotBeRealisedLeavesTheCurrentPattern) {
    struct NoInfo : Brush {
        using Brush::Brush;
        BrushInfo* GetBrushInfo() override { return nullptr; }
    } noInfo(0);
    // All start as the same valid tile, and each is then spoiled in one respect.
    std::vector<Brush> broken(5, Brush(Bitmap(8, 8, 8)));
    broken[0].info.style = static_cast<BrushStyle>(3);
    broken[1].pattern.header.biBitCount = 2;
    broken[2].pattern.header.biHeight = -8;
    broken[3].pattern.bits.clear();
    broken[4] = Brush(static_cast<Hatch>(9), 0);
    for (const bool color : {true, false}) {
        host.output.clear();
        color ? StartColor() : StartMono();
        Paint(Brush(Hatch::kCross, 0));
        for (Brush& brush : broken) Paint(&brush);
        Paint(&noInfo);
        Paint(nullptr);
        const auto& fills = Finish().rectangles;
        ASSERT_EQ(printed.patterns.size(), 1U);
        ExpectPixels(*printed.patterns[0], {32, 32},
                     [](int x, int y) { return x < 4 || y < 4 ? 0 : 0xFFFFFF; });
        // The cross, five broken brushes, the one without info and the null brush make eight
        // fills, all with the pattern of the cross.
        ASSERT_EQ(fills.size(), 8U);
        for (const auto& fill : fills) EXPECT_EQ(fill.state.pattern, printed.patterns[0]);
    }
}

// On its way the counter passes the fixed ids of the hatches, and then ids that it gave out before.
TEST_F(Brushes, PatternsKeepTheirOwnBitsWhenIdsComeRoundAgain) {
    // Stops when the counter has given out the id before the wanted one, so that the next pattern
    // gets the wanted id.
    const auto skipTo = [&](uint16_t id) {
        while (module.NextPatternId() != id - 1) continue;
    };
    const auto stripe = [](int column) {
        return Brush(Tile(8, 1, 1, [=](int x, int) { return x != column; }));
    };
    StartMono();
    Paint(stripe(0));
    // This id comes round again at the end of the test.
    EXPECT_EQ(module.CurrentPatternId(), 102);
    Paint(Brush(Hatch::kVertical, 0));
    skipTo(0xC001);
    Paint(stripe(1));
    // The hatch must still have its own bits after the counter has come to the range from 0xC001.
    Paint(Brush(Hatch::kVertical, 0));
    skipTo(65279);
    EXPECT_EQ(module.NextPatternId(), 65279);
    // 65279 was the last id before the counter starts over, so this stripe gets 101 and the next
    // one meets the id of stripe 0.
    Paint(stripe(2));
    EXPECT_EQ(module.CurrentPatternId(), 101);
    Paint(stripe(3));
    const auto& fills = Finish().rectangles;
    // Tiles are enlarged four times, so stripe 1 starts at x 4 and stripe 3 at x 12.
    EXPECT_EQ(fills.at(2).state.pattern->ColorAt(4, 0), 0U);
    EXPECT_EQ(fills.at(3).state.pattern, fills.at(1).state.pattern);
    EXPECT_EQ(fills.at(5).state.pattern->ColorAt(12, 0), 0U);
}

TEST_F(Brushes, ANewDocumentDoesNotSelectAPatternOfTheOneBefore) {
    StartMono();
    Paint(Brush(Gray(128)));
    Finish();
    host.output.clear();
    StartMono();
    // A null brush keeps the current pattern, but a new document has none yet, so the fill must
    // not refer to the dither sent before.
    Paint(nullptr);
    EXPECT_EQ(Finish().rectangles.at(0).fill_type, 0);
}

}  // namespace
}  // namespace pcl5c::test
