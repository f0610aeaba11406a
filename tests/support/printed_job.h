// What a printer makes of a stream: the marks on each page, and the fonts and patterns it was sent.
//
//     const PrintedJob job = ReadJob(bytes);
//     ASSERT_EQ(job.error, "");
//     EXPECT_EQ(job.pages.at(0).rasters.at(0).ColorAt(3, 0), 0xFF0000u) << job;
//
// Nothing is composed onto paper: each mark comes with the state that was in force. Coordinates stay in the
// stream's units, and one HP-GL/2 user unit is taken to be one PCL unit. Colours are 0xRRGGBB.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/stream_reader.h"

namespace pcl5c::test {

// A coordinate that the stream leaves open (after text, a raster or a page eject) is NaN and equals nothing.
// As in the printer, a cursor move with a sign, such as ESC*p-5X, is relative.
struct Position {
    double x = std::numeric_limits<double>::quiet_NaN();
    double y = std::numeric_limits<double>::quiet_NaN();

    bool operator==(const Position&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Position& position);

// How pixels are coded. Without a configure-image-data command: one bit, and 1 is black.
struct PixelCoding {
    int bits_per_pixel = 1;  // 24 is direct colour, anything less a palette index
    std::vector<std::uint32_t> palette = {0xFFFFFF, 0x000000};

    // The index or direct colour at x. What lies beyond the row's bytes is 0.
    std::uint32_t ValueAt(std::string_view row, std::int64_t x) const;
    std::uint32_t ColorOf(std::uint32_t value) const;
};

struct DownloadedPattern {
    int id = 0;
    int format = 0;
    int pixel_encoding = 0;
    int width = 0;
    int height = 0;
    int x_resolution = 0;  // 0 in formats below 20
    int y_resolution = 0;
    std::string data;    // without the header
    PixelCoding coding;  // with the palette in force at the download

    std::uint32_t ValueAt(int x, int y) const;
    std::uint32_t ColorAt(int x, int y) const { return coding.ColorOf(ValueAt(x, y)); }
};

struct DownloadedGlyph {
    int format = 0;           // 4 bitmap, 15 TrueType
    int character_class = 0;  // 1 plain bitmap, 2 compressed bitmap, 15 TrueType
    int blocks = 1;           // the first block and its continuations
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int glyph_index = 0;  // TrueType only
    // Bitmap: rows of (width + 7) / 8 bytes, whichever class was sent. TrueType: the 'glyf' data.
    std::string data;

    bool IsBlack(int x, int y) const;
};

struct DownloadedFont {
    int id = 0;
    std::string header;                           // every byte of the download
    std::map<std::string, std::string> segments;  // by name: "BR", "GT"
    std::map<int, DownloadedGlyph> glyphs;        // by character code
    std::vector<DownloadedGlyph> components;      // sent under code 0xFFFF, in order
};

struct PrintState {
    std::size_t offset = 0;  // of the drawing command; gives the order of marks of different kinds
    Position cursor;
    int logical_operation = 252;   // ESC*l#O or MC
    int source_transparency = 0;   // ESC*v#N; 1 is opaque
    int pattern_transparency = 0;  // ESC*v#O; 1 is opaque
    int pixel_placement = 0;       // ESC*l#R
    int print_direction = 0;       // ESC&a#P
    // The current pattern (ESC*v#T) and the id it was selected with.
    int pattern_type = 0;
    int pattern_id = 0;
    // The user pattern that paints the mark, if one does: the current pattern, that of ESC*c4P, or for
    // paths that of FT22 or SV22.
    std::shared_ptr<const DownloadedPattern> pattern;
    std::uint32_t foreground = 0x000000;
};

struct PrintedRaster {
    // Equal rows, from the end of the run before up to `end`.
    struct RowRun {
        std::int64_t end = 0;
        std::string bytes;
    };

    PrintState state;    // state.cursor is the top left corner
    int start_mode = 0;  // ESC*r#A; 2 and 3 scale to the destination size
    int resolution = 75;
    int width = 0;  // source pixels; 0 when not given
    int height = 0;
    double destination_width = 0;  // decipoints; 0 when not scaled
    double destination_height = 0;
    PixelCoding coding;
    std::int64_t rows_sent = 0;
    std::vector<RowRun> runs;  // stops short of rows_sent only beyond ReadOptions::max_pixel_bytes

    // The decoded bytes. The printer fills a short row up with zeros; a row never sent is empty.
    std::string_view Row(std::int64_t y) const;
    std::uint32_t ValueAt(std::int64_t x, std::int64_t y) const { return coding.ValueAt(Row(y), x); }
    std::uint32_t ColorAt(std::int64_t x, std::int64_t y) const { return coding.ColorOf(ValueAt(x, y)); }
};

struct PrintedRectangle {
    PrintState state;  // state.cursor is the top left corner
    double width = 0;
    double height = 0;
    int fill_type = 0;  // ESC*c#P
    int fill_id = 0;    // ESC*c#G
};

// A connected run of the pen, in absolute user units. Each pen-up move begins a new one.
struct PenFigure {
    // The start, then every point drawn to: for BZ and BR both control points and the end, for AA the end.
    // CI, WG and EW have their centre alone, a rectangle its four corners.
    std::vector<Position> points;
    // Those of its commands that are no straight lines (BZ, AA, CI, WG ...), as they were sent.
    std::vector<Token> curves;
    bool closed = false;  // a whole shape, or ended by PM1 or PM2 with the pen down
};

struct PrintedPath {
    PrintState state;
    // "FP" or "EP" with the polygon buffer as it was then, a shape ("CI", "WG", "EW", "RA" ...), or "PD" for
    // whatever the pen drew outside polygon mode.
    std::string command;
    int fill_rule = 0;  // of FP
    std::shared_ptr<const std::vector<PenFigure>> figures;
    std::uint32_t pen_color = 0x000000;
    // The parameters in force of AC, FT, IW, LA, LT, PW, SC, SP, SV, TR, UL and WU, as far as they were sent
    // since IN. LA is always {1, ends, 2, joins, 3, miter limit}.
    std::map<std::string, std::vector<double>> settings;
};

struct PrintedCharacter {
    PrintState state;                            // state.cursor is its place
    int code = 0;                                // one byte, or two under ESC&t#P
    std::shared_ptr<const DownloadedFont> font;  // null for a font of the printer
    int typeface = 0;                            // ESC(s#T
    int text_path = 0;                           // ESC&c#T
    bool in_label = false;                       // a byte of an HP-GL/2 label

    // Only for a character of a soft font.
    const DownloadedGlyph& Glyph() const { return font->glyphs.at(code); }
};

struct PrintedPage {
    std::vector<PrintedRaster> rasters;
    std::vector<PrintedRectangle> rectangles;
    std::vector<PrintedPath> paths;
    std::vector<PrintedCharacter> characters;
};

struct PrintedJob : TokenStream {
    // A form feed ends a page. So do a reset, a page format command and the end of the stream, when
    // something was drawn.
    std::vector<PrintedPage> pages;
    // Every download in order, also those deleted or replaced since.
    std::vector<std::shared_ptr<const DownloadedFont>> fonts;
    std::vector<std::shared_ptr<const DownloadedPattern>> patterns;
};

struct ReadOptions {
    // Skip the selection of a font that the printer does not hold, as the printer would. Straight before a
    // SCRIVEL block that is always done, since raw SCRIVEL text has a font in name only.
    bool ignore_unknown_fonts = false;
    // Raster rows beyond this many bytes are checked and counted, but not kept.
    std::size_t max_pixel_bytes = std::size_t{256} << 20;
};

// Beyond the faults of ReadStream, `error` reports: a font or user pattern that the printer does not hold, a
// character that was not downloaded, a raster left open or interrupted, a row longer than its raster, and
// malformed rows, image configurations, patterns, font headers and characters.
PrintedJob ReadJob(std::string_view bytes, const ReadOptions& options = {});

}  // namespace pcl5c::test
