// A job with an open page, for the tests of the text paths.
#pragma once

#include <gmock/gmock.h>

#include "devhost/clip.h"
#include "devhost/installed_font.h"
#include "devhost/printer_fonts.h"
#include "devhost/text_line.h"
#include "render/text_terms.h"
#include "support/host_test.h"
#include "support/printed_job.h"

namespace pcl5c::test {

using devhost::GlyphImage;
using devhost::PrinterFonts;
using devhost::TextLine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

template <class IsBlack>
GlyphImage DrawGlyph(Size size, IsBlack isBlack, Point origin = {}) {
    GlyphImage image(size, origin);
    for (int32_t y = 0; y < size.cy; ++y) {
        for (int32_t x = 0; x < size.cx; ++x) {
            if (isBlack(x, y)) image.SetBlack(x, y);
        }
    }
    return image;
}

// No two rows or columns alike, and nothing that compresses.
inline GlyphImage Noise(Size size, uint32_t seed = 1, Point origin = {}) {
    return DrawGlyph(
        size, [&](int, int) { return (seed = seed * 1664525 + 1013904223) >> 31 != 0; }, origin);
}

inline std::string BitsOf(const GlyphImage& image) { return {image.bits.begin(), image.bits.end()}; }

class TextTest : public ModuleTest {
protected:
    explicit TextTest(devhost::Model profile = devhost::Model::kColor) : ModuleTest(profile) {
        font.render = [](uint16_t code) { return Noise({20, 30}, code, {2, -30}); };
        Start();
    }

    void Start() {
        job.StartDoc();
        job.StartPage();
    }

    // The whole stream so far, as the printer reads it.
    PrintedJob Finish() {
        job.EndPage();
        job.EndDoc();
        PrintedJob printed = ReadJob(host.output);
        EXPECT_EQ(printed.error, "");
        return printed;
    }

    TextLine Line(std::u16string_view text, Point start = {100, 200}) { return {host, font, text, start}; }

    // What the line adds to the stream.
    std::string Print(TextLine& line) {
        const size_t before = host.output.size();
        line.Print(job);
        return host.output.substr(before);
    }
    std::string Print(std::u16string_view text, Point start = {100, 200}) {
        TextLine line = Line(text, start);
        return Print(line);
    }

    static TextRun RunOf(TextLine& line) { return TextRun::Of(line.record).value(); }

    void UsePrinterFont(uint32_t number) {
        devmode.dmTTOption = kSubstitutePrinterFonts;
        flags.deviceFont = 1;
        info.dwDeviceFont = number;
    }

    PrinterFonts printer{settings};
    // 12 points: a cell of 50 x 100 pixels. Every code has an image of its own.
    devhost::Font font{host, u"Sample", 12};
    FontInfo& info = font.info;
    FontFlags& flags = info.dwFontFlags;
};

}  // namespace pcl5c::test
