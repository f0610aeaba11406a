// A table of images: a row for each depth, and a column for each way of drawing it.
#include "devhost/clip.h"
#include "devhost/samples/samples.h"

namespace pcl5c::devhost {
namespace {

// In points.
constexpr int32_t kSide = 72;
// Leaves 16 points between cells; the last one ends at 24 + 5 * 88 + 72 = 536 points in both
// directions.
constexpr int32_t kPitch = 88;
constexpr int32_t kMargin = 24;

constexpr uint16_t kDepths[] = {1, 4, 8, 16, 24, 32};
// kCount must stay last, because PrintImages draws every value before it.
enum class Way { kCopied, kStretched, kMirrored, kOneRectangle, kSeveralRectangles, kComplexClip, kCount };

// A sun in the top left corner of an evening sky, above the sea. Both coordinates run from 0 to 255.
RgbQuad Scene(int x, int y) {
    const auto color = [](int red, int green, int blue) {
        return RgbQuad{static_cast<uint8_t>(blue), static_cast<uint8_t>(green), static_cast<uint8_t>(red), 0};
    };
    if ((x - 80) * (x - 80) + (y - 80) * (y - 80) < 50 * 50) return color(255, 255, 96);
    if (y > 176) return color(0, x / 2, 255 - y / 2);
    // Here y is at most 176, so red ends at 240 and fits in a byte.
    return color(64 + y, 96, 255 - y);
}

// The bits of red, green and blue in a stored pixel.
struct Layout {
    int red;
    int green;
    int blue;
};

// At 16 bits the top bit stays unused. A depth of 1 has no layout: StoredValue and Picture handle
// it before they would ask.
Layout LayoutOf(int depth) {
    switch (depth) {
        case 4: return {1, 2, 1};
        case 8: return {3, 3, 2};
        case 16: return {5, 5, 5};
        default: return {8, 8, 8};
    }
}

uint32_t StoredValue(RgbQuad color, int depth) {
    // Sets the sun, with red 255, and the sky below y = 136, where 64 + y passes 200.
    if (depth == 1) return color.red > 200 ? 1 : 0;
    const auto [red, green, blue] = LayoutOf(depth);
    // Keeps the top bits of each primary, with blue lowest. At depth 8 the sun (255, 255, 96)
    // gives 7, 7 and 1, packed as 253.
    return (color.red >> (8 - red) << green | color.green >> (8 - green)) << blue | color.blue >> (8 - blue);
}

// The reverse of StoredValue, with each primary spread over 0 to 255 again. At depth 8, index 253
// gives red 255, green 255 and blue 1 * 255 / 3 = 85.
RgbQuad ColorOfIndex(size_t index, Layout layout) {
    const auto primary = [index](int shift, int bits) {
        const size_t full = (size_t{1} << bits) - 1;
        return static_cast<uint8_t>((index >> shift & full) * 255 / full);
    };
    return {primary(0, layout.blue), primary(layout.blue, layout.green),
            primary(layout.blue + layout.green, layout.red), 0};
}

Bitmap Picture(int32_t side, uint16_t depth) {
    Bitmap picture(side, side, depth);
    // A depth of 1 keeps the palette that Bitmap gave it.
    for (size_t i = 0; depth > 1 && i < picture.palette.size(); ++i) {
        picture.palette[i] = ColorOfIndex(i, LayoutOf(depth));
    }
    for (int32_t y = 0; y < side; ++y) {
        for (int32_t x = 0; x < side; ++x) {
            // Scales the pixel to the 256 steps of the scene: with a side of 72, pixel 71 lands on
            // 252.
            picture.SetPixel(x, y, StoredValue(Scene(x * 256 / side, y * 256 / side), depth));
        }
    }
    return picture;
}

// Draws pixel for pixel, so the picture must already have the size wanted on the page.
void Copy(PrintJob& job, Bitmap& picture, Point at) {
    BitBltRecord record = {};
    record.pTarget = job.host.GetTargetSurface();
    record.pSource = &picture;
    record.xDest = at.x;
    record.yDest = at.y;
    record.cxBlt = picture.header.biWidth;
    record.cyBlt = picture.header.biHeight;
    record.dwRop = record.dwRopBack = kRopCopySource;
    job.module->EmitBitBlt(0, &record);
}

// Takes the whole picture as the source. A negative size runs left or up from the given point.
void Stretch(PrintJob& job, Bitmap& picture, Point at, Size size, Clip* clip = nullptr) {
    StretchBltRecord record = {};
    record.pTarget = job.host.GetTargetSurface();
    record.pSource = &picture;
    record.pClip = clip;
    record.cxSrc = picture.header.biWidth;
    record.cySrc = picture.header.biHeight;
    record.xDest = at.x;
    record.yDest = at.y;
    record.cxDest = size.cx;
    record.cyDest = size.cy;
    record.dwRop = record.dwRopBack = kRopCopySource;
    job.module->EmitStretchBlt(0, &record, 0);
}

void DrawCell(PrintJob& job, uint16_t depth, Way way, Point at) {
    const int32_t side = job.Pixels(kSide);
    // Only the plain copy needs a picture in device pixels, which is 600 wide at 600 dpi. The
    // others start from 72 pixels at every resolution and leave the scaling to the module.
    Bitmap picture = Picture(way == Way::kCopied ? side : kSide, depth);
    // Edges in eighths of the side.
    const auto part = [&](int32_t left, int32_t top, int32_t right, int32_t bottom) {
        // Multiplies before dividing, so little is lost to rounding, and parts that meet at the
        // same eighth share the same pixel edge.
        return Rect{at.x + side * left / 8, at.y + side * top / 8, at.x + side * right / 8,
                    at.y + side * bottom / 8};
    };
    Clip window({part(1, 1, 7, 7)});
    Clip cross({part(2, 0, 6, 2), part(0, 2, 8, 6), part(2, 6, 6, 8)});
    Clip lowered({part(1, 1, 5, 4), part(1, 4, 8, 8)});
    // This clip consists of rectangles just as the cross does; the flag is what makes it a case of
    // its own.
    lowered.complexForImages = true;

    switch (way) {
        case Way::kCopied: return Copy(job, picture, at);
        case Way::kStretched: return Stretch(job, picture, at, {side, side / 2});
        // Starts at the opposite corner and runs back, so the mirrored picture covers the same
        // cell as the others.
        case Way::kMirrored: return Stretch(job, picture, {at.x + side, at.y + side}, {-side, -side});
        case Way::kOneRectangle: return Stretch(job, picture, at, {side, side}, &window);
        case Way::kSeveralRectangles: return Stretch(job, picture, at, {side, side}, &cross);
        default: return Stretch(job, picture, at, {side, side}, &lowered);
    }
}

}  // namespace

void PrintImages(PrintJob& job) {
    PrintOnePage(job, [](PrintJob& page) {
        int32_t top = kMargin;
        for (const uint16_t depth : kDepths) {
            for (int way = 0; way < static_cast<int>(Way::kCount); ++way) {
                // Positions stay in points until here. The third column is at 24 + 2 * 88 = 200
                // points, or pixel 1666 at 600 dpi.
                DrawCell(page, depth, static_cast<Way>(way),
                         {page.Pixels(kMargin + way * kPitch), page.Pixels(top)});
            }
            top += kPitch;
        }
    });
}

}  // namespace pcl5c::devhost
