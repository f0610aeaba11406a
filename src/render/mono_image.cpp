// One-bit images of monochrome jobs. The routines take the image's place on the page, and pixels whose top
// left corner goes there.
#include "base/numbers.h"
#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"
#include "render/bitmap_scaler.h"
#include "render/clip_rects.h"
#include "render/image_geometry.h"
#include "render/row_bits.h"
#include "render/row_compression.h"

namespace pcl5c {
namespace {

// The rows of the two planes of a masked image end in a byte that lies beyond the raster.
constexpr int32_t kPlaneSpareBytes = 1;

std::optional<Placement> CropImageMonoNeg(const Placement& place, const DmPrivate* priv) {
    return priv && place.source.x == 0 ? CropToPage(place, *priv) : place;
}

// The area as a bitmap of its own, with the stride that it had.
WorkBitmap CropImageMono(const BitmapView& pixels, const Area& area) {
    WorkBitmap copy(area.width, area.height, 1, pixels.Stride());
    for (int32_t y = 0; y < area.height; ++y) {
        ShiftRowBits(area.x, pixels.Stride() - area.x / 8, pixels.Row(area.y + y), copy.View().Row(y));
    }
    return copy;
}

WorkBitmap ScaledMask(const BitmapView& pixels, const Placement& place) {
    WorkBitmap scaled(place.dest.width, place.dest.height, 1);
    ScaleBitmap(pixels, place.source, scaled.View());
    return scaled;
}

void MergeMaskRow(int32_t first, int32_t last, Bytes source, WritableBytes orPlane, WritableBytes andPlane) {
    for (int32_t byte = first / 8; byte <= last / 8; ++byte) {
        unsigned inside = 0xFF;
        if (byte == first / 8) inside &= 0xFFU >> first % 8;
        if (byte == last / 8) inside &= 0xFFU << (7 - last % 8);
        orPlane[byte] |= source[byte] & inside;
        andPlane[byte] &= source[byte] | ~inside;
    }
}

// The image's rows that lie between the highest and the lowest edge of the rectangles.
std::optional<Area> RowsReached(const Area& image, std::span<const Rect> rects) {
    const Rect reach = {INT32_MIN, std::ranges::min(rects, {}, &Rect::top).top, INT32_MAX,
                        std::ranges::max(rects, {}, &Rect::bottom).bottom};
    return VisiblePart(image, reach, ClipBottom::kInclusive);
}

}  // namespace

int32_t CPdlPcl5C::SendImageMono(const BlockTransfer& transfer) {
    const CFuncTrace trace("CPdlPcl5C::SendImageMono()");
    BitmapView pixels(transfer.bitmap);
    if (pixels.BitCount() != 1 || transfer.place.dest.IsEmpty()) return 0;
    const auto rects = ClipRectsOf(*m_pHostDraw, transfer.clip);
    std::optional<Placement> place = CropToBitmap(transfer.place, pixels);
    if (!rects || !place) return 0;

    std::optional<WorkBitmap> work;
    if (!place->source.HasSizeOf(place->dest)) {
        work = ScaledMask(pixels, *place);
        pixels = work->View();
        place->source = pixels.Whole();
    }
    place = CropImageMonoNeg(*place, PrivateOf(*m_pHostPrint));
    if (!place) return 0;
    if (place->source.x != 0) {
        work = CropImageMono(pixels, place->source);
        pixels = work->View();
    } else {
        pixels = pixels.RowsFrom(place->source.y);
    }

    const Area& image = place->dest;
    if (rects->size() > 1 && image.x >= 0) {
        SendImageMonoMaskClip(image, pixels, *rects, transfer.rop);
        return 0;
    }
    SetRop4(transfer.rop);
    switch (rects->size()) {
        case 0: SendImageMonoNoClip(image, pixels); break;
        case 1: SendImageMonoRectClip(image, pixels, rects->front()); break;
        default: SendImageMonoScanClip(image, pixels, *rects);
    }
    return 0;
}

void CPdlPcl5C::SendImageMonoNoClip(const Area& image, const BitmapView& pixels) {
    const CFuncTrace trace("CPdlPcl5C::SendImageMonoNoClip()");
    SendMonoRaster(image, pixels);
}

void CPdlPcl5C::SendImageMonoRectClip(const Area& image, const BitmapView& pixels, const Rect& rect) {
    const CFuncTrace trace("CPdlPcl5C::SendImageMonoRectClip()");
    if (rect.bottom <= image.y || rect.right <= image.x) return;
    const std::optional<Area> visible = VisiblePart(image, rect, ClipBottom::kInclusive);
    if (!visible || visible->IsEmpty()) return;
    SendMonoRaster(*visible, pixels.RowsFrom(visible->y - image.y), visible->x - image.x);
}

void CPdlPcl5C::SendImageMonoScanClip(const Area& image, const BitmapView& pixels,
                                      std::span<const Rect> rects) {
    const CFuncTrace trace("CPdlPcl5C::SendImageMonoScanClip()");
    for (const Rect& rect : rects) {
        const std::optional<Area> visible = VisiblePart(image, rect, ClipBottom::kExclusive);
        if (!visible) continue;
        ForEachStrip(visible->width, 1, [&](Columns strip) {
            const int32_t first = visible->x - image.x + strip.first;
            m_ScanRow.resize(static_cast<size_t>(RowBytes(strip.count, 1)));
            for (int32_t y = visible->y; y < visible->Bottom(); ++y) {
                ExtractRowSegment(1, first, first + strip.count - 1, pixels.Row(y - image.y), m_ScanRow);
                ComplementRow(m_ScanRow, m_ScanRow);
                SendImageMonoRow({image.x + first, y}, strip.count, m_ScanRow);
            }
        });
    }
}

void CPdlPcl5C::SendImageMonoRow(Point at, int32_t width, Bytes row) {
    const Raster raster(*m_pPrinter, {at.x, at.y, width, 1});
    SendRowTiffOrRaw(row, row.size());
}

// Two passes stand in for the clip: the first paints the image's white and is black elsewhere, the second
// paints its black and is white elsewhere.
void CPdlPcl5C::SendImageMonoMaskClip(const Area& image, const BitmapView& pixels,
                                      std::span<const Rect> rects, uint32_t rop) {
    const CFuncTrace trace("CPdlPcl5C::SendImageMonoMaskClip()");
    const std::optional<Area> reached = RowsReached(image, rects);
    if (!reached || reached->IsEmpty()) return;
    const int64_t stride = RowBytes(reached->width, 1) + kPlaneSpareBytes;
    const WorkBitmap orPlane(reached->width, reached->height, 1, stride);
    const WorkBitmap andPlane(reached->width, reached->height, 1, stride);
    std::ranges::fill(andPlane.View().Bits(), 0xFF);

    for (const Rect& rect : rects) {
        const std::optional<Area> visible = VisiblePart(*reached, rect, ClipBottom::kExclusive);
        if (!visible) continue;
        const int32_t first = visible->x - image.x;
        for (int32_t y = visible->y; y < visible->Bottom(); ++y) {
            MergeMaskRow(first, first + visible->width - 1, pixels.Row(y - image.y),
                         orPlane.View().Row(y - reached->y), andPlane.View().Row(y - reached->y));
        }
    }
    SetMaskRopOr(rop);
    SendImageMonoBlock(*reached, orPlane.View());
    SetMaskRopAnd(rop);
    SendImageMonoBlock(*reached, andPlane.View());
}

void CPdlPcl5C::SendImageMonoBlock(const Area& image, const BitmapView& plane) {
    const CFuncTrace trace("CPdlPcl5C::SendImageMonoBlock()");
    SendMonoRaster(image, plane, 0, kPlaneSpareBytes);
}

void CPdlPcl5C::SendMonoRaster(const Area& image, const BitmapView& pixels, int32_t skip,
                               int32_t spareBytes) {
    const MdBase* model = ModelOf(*m_pHostPrint);
    const auto coding = model && model->TakesAdaptiveMonoRows() ? RasterRows::Coding::kAdaptiveBlocks
                                                                : RasterRows::Coding::kRowByRow;
    std::vector<uint8_t> complemented(static_cast<size_t>(pixels.Stride()));
    ForEachStrip(image.width, 1, [&](Columns strip) {
        const int64_t first = int64_t{skip} + strip.first;
        const int64_t spanned = RowBytes(first + strip.count, 1) - first / 8 + spareBytes;
        const int64_t rowBytes = std::min<int64_t>(RowBytes(strip.count, 1) + spareBytes, kLongestRow);
        RasterRows rows(*m_pPrinter, *m_pHostDraw, coding, rowBytes, image.height, pixels.Stride());
        const Raster raster(
            *m_pPrinter, {ClampToInt32(int64_t{image.x} + strip.first), image.y, strip.count, image.height});
        for (int32_t y = 0; y < image.height; ++y) {
            ComplementRow(pixels.Row(y), complemented);
            ShiftRowBits(first, spanned, complemented, rows.Row());
            rows.Send();
        }
    });
}

}  // namespace pcl5c
