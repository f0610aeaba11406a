// Draws the instruction page of manual duplex. It is laid out for an upright sheet of 8.5 x 11 inches, and
// stretched to the paper.
#include <array>
#include <utility>

#include "base/numbers.h"
#include "base/table.h"
#include "host/bitmap_view.h"
#include "host/host_draw.h"
#include "jobsetup/instruction_texts.h"
#include "jobsetup/job_terms.h"
#include "jobsetup/pdl_init.h"
#include "platform/canvas.h"

namespace pcl5c {
namespace {

using namespace instructions;
using platform::Canvas;
using platform::CanvasBox;
using platform::CanvasFont;
using platform::CanvasPoint;
using platform::TextPlacement;

struct Typeface {
    std::string_view name;
    uint8_t charset;
};

constexpr Mapping<int, Typeface> kTypefaces[] = {{language::kGreek, {"Arial", 161}},
                                                 {language::kJapanese, {"MS PGothic", 128}},
                                                 {language::kKorean, {"Gulim", 129}},
                                                 {language::kThai, {"Microsoft Sans Serif", 222}},
                                                 {language::kSimplifiedChinese, {"SimSun", 134}},
                                                 {language::kTraditionalChinese, {"MingLiU", 136}}};

constexpr Mapping<int, FontSizes> kFontSizes[] = {
    {language::kBulgarian, {25, 30, 20}}, {language::kDanish, {30, 40, 24}},
    {language::kGerman, {20, 45, 20}},    {language::kGreek, {25, 30, 18}},
    {language::kSpanish, {24, 27, 22}},   {language::kFrench, {28, 40, 18}},
    {language::kItalian, {28, 40, 18}},   {language::kDutch, {26, 35, 21}},
    {language::kPolish, {22, 35, 24}},    {language::kPortuguese, {25, 35, 18}},
    {language::kRussian, {25, 30, 18}},   {language::kLithuanian, {25, 45, 24}}};

// In inches.
struct Offset {
    double x;
    double y;
};
constexpr double kMargin = 0.625;
constexpr double kShadow = 0.05;
// The top centres, from the middle of the sheet's top edge.
constexpr Offset kArrows[] = {{0, 4.0}, {-1.25, 5.25}, {1.25, 5.25}, {-2.5, 6.5}, {0, 6.5}, {2.5, 6.5}};
constexpr double kArrowLength = 1.25;
constexpr std::array<Offset, 7> kUpArrow = {{{0, 0},
                                             {0.5, 0.5},
                                             {0.25, 0.5},
                                             {0.25, kArrowLength},
                                             {-0.25, kArrowLength},
                                             {-0.25, 0.5},
                                             {-0.5, 0.5}}};
constexpr uint8_t kArrowGray = 0x69;

Typeface TypefaceOf(const JobRecords& records) {
    const language::Code code = LanguageOf(records);
    if (ReadsRightToLeft(code)) {
        return {IsAnsiPlatform(records.settings) ? "Ms Sans Serif" : "Microsoft Sans Serif", 178};
    }
    return Lookup(kTypefaces, code).value_or(Typeface{"Arial", 0});
}

void DrawArrow(Canvas& canvas, CanvasPoint top, float width, float height, bool up) {
    std::array<CanvasPoint, kUpArrow.size()> corners = {};
    std::ranges::transform(kUpArrow, corners.begin(), [&](Offset corner) {
        return CanvasPoint{TruncateToInt32(top.x + corner.x * width),
                           TruncateToInt32(top.y + (up ? corner.y : kArrowLength - corner.y) * height)};
    });
    canvas.FillPolygon(corners, kArrowGray);
}

class Sheet {
public:
    Sheet(Canvas& canvas, Size size, const JobRecords& records, const CPDLInit& setup, bool narrowText)
        : m_canvas(canvas), m_size(size), m_records(records), m_setup(setup), m_narrowText(narrowText) {}

    void Draw() const {
        const FontSizes sizes = Lookup(kFontSizes, LanguageOf(m_records)).value_or(FontSizes{});
        const bool shortEdge = IsBoundAtShortEdge(m_records);

        WriteCentered(kTitle, Font(sizes.title, true), 1.25);
        m_canvas.FillBlack(Band(1.5, 1.6875));
        DrawShadowedBox(2.0, 3.5);
        WriteCentered(shortEdge ? kShortEdgeHeading : kLongEdgeHeading, Font(sizes.heading, true), 2.5);
        WriteCentered(kSecondLine, Font(sizes.secondLine, false), 3.125);
        for (const Offset& arrow : kArrows) {
            DrawArrow(m_canvas, {TruncateToInt32(m_size.cx / 2.0 + arrow.x * m_inch.x), Y(arrow.y)},
                      static_cast<float>(m_inch.x), static_cast<float>(m_inch.y), shortEdge);
        }
        DrawShadowedBox(8.0, 9.875);
        for (uint32_t step = 0; step < kStepCount; ++step) {
            WriteStep(kFirstStep + step, Font(sizes.steps, false), 8.125 + 0.375 * step);
        }
    }

private:
    int32_t FromLeft(double inches) const { return TruncateToInt32(inches * m_inch.x); }
    int32_t FromRight(double inches) const { return TruncateToInt32(m_size.cx - inches * m_inch.x); }
    int32_t Y(double inches) const { return TruncateToInt32(inches * m_inch.y); }

    CanvasBox Band(double top, double bottom, double shift = 0) const {
        return {FromLeft(kMargin + shift), Y(top + shift), FromRight(kMargin - shift), Y(bottom + shift)};
    }

    CanvasFont Font(int points, bool bold) const {
        const Typeface face = TypefaceOf(m_records);
        return {face.name, face.charset, TruncateToInt32(points * m_inch.y / 72), bold};
    }

    platform::CanvasText Text(uint32_t id) const {
        std::u16string text = LocalizedString(m_records.settings, id, kLongestText);
        if (m_narrowText) return m_setup.CopyString(text);
        return text;
    }

    void DrawShadowedBox(double top, double bottom) const {
        m_canvas.FillBlack(Band(top, bottom, kShadow));
        m_canvas.DrawBox(Band(top, bottom));
    }

    void WriteCentered(uint32_t id, const CanvasFont& font, double y) const {
        m_canvas.WriteLine(Text(id), font, {0, Y(y) - font.height, m_size.cx, Y(y) + font.height},
                           TextPlacement::kCentered);
    }

    void WriteStep(uint32_t id, const CanvasFont& font, double y) const {
        const bool rightToLeft = ReadsRightToLeft(LanguageOf(m_records));
        const CanvasBox box = {FromLeft(rightToLeft ? kMargin : 1.0), Y(y), FromRight(1.125), Y(y + 0.1875)};
        m_canvas.WriteLine(Text(id), font, box,
                           rightToLeft ? TextPlacement::kRightToLeft : TextPlacement::kTopLeft);
    }

    Canvas& m_canvas;
    const Size m_size;
    const Offset m_inch = {m_size.cx / 8.5, m_size.cy / 11.0};  // in pixels
    const JobRecords& m_records;
    const CPDLInit& m_setup;
    const bool m_narrowText;
};

// Gives the bitmap the header and the palette of the page surface.
bool TakeFormatOf(CHostBitmap* surface, CHostBitmap& bitmap, bool turned) {
    const BitmapHeader* format = surface ? surface->GetHeader() : nullptr;
    BitmapHeader* header = bitmap.GetHeader();
    if (!format || !header) return false;
    *header = *format;
    if (turned) std::swap(header->biWidth, header->biHeight);
    constexpr uint32_t kLargestPalette = 256;
    const RgbQuad* colors = surface->GetPalette();
    RgbQuad* palette = bitmap.GetPalette();
    if (colors && palette) std::copy_n(colors, std::min(format->biClrUsed, kLargestPalette), palette);
    return true;
}

}  // namespace

bool CPDLInit::DrawInstructionPage(CHostPrint& host, CHostBitmap& bitmap) const {
    const std::optional<JobRecords> records = RecordsOf(host);
    const bool landscape = PageOrientationOf(host) == kLandscape;
    if (!records || !TakeFormatOf(host.GetTargetSurface(), bitmap, landscape)) return false;
    Size size = {};
    records->settings.GetPageSize(&size, 0);
    if (landscape) std::swap(size.cx, size.cy);

    CHostDraw* draw = host.GetDrawHelper();
    if (!draw) return false;
    draw->PrepareDraw();
    void* handle = bitmap.GetHandle();
    const WritableBitmapView pixels(&bitmap);
    if (!handle || pixels.IsEmpty()) return false;
    // The header's image size is the surface's, which has other row padding when it is turned.
    std::ranges::fill(pixels.Bits(), 0xFF);

    const auto canvas =
        Canvas::Open({handle, pixels.Bits(), pixels.Width(), pixels.Stride(), pixels.BitCount()});
    if (!canvas) return false;
    Sheet(*canvas, size, *records, *this, host.GetPlatformKind() == kAnsiPlatform).Draw();
    return true;
}

}  // namespace pcl5c
