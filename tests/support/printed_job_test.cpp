/*
 * Feeds hand-built streams to ReadJob and checks the pages, marks, fonts and patterns that come
 * back. Bytes and Data build the escape sequences, the constants hold downloads with their id
 * command in front, and Sound reads a stream that must give no error. After the tests of sound
 * streams, one test pairs faulty streams with a piece of the expected error, and the last one
 * damages a sound stream at random.
 */
#include "support/printed_job.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace pcl5c::test {
namespace {

using namespace std::string_literals;
using Points = std::vector<Position>;

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) bytes += static_cast<char>(value);
    return bytes;
}

std::string Data(const std::string& prefix, const std::string& data) {
    // The count comes from the data, so the two cannot disagree: "*b" with "abcd" gives
    // ESC*b4Wabcd.
    return "\33" + prefix + std::to_string(data.size()) + "W" + data;
}

std::string Data(const std::string& prefix, std::initializer_list<int> data) {
    return Data(prefix, Bytes(data));
}

std::string Descriptor(int technology) {
    // 3 + 67 + 2 bytes make 72, the size that the first two bytes state.
    return Bytes({0, 72, 16}) + std::string(67, '\0') + Bytes({technology, 0});
}

// With 96 at the end the bytes of the whole header add up to 1280, a multiple of 256; a case below
// passes 0 to provoke the checksum fault.
std::string BitmapHeader(int checksum = 96) {
    return Descriptor(254) + "BR" + Bytes({0, 0, 0, 4, 2, 88, 2, 88, 255, 255, 0, 0, 0, 0, 0, checksum});
}

// 10 x 3 pixels at (-1, 3).
std::string BitmapCharacter(int character_class, std::initializer_list<int> data) {
    return Data("(s",
                Bytes({4, 0, 14, character_class, 0, 0, 255, 255, 0, 3, 0, 10, 0, 3, 0, 0}) + Bytes(data));
}

const std::string kBitmapFont = "\33*c7D" + Data(")s", BitmapHeader());
const std::string kTrueTypeFont =
    "\33*c8D" + Data(")s", Descriptor(1) + "GT" + Bytes({0, 0, 0, 1, 9, 255, 255, 0, 0, 0, 0}));
// Two rows of eight pixels: 0x80 sets the first pixel of row 0, 0x01 the last pixel of row 1.
const std::string kPattern = "\33*c3G" + Data("*c", {0, 0, 1, 0, 0, 2, 0, 8, 0x80, 0x01});

// A failed expectation does not stop the test, and the job is returned all the same.
PrintedJob Sound(const std::string& bytes, const ReadOptions& options = {}) {
    PrintedJob job = ReadJob(bytes, options);
    EXPECT_EQ(job.error, "");
    return job;
}

std::vector<std::string> Rows(const PrintedRaster& raster) {
    std::vector<std::string> rows;
    for (int y = 0; y < raster.rows_sent; ++y) rows.emplace_back(raster.Row(y));
    return rows;
}

TEST(PrintedJob, DecodesRowsAgainstTheSeedRow) {
    const PrintedJob job =
        Sound("\33*p5x6Y\33*r1A" + Data("*b", "abcd") + "\33*b3M" + Data("*b", {0x21, 'X', 'Y'}) + "\33*b0W" +
              "\33*b2M" + Data("*b", {254, 'r', 128, 0, 's'}) + "\33*b3M" + Data("*b", {31, 255, 1, 'z'}) +
              "\33*rC\33*r1A" + Data("*b", "\x80") + "\33*rC");
    const auto& rasters = job.pages.at(0).rasters;
    EXPECT_EQ(rasters.at(0).state.cursor, (Position{5, 6}));
    // The byte 0x21 replaces two bytes at offset 1, so "abcd" becomes "aXYd", and the empty
    // transfer repeats that row. In method 2, 254 repeats 'r' three times, 128 does nothing and 0
    // copies one byte. The last row puts 'z' at offset 31 + 255 + 1 = 287, that is 4 old bytes and
    // 283 zeros further on.
    EXPECT_EQ(Rows(rasters.at(0)),
              (std::vector{"abcd"s, "aXYd"s, "aXYd"s, "rrrs"s, "rrrs" + std::string(283, '\0') + "z"}));
    EXPECT_TRUE(std::isnan(rasters.at(1).state.cursor.y));
    // ESC*rC dropped method 3, so the second raster takes 0x80 as a plain row: one black pixel,
    // then white.
    EXPECT_EQ(rasters.at(1).ColorAt(0, 0), 0x000000u);
    EXPECT_EQ(rasters.at(1).ColorAt(1, 0), 0xFFFFFFu);
}

TEST(PrintedJob, EveryAdaptiveBlockStartsFromZeros) {
    // The first block sends "ab" and repeats it twice. The second changes only the byte at offset
    // 1, so a seed row kept from before would give "ac" instead of "\0c". The third repeats a row
    // that is empty again.
    const PrintedJob job = Sound("\33*r1A\33*b5M" + Data("*b", {0, 0, 2, 'a', 'b', 5, 0, 2}) +
                                 Data("*b", {3, 0, 2, 1, 'c'}) + Data("*b", {5, 0, 1}) + "\33*rC");
    EXPECT_EQ(Rows(job.pages.at(0).rasters.at(0)), (std::vector{"ab"s, "ab"s, "ab"s, "\0c"s, ""s}));
}

TEST(PrintedJob, AppliesTheImageConfigurationAndPalette) {
    // At 4 bits per pixel the byte 0x19 holds the indices 1 and 9, and index 9 was just set to 1,
    // 2, 3. The second raster is direct colour with five bytes, so the blue of pixel 1 is missing
    // and reads as 0.
    const PrintedJob job =
        Sound(Data("*v", {0, 1, 4, 8, 8, 8}) + "\33&p0i6c0S\33*v1a2b3c9i9S\33*r2s1T\33*t7.5h9V\33*r3A" +
              Data("*b", {0x19}) + "\33*rC" + Data("*v", {0, 3, 0, 8, 8, 8}) + "\33*r1A" +
              Data("*b", {1, 2, 3, 4, 5}) + "\33*rC");
    const auto& rasters = job.pages.at(0).rasters;
    EXPECT_EQ(rasters.at(0).ColorAt(0, 0), 0xFF0000u);
    EXPECT_EQ(rasters.at(0).ColorAt(1, 0), 0x010203u);
    EXPECT_EQ(rasters.at(0).destination_width, 7.5);
    EXPECT_EQ(rasters.at(1).ColorAt(1, 0), 0x040500u);
    EXPECT_EQ(rasters.at(1).state.foreground, 0x010203u);
}

TEST(PrintedJob, HugeRastersCostOnlyWhatWasSent) {
    const std::string bytes = "\33*r2147483647s99999999999T\33*r1A\33*b5M" +
                              Data("*b", {0, 0, 2, 1, 2, 5, 255, 255, 0, 0, 2, 3, 4}) +
                              "\33*b2000000000Y\33*rC";
    // Row 0 and its 65535 repeats are one run, the row "\3\4" is the second, and the two billion
    // skipped rows are the third.
    EXPECT_EQ(Sound(bytes).pages.at(0).rasters.at(0).runs.size(), 3u);
    // Three bytes have room for the first run's two but not for two more, so row 65536 is empty
    // while rows_sent still counts 65537 + 2000000000.
    const PrintedRaster cut = Sound(bytes, {.max_pixel_bytes = 3}).pages.at(0).rasters.at(0);
    EXPECT_EQ(cut.rows_sent, 2000065537);
    EXPECT_EQ(cut.Row(65535), "\1\2");
    EXPECT_EQ(cut.Row(65536), "");
}

TEST(PrintedJob, RectanglesKeepTheStateAndPatternOfTheirTime) {
    // The second download reuses id 3, so page 1 must keep the old pattern while page 2 gets the
    // new one. ESC E ends page 2, and the form feed after it gives an empty third page.
    const PrintedJob job =
        Sound(kPattern + "\33*v4t1O\33*l90O\33*p10x20y-4X\33*c30a40b5P\f" +
              Data("*c", {20, 0, 8, 0, 0, 1, 0, 1, 2, 88, 1, 44, 1, 2, 3}) + "\33*c4P\33E\f");
    ASSERT_EQ(job.pages.size(), 3u);
    const PrintedRectangle& first = job.pages[0].rectangles.at(0);
    // The signed -4X is relative: 10 - 4 = 6.
    EXPECT_EQ(first.state.cursor, (Position{6, 20}));
    EXPECT_EQ((Position{first.width, first.height}), (Position{30, 40}));
    EXPECT_EQ(first.state.logical_operation, 90);
    EXPECT_EQ(first.state.pattern_transparency, 1);
    EXPECT_EQ(first.state.pattern->ValueAt(7, 1), 1u);
    EXPECT_EQ(job.pages[1].rectangles.at(0).state.pattern->ColorAt(0, 0), 0x010203u);
    EXPECT_EQ(job.patterns.at(1)->y_resolution, 300);
}

TEST(PrintedJob, FollowsThePenFromAndToTheCursor) {
    const PrintedJob job =
        Sound("\33*p10x20Y\33%1BLA2,4PC1,0,0,255PE\xD3\xBF;BR1,1,2,2,0,10AA20,40,90PU;PA7,8;\33%1A\33*c0P");
    // PE, BR and AA form one stroke. PE lowers the pen itself, which is why no PD is needed, and
    // PA7,8 with the pen up only moves.
    ASSERT_EQ(job.pages.at(0).paths.size(), 1u);
    const PrintedPath& path = job.pages[0].paths[0];
    EXPECT_EQ(path.figures->at(0).points,
              (Points{{10, 20}, {20, 20}, {21, 21}, {22, 22}, {20, 30}, {30, 40}}));
    EXPECT_EQ(path.settings.at("LA"), (std::vector<double>{1, 1, 2, 4, 3, 5}));
    EXPECT_EQ(path.pen_color, 0x0000FFu);
    EXPECT_EQ(job.pages[0].rectangles.at(0).state.cursor, (Position{7, 8}));
}

TEST(PrintedJob, FillsWhatThePolygonBufferHolds) {
    // FP1 and EP paint the polygon, WG paints itself and replaces the buffer, and the last FP
    // paints that wedge: four paths. The 3,3 after PM1 is a move, so the second figure starts
    // there.
    const PrintedJob job =
        Sound(kPattern + "\33%1BFT22,3PA1,1PM;PD9,1,9,9PM1PD3,3,4,3,4,4PM2FP1EP;WG5,0,90FP;");
    const auto& paths = job.pages.at(0).paths;
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(paths[0].figures->at(0).points, (Points{{1, 1}, {9, 1}, {9, 9}}));
    EXPECT_EQ(paths[0].figures->at(1).points, (Points{{3, 3}, {4, 3}, {4, 4}}));
    EXPECT_TRUE(paths[0].figures->at(1).closed);
    EXPECT_EQ(paths[0].fill_rule, 1);
    EXPECT_EQ(paths[0].state.pattern, job.patterns.at(0));
    // EP is an edge and looks at SV, so the pattern chosen with FT does not reach it.
    EXPECT_EQ(paths[1].state.pattern, nullptr);
    EXPECT_EQ(paths[3].figures->at(0).curves.at(0).name, "WG");
}

TEST(PrintedJob, RebuildsBitmapCharactersOfBothClasses) {
    // Three rows of two bytes are needed: the first download brings three bytes and its
    // continuation the other three. The compressed form says the same: repeat once more 0 white, 2
    // black, 7 white, 1 black, then one row of 10 white.
    const PrintedJob job =
        Sound(kBitmapFont + "\33*c32801E" + BitmapCharacter(1, {0xC0, 0x40, 0xC0}) + "\33*c32801E" +
              Data("(s", {4, 1, 0x40, 0, 0}) + "\33*c32802E" + BitmapCharacter(2, {1, 0, 2, 7, 1, 0, 10}) +
              "\33&t38P\33(7X\33*p3x4Y\x80\x21\x80\x22\33(s4101TA");
    const auto& characters = job.pages.at(0).characters;
    ASSERT_EQ(characters.size(), 3u);
    EXPECT_EQ(characters[0].state.cursor, (Position{3, 4}));
    EXPECT_EQ(characters[0].Glyph().data, Bytes({0xC0, 0x40, 0xC0, 0x40, 0, 0}));
    EXPECT_EQ(characters[1].Glyph().data, characters[0].Glyph().data);
    EXPECT_EQ(characters[0].Glyph().blocks, 2);
    EXPECT_EQ(characters[1].Glyph().left, -1);
    EXPECT_TRUE(characters[1].Glyph().IsBlack(9, 1));
    // Selecting a typeface leaves the downloaded font, so the last character has none.
    EXPECT_EQ(characters[2].font, nullptr);
}

TEST(PrintedJob, KeepsTrueTypeGlyphsAndComponents) {
    // The size 6 counts itself, the glyph index 9 and the two data bytes; 6 + 9 + 1 + 2 and the
    // last byte 238 add up to 256.
    const std::string glyph = Data("(s", {15, 0, 2, 15, 0, 6, 0, 9, 1, 2, 0, 238});
    const PrintedJob job = Sound(kTrueTypeFont + "\33*c65E" + glyph + "\33*c65535E" + glyph);
    EXPECT_EQ(job.fonts.at(0)->segments.at("GT"), "\x09");
    EXPECT_EQ(job.fonts[0]->glyphs.at(65).data, "\1\2");
    EXPECT_EQ(job.fonts[0]->components.at(0).glyph_index, 9);
}

TEST(PrintedJob, ReportsWhatThePrinterCouldNotPrint) {
    // Pairs of a stream and a piece of its error. Some miss by one: a run of 11 in a width of 10,
    // a row repeated 3 times more in a height of 3, two bytes in a raster 8 pixels wide.
    const std::pair<std::string, std::string> cases[] = {
        {kBitmapFont + "\33E\33(7X", "not hold font 7"},
        {kBitmapFont + "\33%-12345X\33(7X", "not hold font 7"},
        {kBitmapFont + "\33*c7d2F\33(7X", "not hold font 7"},
        {kBitmapFont + "\33(7X\33*c2FA", "was deleted"},
        {kBitmapFont + "\33(7X\33&t38P\x80\x21", "character 32801 was not downloaded"},
        {"\33*c32768D" + Data(")s", BitmapHeader()), "font id"},
        {Data(")s", BitmapHeader(0)), "wrong checksum"},
        {Data(")s", BitmapHeader() + '\0'), "wrong length"},
        {BitmapCharacter(1, {}), "font that the printer does not hold"},
        {kBitmapFont + BitmapCharacter(1, {1, 2}), "do not match"},
        {kBitmapFont + BitmapCharacter(2, {2, 11}), "beyond the width"},
        {kBitmapFont + BitmapCharacter(2, {3, 10}), "beyond the height"},
        {kBitmapFont + Data("(s", {4, 1, 0}), "continues nothing"},
        {kTrueTypeFont + BitmapCharacter(2, {2, 10}), "does not suit"},
        {kTrueTypeFont + Data("(s", {15, 0, 2, 15, 0, 4, 0, 9, 0, 0}), "wrong checksum"},
        {kPattern + "\33E\33*c3G\33*v4T", "not hold pattern 3"},
        {kPattern + "\33*c4g4P", "not hold pattern 4"},
        {"\33%1BFT22,3;", "not hold pattern 3"},
        {"\33%1BSV22,3;", "not hold pattern 3"},
        {Data("*c", {0, 0, 1, 0, 0, 2, 0, 8, 0}), "do not match"},
        {"\33*r1A", "left open"},
        {"\33*r1A\f\33*rC", "left open"},
        {"\33*b0W", "outside a raster"},
        {"\33*r8s1A\33*b2Wab\33*rC", "longer than its raster"},
        {"\33*r1A\33*b2m2W\2a\33*rC", "end early"},
    };
    for (const auto& [bytes, fault] : cases) {
        const std::string error = ReadJob(bytes).error;
        EXPECT_NE(error.find(fault), error.npos) << Printable(bytes) << " gave: " << error;
    }
    // Font 9 is never downloaded. The cursor move before the block must not hide it from
    // CheckFont.
    Sound("\33(9X\33*p1X!R!RES;EXIT;");
    Sound("\33(9XA", {.ignore_unknown_fonts = true});
}

TEST(PrintedJob, ADamagedStreamGivesAnErrorTextAndNothingWorse) {
    const std::string sound = kPattern + kBitmapFont + "\33*c65E" + BitmapCharacter(2, {2, 10}) + "\33(7XA" +
                              kTrueTypeFont + Data("*v", {0, 1, 8, 8, 8, 8}) + "\33*r9s1A\33*b5M" +
                              Data("*b", {3, 0, 2, 1, 'c', 2, 0, 2, 254, 1, 5, 0, 9}) +
                              "\33*rC\33%1BLA1,2PM;PE\xD3\xBF;AA1,2,3PM1CI4PM2FP;LBa\3\33%1A\f";
    // The undamaged stream has to pass first, or the damage below would prove little.
    Sound(sound);
    // The fixed seed gives the same 3000 damaged streams in each run.
    std::mt19937 random(1);
    for (int i = 0; i < 3000; ++i) {
        std::string damaged = sound;
        damaged[random() % damaged.size()] = static_cast<char>(random());
        // The new byte may equal the old one or do no harm, so an empty error is accepted too.
        const std::string error = ReadJob(damaged).error;
        ASSERT_TRUE(error.empty() || error.starts_with("offset ")) << error;
    }
}

}  // namespace
}  // namespace pcl5c::test
