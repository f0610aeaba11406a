// A long colour job of full text pages, whose lines change between bitmap and TrueType soft fonts.
#include <deque>

#include "bench/measure.h"
#include "devhost/installed_font.h"
#include "devhost/text_line.h"

namespace pcl5c::bench {
namespace {

constexpr int32_t kLines = 60;
constexpr size_t kLineLength = 110;
constexpr float kPoints = 7;

std::u16string PrintableAscii(Dice& dice) {
    std::u16string text(kLineLength, u' ');
    for (char16_t& code : text) code = static_cast<char16_t>(u' ' + dice.Below(95));
    return text;
}

void TextPages(benchmark::State& state) {
    const int64_t pages = state.range(0);
    SinkHost host(devhost::Model::kColor);
    host.settings.devmode.dmTTOption = kSubstitutePrinterFonts;
    devhost::Font regular(host, u"Sample Sans", kPoints);
    devhost::Font bold(host, u"Sample Sans Bold", kPoints);
    UseInstalledFont(regular);
    UseInstalledFont(bold);
    bold.info.dwFontFlags.bold = 1;  // no outline is printed bold, so this one goes as bitmaps

    // The layout is the host's work, and done once.
    Dice dice;
    std::deque<devhost::TextLine> lines;
    for (int32_t line = 0; line < kLines; ++line) {
        lines.emplace_back(host, line % 2 == 0 ? regular : bold, PrintableAscii(dice),
                           Point{200, 300 + line * 100});
    }

    const size_t characters = static_cast<size_t>(pages) * kLines * kLineLength;
    MeasureJobs(state, host, characters, [&](const devhost::PrintJob& job) {
        for (int64_t page = 0; page < pages; ++page) {
            job.StartPage();
            for (devhost::TextLine& line : lines) line.Print(job);
            job.EndPage();
        }
    });
    state.SetItemsProcessed(state.iterations() * pages);
}

BENCHMARK(TextPages)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace pcl5c::bench
