// A page with a line for each way in which text reaches the printer.
#include "base/scoped.h"
#include "devhost/clip.h"
#include "devhost/installed_font.h"
#include "devhost/printer_fonts.h"
#include "devhost/samples/samples.h"
#include "devhost/text_line.h"

namespace pcl5c::devhost {
namespace {

constexpr uint32_t kNavy = 0x802000;
constexpr uint32_t kRed = 0x2020C0;
constexpr uint32_t kPaleYellow = 0xB0F0FF;
constexpr int32_t kMargin = 50;  // points

// Prints lines down the page from a running baseline, so the order of the calls is the order on
// the paper. It owns the fonts, since the text records only point at them.
class TextPage {
public:
    explicit TextPage(PrintJob& job) : m_job(job), m_printerFonts(job.host.settings) {
        m_printerFonts.Substitute(u"Arial", u"Helvetica");
    }

    void PrintSoftFonts() {
        // The option stays in the devmode until another line sets it. The first line of
        // PrintRasters is therefore still printed with the choice made in PrintPrinterFonts.
        m_job.host.settings.devmode.dmTTOption = kPrintAsBitmaps;
        Print(NewFont(u"Sample Sans", 28), u"Text, every way", kNavy);
        Print(NewFont(u"Sample Sans", 14), u"Bitmap soft font: crème brûlée, Ångström, señor, Łódź");

        // The record keeps a pointer to this brush, so it must live until the line is printed.
        Brush marker(kPaleYellow);
        TextLine marked = NextLine(NewFont(u"Sample Sans", 14), u"In colour, on an opaque background");
        marked.ink.info.color = kRed;
        marked.SetBackground(marker);
        marked.Print(m_job);

        m_job.host.settings.devmode.dmTTOption = kSubstitutePrinterFonts;
        Font& outline = NewFont(u"Sample Sans", 14);
        Print(outline, u"TrueType soft font: crème brûlée, Ångström, señor, Łódź");
        // Both sizes change together: NextLine takes the line spacing from the point size, and
        // TextLine takes the bounds from the cell height.
        outline.info.fPointSize = 22;
        outline.info.nCellHeight = m_job.Pixels(22);
        Print(outline, u"The same outlines, larger");
    }

    void PrintPrinterFonts() {
        m_job.host.settings.devmode.dmTTOption = kSubstitutePrinterFonts;
        Print(NewPrinterFont(PrinterFonts::kCourier), u"A font of the printer: déjà vu");
        Print(NewFont(u"Arial", 14), u"A printer font in place of a TrueType face");
        Font& bold = NewFont(u"Arial", 14);
        bold.info.dwFontFlags.bold = 1;
        Print(bold, u"The bold font of the same family");
        Print(NewFont(u"Arial", 14), u"Outlines again, when the printer font lacks Ω or Ж");

        Font& turned = NewPrinterFont(PrinterFonts::kCourier);
        // 900 is one quarter turn, for which TextLine moves the pen up the page. The matrix below
        // must describe the same turn.
        turned.info.nEscapement = 900;
        std::ranges::copy(std::initializer_list<float>{0, -1, 1, 0}, turned.info.fTransform);
        // Placed by hand instead of through NextLine, so the baseline of the lines that follow
        // does not move.
        TextLine(m_job.host, turned, u"A printer font, turned", At(500, 740)).Print(m_job);

        Print(NewFont(u"SCRIVEL", 10), u"!R!CMNT This line is for the printer to read;EXIT;");
    }

    void PrintRasters() {
        const Override exactClipping(m_job.host.settings.priv.wTextClipTest, {.on = 1, .host1 = 0});
        TextLine cut = NextLine(NewFont(u"Sample Sans", 28), u"Rasters, cut by the clip");
        Rect window = cut.record.rcBounds;
        // The window starts 8 points into the first letter's side and ends 4 points above the
        // baseline, so the left edge and the feet of the letters are cut.
        window.left += m_job.Pixels(8);
        window.bottom = cut.positions.front().y - m_job.Pixels(4);
        Clip clip({window});
        cut.record.pClip = &clip;
        cut.Print(m_job);

        m_job.host.settings.devmode.dmTTOption = kPrintAsBitmaps;
        Print(NewFont(u"Sample Sans", 14), u"Rasters, for glyphs too large for a soft font:");
        Print(NewFont(u"Sample Sans", 260), u"Åg", kNavy);
    }

private:
    Point At(int32_t x, int32_t y) const { return {m_job.Pixels(x), m_job.Pixels(y)}; }

    Font& NewFont(std::u16string_view face, float points) {
        // The vector holds pointers, so references returned earlier stay good when it grows.
        Font& font = *m_fonts.emplace_back(std::make_unique<Font>(m_job.host, face, points));
        UseInstalledFont(font);
        return font;
    }

    Font& NewPrinterFont(PrinterFonts::Number number) {
        // Printer font numbers start at 1, the list at 0.
        Font& font = NewFont(m_printerFonts.fonts.at(number - 1).family, 14);
        font.info.dwFontFlags.deviceFont = 1;
        font.info.dwDeviceFont = number;
        // Every character advances a tenth of an inch: 60 pixels at 600 dpi.
        font.advanceOf = [this](uint16_t) { return m_job.Pixels(72) / 10; };
        return font;
    }

    TextLine NextLine(Font& font, std::u16string_view text) {
        // The first line, at 28 points, moves the baseline from 30 to 70. The last, at 260 points,
        // brings it to 646.
        m_baseline += static_cast<int32_t>(font.info.fPointSize) + 12;
        return {m_job.host, font, text, At(kMargin, m_baseline)};
    }

    void Print(Font& font, std::u16string_view text, uint32_t color = 0) {
        TextLine line = NextLine(font, text);
        line.ink.info.color = color;
        line.Print(m_job);
    }

    PrintJob& m_job;
    PrinterFonts m_printerFonts;
    std::vector<std::unique_ptr<Font>> m_fonts;
    int32_t m_baseline = 30;  // points
};

}  // namespace

void PrintTextPage(PrintJob& job) {
    // Made before the document opens and destroyed after it closes, so the fonts outlive every
    // call that uses them.
    TextPage page(job);
    PrintOnePage(job, [&](PrintJob&) {
        page.PrintSoftFonts();
        page.PrintPrinterFonts();
        page.PrintRasters();
    });
}

}  // namespace pcl5c::devhost
