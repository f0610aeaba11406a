// What the tests of block transfers share: pictures of known colours, and the printed page as pixels.
#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "devhost/clip.h"
#include "support/host_test.h"
#include "support/printed_job.h"

namespace pcl5c::test {

// Neighbouring pixels differ, and so do the three primaries. At one bit it is black and white.
inline devhost::Bitmap Noise(int32_t width, int32_t height, uint16_t depth) {
    devhost::Bitmap bitmap(width, height, depth);
    // The fixed seed gives the same picture on each run, so a failure can be repeated.
    uint32_t state = 12345;
    const auto next = [&] { return (state = state * 1664525 + 1013904223) >> 8; };
    // next() yields 24 bits, and the shift keeps the top 8 of the state. The low bits of such a
    // generator repeat after short cycles and would draw patterns.
    for (uint8_t& byte : bitmap.bits) byte = static_cast<uint8_t>(next() >> 16);
    if (depth == 1) return bitmap;
    // The values have 24 bits, so the reserved byte of a quad stays zero and ColorOf can return it
    // without masking.
    for (RgbQuad& color : bitmap.palette) color = std::bit_cast<RgbQuad>(next());
    return bitmap;
}

// As 0xRRGGBB.
inline uint32_t ColorOf(const devhost::Bitmap& bitmap, int32_t x, int32_t y) {
    const uint32_t value = bitmap.Pixel(x, y);
    const int depth = bitmap.header.biBitCount;
    // An index past the palette counts as black, the same rule the tests expect of the printed
    // page. A quad lies in memory as blue, green, red, which reads as 0xRRGGBB on a little-endian
    // machine.
    if (depth <= 8) return value < bitmap.palette.size() ? std::bit_cast<uint32_t>(bitmap.palette[value]) : 0;
    // Stretches 5 bits to 8, so 31 becomes 255 and 1 becomes 8. Pixels of 16 bits are taken as
    // 5-5-5; other layouts need their own expected colours.
    const auto widened = [&](int shift) { return (value >> shift & 31) * 255 / 31; };
    return depth == 16 ? widened(10) << 16 | widened(5) << 8 | widened(0) : value & 0xFFFFFF;
}

// At 720 dpi, where a decipoint is a pixel.
class ImageTest : public ModuleTest {
protected:
    // Stands for blank paper. A picture that contained this colour could not be told from a pixel
    // that was never drawn.
    static constexpr uint32_t kUntouched = 0x123456;
    using Colors = std::function<uint32_t(int32_t x, int32_t y)>;

    ImageTest() { settings.SetResolution(720); }

    static StretchBltRecord Stretch(devhost::Bitmap& bitmap, Area source, Area dest,
                                    CHostClip* clip = nullptr) {
        StretchBltRecord record = {};
        // The record only points to the bitmap and the clip, so both must live until Print
        // returns, and later changes to them show in the next print.
        record.pSource = &bitmap;
        record.pClip = clip;
        std::tie(record.xSrc, record.ySrc, record.cxSrc, record.cySrc) =
            std::tie(source.x, source.y, source.width, source.height);
        std::tie(record.xDest, record.yDest, record.cxDest, record.cyDest) =
            std::tie(dest.x, dest.y, dest.width, dest.height);
        record.dwRop = record.dwRopBack = kRopCopySource;
        return record;
    }

    static BitBltRecord Copy(devhost::Bitmap& bitmap, Area source, Point at, CHostClip* clip = nullptr) {
        return {nullptr, &bitmap,        nullptr,        nullptr,  clip,     at.x,
                at.y,    source.width,   source.height,  source.x, source.y, 0,
                0,       kRopCopySource, kRopCopySource, {}};
    }

    // Taking the record by value gives the module a copy to work on, so a test can print the same
    // record again.
    int32_t Emit(BitBltRecord record) { return module.EmitBitBlt(0, &record); }
    int32_t Emit(StretchBltRecord record) { return module.EmitStretchBlt(0, &record, 0); }

    // Prints a document with this one transfer, and keeps what the printer made of it.
    template <class Record>
    int32_t Print(const Record& record) {
        job.StartDoc();
        job.StartPage();
        const int32_t result = Emit(record);
        // The question is about the page in progress, so it is asked before the page ends.
        pageHasColor = module.IsColorPage();
        job.EndPage();
        job.EndDoc();
        bytes = host.TakeOutput();
        PrintedJob printed = ReadJob(bytes);
        EXPECT_EQ(printed.error, "");
        EXPECT_EQ(host.drawing->openCalls, 0);
        // Without a page an empty one is stored, so that rasters of the print before cannot pass
        // for new ones.
        page = printed.pages.empty() ? PrintedPage() : printed.pages.front();
        for (const PrintedRaster& raster : page.rasters) EXPECT_EQ(raster.rows_sent, raster.height);
        return result;
    }

    uint32_t PrintedColor(int32_t x, int32_t y) const {
        uint32_t color = kUntouched;
        for (const PrintedRaster& raster : page.rasters) {
            const bool scaled = raster.start_mode == 3;
            const double width = scaled ? raster.destination_width : raster.width;
            const double height = scaled ? raster.destination_height : raster.height;
            const double right = x - raster.state.cursor.x;
            const double down = y - raster.state.cursor.y;
            if (right < 0 || right >= width || down < 0 || down >= height) continue;
            // Takes the source pixel under the printed one: with 38 columns over 76 units, 5 units
            // to the right is column 5 * 38 / 76 = 2.
            const uint32_t source = raster.ColorAt(static_cast<int64_t>(right * raster.width / width),
                                                   static_cast<int64_t>(down * raster.height / height));
            const int operation = raster.state.logical_operation;
            // 0xEE merges with OR and 0x88 with AND; other operations replace what is there.
            // Rasters are applied in the order they were sent, so a later one wins where two
            // overlap.
            color = operation == 0xEE ? color | source : operation == 0x88 ? color & source : source;
        }
        return color;
    }

    // The areas show these colours, and the two pixels around them nothing.
    ::testing::AssertionResult Shows(const std::vector<Area>& areas, const Colors& colors) const {
        // Looks at all areas, so a pixel in the margin of one area may rightly belong to another.
        const auto wantedAt = [&](int32_t x, int32_t y) {
            const bool inside = std::ranges::any_of(areas, [&](const Area& area) {
                return area.x <= x && x < area.Right() && area.y <= y && y < area.Bottom();
            });
            return inside ? colors(x, y) : kUntouched;
        };
        // An empty list of areas passes without looking at a pixel, so tests of blank pages check
        // page.rasters instead.
        for (const Area& area : areas) {
            for (int32_t y = area.y - 2; y < area.Bottom() + 2; ++y) {
                for (int32_t x = area.x - 2; x < area.Right() + 2; ++x) {
                    if (PrintedColor(x, y) == wantedAt(x, y)) continue;
                    return ::testing::AssertionFailure() << "at " << x << ", " << y << std::hex << ": "
                                                         << PrintedColor(x, y) << " for " << wantedAt(x, y);
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    std::string bytes;
    PrintedPage page;
    bool pageHasColor = false;
};

}  // namespace pcl5c::test
