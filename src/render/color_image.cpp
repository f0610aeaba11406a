// The images of colour jobs, unclipped or clipped by rectangles.
#include "render/color_image.h"

#include "base/numbers.h"
#include "module/pdl_pcl5c.h"
#include "render/bitmap_scaler.h"

namespace pcl5c {
namespace {

// The host's mirroring may write this far past the last row.
constexpr size_t kMirrorSpareBytes = 100;

// Makes the image upright. The answer holds its pixels when they had to be mirrored.
std::optional<WorkBitmap> Mirror(CHostDraw& draw, CHostBitmap* bitmap, ColorImage& image) {
    auto& [source, dest] = image.place;
    if (!IsMirrored(dest)) return std::nullopt;
    const int depth = image.pixels.BitCount();
    WorkBitmap copy(source.width, source.height, depth, PaddedRowBytes(source.width, depth),
                    kMirrorSpareBytes);
    draw.CopyMirrored(source.x, source.y, source.width, source.height, dest.width, dest.height, bitmap,
                      copy.View().Bits().data());
    image.pixels = copy.View();
    image.place = {image.pixels.Whole(), Upright(dest)};
    return copy;
}

HostPtr<CHostBitmap> CreateHostBitmap(CHostPrint& host, CHostBitmap* target, int bitCount, int32_t width,
                                      int32_t height) {
    if (!IsWorkableSize(width, height, bitCount)) return nullptr;
    HostPtr<CHostBitmap> bitmap(host.CreateBitmap(0));
    if (!bitmap) return nullptr;
    if (target) bitmap->SetTarget(target);
    BitmapHeader* header = bitmap->GetHeader();
    if (!header) return nullptr;
    header->biHeight = height;
    header->biWidth = (width + 31) / 32 * 32;
    header->biBitCount = static_cast<uint16_t>(bitCount);
    bitmap->GetHandle();
    return bitmap;
}

// The part of the image that lies on the page as `visible`; the image has its destination's size.
ColorImage PartOf(const ColorImage& image, const Area& visible) {
    const Area& dest = image.place.dest;
    const Area source = {visible.x - dest.x, visible.y - dest.y, visible.width, visible.height};
    return {image.format, image.pixels, {source, visible}};
}

bool IsEnlargedTrueColor(const ColorImage& image) {
    const auto& [source, dest] = image.place;
    return image.pixels.BitCount() == 24 && dest.width > source.width && dest.height > source.height;
}

int32_t RoundedProduct(int64_t count, float factor) {
    return TruncateToInt32(static_cast<float>(count) * factor + 0.5);
}

}  // namespace

int32_t CPdlPcl5C::SendImage(const BlockTransfer& transfer) {
    const CFuncTrace trace("CPdlPcl5C::SendImage()");
    const auto rects = GetImageClipState(*m_pHostDraw, transfer.clip, transfer.place.dest);
    if (!rects) return 0;
    return rects->empty() ? SendImageNoClip(transfer) : SendImageClip(transfer, *rects);
}

std::optional<ColorImage> CPdlPcl5C::ConfigureImage(const BlockTransfer& transfer, FourBitPixels fourBits) {
    const BitmapView pixels(transfer.bitmap);
    const std::optional<Placement> place = CropToBitmap(transfer.place, pixels);
    if (!place) return std::nullopt;
    const std::optional<PixelFormat> format = ChoosePixelFormat(*m_pHostDraw, *transfer.bitmap->GetHeader(),
                                                                transfer.bitmap->GetPalette(), fourBits);
    if (!format) return std::nullopt;

    SendConfigureImageData(ColorSpace::kRgb, format->encoding, format->bits);
    if (format->IsIndexed()) SendImagePalette(ColorSpace::kRgb, format->palette);
    return ColorImage{*format, pixels, *place};
}

int32_t CPdlPcl5C::SendImageNoClip(BlockTransfer transfer) {
    const CFuncTrace trace("CPdlPcl5C::SendImageNoClip()");
    const std::optional<JobRecords> records = RecordsOf(*m_pHostPrint);
    // Rows that would run past the bitmap's bottom are taken from its top: it holds one band of a taller
    // picture.
    if (!IsMirrored(transfer.place.dest) &&
        transfer.place.source.Bottom() > BitmapView(transfer.bitmap).Height()) {
        transfer.place.source.y = 0;
    }
    std::optional<ColorImage> image = ConfigureImage(transfer, FourBitPixels::kIndexed);
    if (!records || !image) return 0;
    SetRop4(transfer.rop);

    const std::optional<WorkBitmap> mirrored = Mirror(*m_pHostDraw, transfer.bitmap, *image);
    const std::optional<Placement> place = CropToPage(image->place, records->priv);
    if (!place) return 0;
    image->place = *place;
    SendColorRaster(*image, place->dest.HasSizeOf(place->source) ? Scaling::kNone : Scaling::kByPrinter,
                    FilterLevelOf(*records));
    return 0;
}

int32_t CPdlPcl5C::SendImageClip(const BlockTransfer& transfer, std::span<const Rect> rects) {
    const CFuncTrace trace("CPdlPcl5C::SendImageClip()");
    std::optional<ColorImage> image = ConfigureImage(transfer, FourBitPixels::kDirect);
    if (!image) return 0;
    const std::optional<WorkBitmap> mirrored = Mirror(*m_pHostDraw, transfer.bitmap, *image);
    if (rects.size() > 1 && IsEnlargedTrueColor(*image)) {
        SendSrcImageScanClip(*image, rects, transfer.rop);
        return 0;
    }

    const Area dest = image->place.dest;
    const int depth = image->pixels.BitCount();
    const HostPtr<CHostBitmap> work =
        CreateHostBitmap(*m_pHostPrint, transfer.target, depth, dest.width, dest.height);
    const WritableBitmapView pixels = WritableBitmapView(work.get()).Corner(dest.width, dest.height);
    if (pixels.IsEmpty() || pixels.BitCount() != depth) return ImageFailure("No work bitmap");
    ScaleBitmap(image->pixels, image->place.source, pixels);
    const ColorImage scaled = {image->format, pixels, {pixels.Whole(), dest}};
    if (rects.size() > 1) {
        SendImageScanClip(scaled, rects, transfer.rop);
        return 0;
    }

    SetRop4(transfer.rop);
    const std::optional<Area> visible = VisiblePart(dest, rects.front(), ClipBottom::kInclusive);
    if (!visible || visible->IsEmpty()) return 0;
    ColorImage part = PartOf(scaled, *visible);
    if (Area& source = part.place.source; source.x > 0) {
        for (int32_t y = source.y; y < source.Bottom(); ++y) {
            ExtractRowSegment(depth, source.x, source.Right() - 1, pixels.Row(y), pixels.Row(y));
        }
        source.x = 0;
    }
    SendColorRaster(part, Scaling::kNone);
    return 0;
}

void CPdlPcl5C::SendImageScanClip(const ColorImage& image, std::span<const Rect> rects, uint32_t rop) {
    const CFuncTrace trace("CPdlPcl5C::SendImageScanClip");
    SetRop4(rop);
    for (const Rect& rect : rects) {
        const std::optional<Area> visible = VisiblePart(image.place.dest, rect, ClipBottom::kExclusive);
        if (!visible) continue;
        for (int32_t y = visible->y; y < visible->Bottom(); ++y) {
            SendScanSegment(PartOf(image, {visible->x, y, visible->width, 1}));
        }
    }
}

// Each source row becomes a band that the printer enlarges. Bands overlap by one row, so that its rounding
// leaves no gaps.
void CPdlPcl5C::SendSrcImageScanClip(const ColorImage& image, std::span<const Rect> rects, uint32_t rop) {
    const CFuncTrace trace("CPdlPcl5c::SendSrcImageScanClip()");
    SetRop4(rop);
    const Area& source = image.place.source;
    const Area& dest = image.place.dest;
    const float xScale = Ratio(source.width, dest.width);
    const float yScale = Ratio(source.height, dest.height);
    const float bandHeight = Ratio(dest.height, source.height);
    const auto columnAt = [&](int64_t x) {
        return std::min(TruncateToInt32(static_cast<float>(x - dest.x) * xScale), source.width - 1);
    };
    const auto rowsToBandEnd = [&](int32_t top) {
        const int32_t band = TruncateToInt32(static_cast<float>(int64_t{top} - dest.y) / bandHeight + 0.5);
        const float end = static_cast<float>(int64_t{band} + 1) * bandHeight + static_cast<float>(dest.y);
        return TruncateToInt32(end - static_cast<float>(top) + 1 + 0.5);
    };

    for (const Rect& rect : rects) {
        const std::optional<Area> visible = VisiblePart(dest, rect, ClipBottom::kExclusive);
        if (!visible) continue;
        const int32_t first = columnAt(visible->x);
        const int32_t count = columnAt(visible->Right() - 1) - first + 1;
        const int64_t firstRow = RoundedProduct(int64_t{visible->y} - dest.y, yScale);
        const int64_t lastRow =
            std::max<int64_t>(firstRow, RoundedProduct(visible->Bottom() - dest.y, yScale) - 1);
        int32_t top = visible->y;
        for (int64_t row = firstRow; row <= lastRow; ++row) {
            const int32_t rest = ClampToInt32(visible->Bottom() - top + 1);
            const int32_t rows = row == lastRow ? rest : std::clamp(rowsToBandEnd(top), 1, rest);
            const auto y = static_cast<int32_t>(source.y + std::min<int64_t>(row, source.height - 1));
            SendSrcScanSegment({image.format,
                                image.pixels,
                                {{source.x + first, y, count, 1}, {visible->x, top, visible->width, rows}}});
            top += rows - 1;
        }
    }
}

}  // namespace pcl5c
