// A software canvas. It has one typeface, takes all bits set for white at any depth, and dithers grays.
#include "platform/canvas.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/numbers.h"
#include "platform/code_page.h"
#include "platform/portable/system_model.h"

namespace pcl5c::platform {
namespace {

constexpr uint8_t kBlack = 0;
constexpr uint8_t kWhite = 255;
constexpr int32_t kTallestFont = 4096;

// Null when the font file is missing.
const stbtt_fontinfo* Typeface() {
    // Read once, on the first call. It must stay static because stb_truetype keeps a pointer into
    // these bytes for as long as `info` is used.
    static const std::vector<unsigned char> bytes = [] {
        std::ifstream file(PCL5C_FONT_FILE, std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {});
    }();
    static stbtt_fontinfo info;
    // An empty buffer is ruled out first, since stbtt_InitFont reads the font's header without
    // knowing how long the data is.
    static const bool loaded = !bytes.empty() && stbtt_InitFont(&info, bytes.data(), 0) != 0;
    return loaded ? &info : nullptr;
}

// GCC 12's copy of a variant has undefined behaviour when the copy of its string throws.
CanvasText CopyOf(const CanvasText& text) {
    // The visitor takes the held string by value, so a copy that throws does so before a variant
    // is being built; the finished copy is then only moved in.
    return std::visit([](auto copy) { return CanvasText(std::move(copy)); }, text);
}

// 8-bit text is read in the system's ANSI code page. Text that cannot be converted becomes an
// empty string and draws nothing.
std::u16string WideText(const CanvasText& text) {
    const auto* narrow = std::get_if<std::string>(&text);
    return narrow ? ToWide(kSystemAnsi, *narrow).value_or(u"") : std::get<std::u16string>(text);
}

class SoftwareCanvas final : public Canvas {
public:
    // The height follows from the buffer: 100 bytes with a stride of 8 give 12 rows, and the 4
    // bytes left over are not used. The stride must not be zero, which Open checks.
    explicit SoftwareCanvas(const CanvasBitmap& bitmap)
        : m_bitmap(bitmap), m_height(std::ssize(bitmap.bits) / bitmap.stride) {}

    void FillBlack(const CanvasBox& box) override { Fill(box, 0, kBlack); }

    // The pen straddles the box's outermost pixels.
    void DrawBox(const CanvasBox& box) override {
        // Black is laid down first and the inside is then cleared to white, so whatever the box
        // held is lost. With a pen of 5, black reaches 2 pixels outside the box and white begins 3
        // pixels inside it, which leaves a frame of 5.
        Fill(box, kPenWidth / 2, kBlack);
        Fill(box, kPenWidth / 2 - kPenWidth, kWhite);
    }

    // Fills by scan line with the even-odd rule. For each row it collects the x of every edge that
    // crosses it, sorts them and fills between the first and second, third and fourth, and so on.
    // For the corners (0,0), (10,0), (0,10), row 5 crosses at 5 and 0, so pixels 0 to 4 are
    // filled.
    void FillPolygon(std::span<const CanvasPoint> corners, uint8_t gray) override {
        std::vector<int64_t> crossings;
        for (int64_t y = 0; y < m_height; ++y) {
            crossings.clear();
            for (size_t i = 0; i < corners.size(); ++i) {
                const CanvasPoint from = corners[i];
                const CanvasPoint to = corners[(i + 1) % corners.size()];
                // An edge counts only when one end is at or above the row and the other below it.
                // A corner shared by two edges is thus not counted twice on the way through, the
                // crossings stay even in number, and horizontal edges, which would divide by zero
                // below, are skipped.
                if ((from.y <= y) == (to.y <= y)) continue;
                const double along = static_cast<double>(y - from.y) / (static_cast<double>(to.y) - from.y);
                crossings.push_back(TruncateToInt32(from.x + along * (static_cast<double>(to.x) - from.x)));
            }
            std::ranges::sort(crossings);
            for (size_t i = 0; i + 1 < crossings.size(); i += 2)
                FillRun(crossings[i], crossings[i + 1], y, gray);
        }
    }

    // Measures the whole line first, places it in the box, then draws glyph by glyph. Glyphs are
    // clipped to the bitmap, not to the box.
    void WriteLine(const CanvasText& text, const CanvasFont& font, const CanvasBox& box,
                   TextPlacement placement) override {
        std::u16string wide = WideText(text);
        // Recorded before the checks below and before the reversal, so the record has the text in
        // its given order even when nothing can be drawn.
        System().canvasLines.push_back({CopyOf(text), font, box, placement});
        const stbtt_fontinfo* face = Typeface();
        if (!face || font.height < 1 || font.height > kTallestFont) return;
        // Right-to-left text is simply drawn in reverse order from left to right, without any
        // shaping.
        if (placement == TextPlacement::kRightToLeft) std::ranges::reverse(wide);

        const float scale = stbtt_ScaleForPixelHeight(face, static_cast<float>(font.height));
        // Extra pixels by which bold strokes are widened: a height of 10 gives 1, a height of 48
        // gives 3.
        const int32_t emboldening = font.bold ? font.height / 24 + 1 : 0;
        // Measuring and drawing share this function, with its rounding to whole pixels; otherwise
        // the line would not end where the alignment expects it.
        const auto advanceOf = [&](char16_t code) {
            int advance = 0;
            stbtt_GetCodepointHMetrics(face, code, &advance, nullptr);
            return std::lround(static_cast<float>(advance) * scale) + emboldening;
        };
        int64_t width = 0;
        for (const char16_t code : wide) width += advanceOf(code);

        int64_t x = box.left;
        int64_t top = box.top;
        if (placement != TextPlacement::kTopLeft) {
            // Room is negative when the text is wider than the box, and the line then starts to
            // the left of it. In a box 200 wide, a line of 80 starts at 60 when centered and at
            // 120 when it is set against the right edge.
            const int64_t room = int64_t{box.right} - box.left - width;
            x += placement == TextPlacement::kCentered ? room / 2 : room;
            top += (int64_t{box.bottom} - box.top - font.height) / 2;
        }
        int ascent = 0;
        stbtt_GetFontVMetrics(face, &ascent, nullptr, nullptr);
        for (const char16_t code : wide) {
            // Glyphs are placed by their baseline, which lies the scaled ascent below the top of
            // the line.
            DrawGlyph(*face, code, scale, x, top + std::lround(static_cast<float>(ascent) * scale),
                      emboldening);
            x += advanceOf(code);
        }
    }

private:
    void DrawGlyph(const stbtt_fontinfo& face, char16_t code, float scale, int64_t x, int64_t baseline,
                   int32_t emboldening) {
        CanvasBox box = {};
        // The glyph's box is relative to its origin on the baseline with y growing downward, so
        // its top is usually negative. A blank glyph has an empty box and leaves the loops below
        // nothing to do.
        stbtt_GetCodepointBitmapBox(&face, code, scale, scale, &box.left, &box.top, &box.right, &box.bottom);
        const int width = box.right - box.left;
        const int height = box.bottom - box.top;
        std::vector<uint8_t> coverage(static_cast<size_t>(width * height));
        stbtt_MakeCodepointBitmap(&face, coverage.data(), width, height, width, scale, scale, code);
        for (int row = 0; row < height; ++row) {
            const auto begin = coverage.begin() + row * width;
            // Antialiased coverage is cut to plain ink at one half, as FillRun draws only black
            // here.
            const auto isInk = [](uint8_t covered) { return covered >= 128; };
            for (auto from = begin; (from = std::find_if(from, begin + width, isInk)) != begin + width;) {
                const auto to = std::find_if_not(from, begin + width, isInk);
                // Each stretch of ink is drawn as one run. Bold lengthens it to the right only, so
                // pixels 3 and 4 with an emboldening of 1 become 3 to 5.
                FillRun(x + box.left + (from - begin), x + box.left + (to - begin) + emboldening,
                        baseline + box.top + row, kBlack);
                from = to;
            }
        }
    }

    // A negative growth shrinks the box. Right and bottom are exclusive, and the 64-bit growth
    // keeps the sums from overflowing at extreme coordinates.
    void Fill(const CanvasBox& box, int64_t growth, uint8_t gray) {
        for (int64_t y = std::max<int64_t>(box.top - growth, 0); y < std::min(box.bottom + growth, m_height);
             ++y) {
            FillRun(box.left - growth, box.right + growth, y, gray);
        }
    }

    // All drawing ends here. Pixels from `left` up to but not including `right` are set, and
    // whatever lies outside the bitmap is dropped.
    void FillRun(int64_t left, int64_t right, int64_t y, uint8_t gray) {
        // An ordered dither: a pixel turns white where the gray exceeds its cell. Gray 0 exceeds
        // none and 255 exceeds all, so black and white stay solid; 128 exceeds 8 of the 16.
        constexpr uint8_t kThresholds[4][4] = {
            {8, 136, 40, 168}, {200, 72, 232, 104}, {56, 184, 24, 152}, {248, 120, 216, 88}};
        if (y < 0 || y >= m_height) return;
        // Rows are stored bottom up: in a bitmap of 10 rows, y = 0 is the tenth row in memory.
        uint8_t* row = &m_bitmap.bits[static_cast<size_t>((m_height - 1 - y) * m_bitmap.stride)];
        const int depth = m_bitmap.bitCount;
        for (int64_t x = std::max<int64_t>(left, 0); x < std::min<int64_t>(right, m_bitmap.width); ++x) {
            const bool white = gray > kThresholds[y % 4][x % 4];
            uint8_t* place = row + x * depth / 8;
            if (depth >= 8) {
                std::fill_n(place, depth / 8, white ? kWhite : kBlack);
            } else {
                // Pixels fill a byte from its high bits down. At depth 1, x = 10 is in byte 1 with
                // mask 0x20; at depth 4, x = 3 is in byte 1 with mask 0x0F. The other bits of the
                // byte are kept.
                const int mask = (0xFF00 >> depth & 0xFF) >> x * depth % 8;
                *place = static_cast<uint8_t>(white ? *place | mask : *place & ~mask);
            }
        }
    }

    // Writing through a const member works because `bits` only views the pixels; the caller's
    // buffer must outlive the canvas.
    const CanvasBitmap m_bitmap;
    const int64_t m_height;
};

}  // namespace

// Refuses a stride that the height could not be divided by, and rows that would not fit: 100
// pixels of 24 bits need a stride of at least 300. A successful open also empties the record of
// lines, which therefore covers the latest canvas only.
std::unique_ptr<Canvas> Canvas::Open(const CanvasBitmap& bitmap) {
    if (bitmap.stride < 1 || int64_t{bitmap.width} * bitmap.bitCount > int64_t{bitmap.stride} * 8)
        return nullptr;
    System().canvasLines.clear();
    return std::make_unique<SoftwareCanvas>(bitmap);
}

}  // namespace pcl5c::platform
