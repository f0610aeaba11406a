// A writer on the stand-in host. In expected bytes "~" stands for ESC.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "pclwriter/pcl5c_printer.h"
#include "support/host_test.h"

namespace pcl5c::test {

using namespace std::string_literals;
using Points = std::vector<Point>;
using Bytes = std::vector<uint8_t>;

class WriterTest : public HostTest {
protected:
    WriterTest() { w.SetHost(&host); }

    // What has reached the host since the last time.
    std::string Flushed() {
        std::string bytes = host.TakeOutput();
        std::ranges::replace(bytes, '\x1B', '~');
        return bytes;
    }

    std::string Sent() {
        w.CloseCommand();
        return Flushed();
    }

    void StartInHpgl() {
        w.SendHPGL_IN();
        Sent();
    }

    // Under the caller's id, an 8 x 2 pattern whose rows are the two bytes of `bits`.
    void Define(uint16_t id, uint16_t bits) {
        w.SetPatternId(id);
        w.DefineUserPattern(0, 1, 8, 2, 0, 0, Bytes{uint8_t(bits >> 8), uint8_t(bits)});
    }

    static FontInfo BitmapFont(uint32_t key) {
        FontInfo font = {};
        font.dwFontKey = key;
        font.fPointSize = 10;
        font.pwszAltName = u"Sample";
        font.dwFontFlags.sentAsBitmap = 1;
        return font;
    }

    // Downloads what the printer lacks of the text. The writer does not look into headers or characters.
    void Download(const FontInfo& font, std::u16string_view text, size_t characterSize = 1) {
        const std::vector<MissingGlyph> missing = w.ListMissingGlyphs(font, text);
        const Bytes character(characterSize, 'c');
        if (w.BeginFontDownload(font, 1)) w.WriteFontData(std::array<uint8_t, 1>{'h'});
        w.SelectSoftFont(font);
        for (const MissingGlyph& glyph : missing) w.BeginCharDownload(glyph.code, character, false);
        w.EndCharDownload();
    }

    CPcl5cPrinter w;
};

}  // namespace pcl5c::test
