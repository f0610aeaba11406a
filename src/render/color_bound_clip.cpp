// The images of colour jobs under a complex clip, of which the module knows only the bounds.
#include "base/numbers.h"
#include "module/pdl_pcl5c.h"
#include "render/bitmap_scaler.h"
#include "render/color_image.h"

namespace pcl5c {
namespace {

bool IsEnlarging(const StretchBltRecord& record) {
    return int64_t{record.cxDest} * record.cyDest > int64_t{record.cxSrc} * record.cySrc;
}

// Fills `out` with the scaled image from the bottom left corner of the bounds on.
void ScaleBitmapImageBoundClip(const BitmapView& pixels, const Placement& place, const Rect& bounds,
                               const WritableBitmapView& out) {
    const CFuncTrace trace("CPdlPcl5C::ScaleBitmapImageBoundClip()");
    const auto walk = [](int64_t first, int32_t size, int32_t destSize, int64_t skipped) {
        const double offset = static_cast<double>(std::max<int64_t>(skipped, 0)) * size / destSize;
        return ScaleWalk{static_cast<double>(first) + offset, static_cast<double>(size) / destSize, first,
                         first + size - 1};
    };
    const auto& [source, dest] = place;
    ScaleRows(
        pixels, walk(source.x, source.width, dest.width, int64_t{bounds.left} - dest.x),
        walk(pixels.Height() - source.Bottom(), source.height, dest.height, dest.Bottom() - bounds.bottom),
        out);
}

// The bounds as they would be if the image were drawn from the same corner at its source size.
Rect AtSourceScale(const Rect& bounds, const Placement& place) {
    const auto scaled = [](int32_t edge, int32_t origin, float scale) {
        return TruncateToInt32(static_cast<float>(origin) +
                               static_cast<float>(int64_t{edge} - origin) * scale + 0.5);
    };
    const auto& [source, dest] = place;
    const float xScale = Ratio(source.width, dest.width);
    const float yScale = Ratio(source.height, dest.height);
    return {scaled(bounds.left, dest.x, xScale), scaled(bounds.top, dest.y, yScale),
            scaled(bounds.right, dest.x, xScale), scaled(bounds.bottom, dest.y, yScale)};
}

}  // namespace

int32_t CPdlPcl5C::BitBltClip(const BitBltRecord& record, ComplexClip& clip) {
    const CFuncTrace trace("CPdlPcl5C::BitBltClip()");
    return SendImageBoundClip(TransferOf(record), clip);
}

int32_t CPdlPcl5C::StretchBltClip(const StretchBltRecord& record, ComplexClip& clip) {
    const CFuncTrace trace("CPdlPcl5C::StretchBltClip()");
    const BlockTransfer transfer = TransferOf(record);
    return IsEnlarging(record) ? SendSrcImageBoundClip(transfer, clip) : SendImageBoundClip(transfer, clip);
}

int32_t CPdlPcl5C::SendImageBoundClip(const BlockTransfer& transfer, ComplexClip& clip) {
    const CFuncTrace trace("CPdlPcl5C::SendImageBoundClip()");
    const std::optional<ColorImage> image = ConfigureImage(transfer, FourBitPixels::kIndexed);
    if (!image) return 0;
    const std::optional<Area> visible = CutBoundsToImage(clip, image->place.dest);
    if (!visible) return ImageFailure("The clip lies outside the image");
    if (visible->IsEmpty()) return 0;

    const WorkBitmap work(visible->width, visible->height, image->pixels.BitCount());
    ScaleBitmapImageBoundClip(image->pixels, image->place, clip.bounds, work.View());
    SendColorRaster({image->format, work.View(), {work.View().Whole(), *visible}}, Scaling::kNone);
    return 0;
}

int32_t CPdlPcl5C::SendSrcImageBoundClip(const BlockTransfer& transfer, ComplexClip& clip) {
    const CFuncTrace trace("CPdlPcl5C::SendSrcImageBoundClip()");
    const std::optional<ColorImage> image = ConfigureImage(transfer, FourBitPixels::kIndexed);
    if (!image) return 0;
    const auto& [source, dest] = image->place;
    const std::optional<Area> visible = CutBoundsToImage(clip, dest);
    if (!visible) return ImageFailure("The clip lies outside the image");

    const Rect bounds = AtSourceScale(clip.bounds, image->place);
    clip.bounds = bounds;
    const WorkBitmap work(std::max<int64_t>(int64_t{bounds.right} - bounds.left, 1),
                          std::max<int64_t>(int64_t{bounds.bottom} - bounds.top, 1),
                          image->pixels.BitCount());
    ScaleBitmapImageBoundClip(image->pixels, {source, {dest.x, dest.y, source.width, source.height}}, bounds,
                              work.View());
    // The right and bottom edges are printed too.
    const Area printed = {visible->x, visible->y, ClampToInt32(int64_t{visible->width} + 1),
                          ClampToInt32(int64_t{visible->height} + 1)};
    SendColorRaster({image->format, work.View(), {work.View().Whole(), printed}}, Scaling::kByPrinter);
    return 0;
}

}  // namespace pcl5c
