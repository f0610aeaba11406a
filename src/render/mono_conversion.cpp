// Images of monochrome jobs that the host first turns into one bit for each pixel.
#include "base/scoped.h"
#include "module/pdl_pcl5c.h"
#include "render/image_geometry.h"
#include "render/raster_operation.h"
#include "render/work_bitmap.h"

namespace pcl5c {
namespace {

struct ToneAdjustment {
    int32_t brightness;
    int32_t contrast;
};

// A stencil only says where the brush paints, so it must stay black and white.
ToneAdjustment ToneFor(const BitmapView& source, uint32_t rop, ToneAdjustment job) {
    constexpr uint8_t kRop3PaintThroughSource = 0xE2;
    // Both conditions are needed: a one-bit source under another operation is a picture and keeps
    // the job's tone. The empty braces give zero brightness and contrast.
    return source.BitCount() == 1 && Rop3Of(rop) == kRop3PaintThroughSource ? ToneAdjustment{} : job;
}

}  // namespace

int32_t CPdlPcl5C::BitBltClipMono(const BitBltRecord& record, ComplexClip& clip) {
    const CFuncTrace trace("CPdlPcl5C::BitBltClipMono()");
    return SendImageBoundClipMono(TransferOf(record), clip);
}

int32_t CPdlPcl5C::StretchBltClipMono(const StretchBltRecord& record, ComplexClip& clip) {
    const CFuncTrace trace("CPdlPcl5C::StretchBltClipMono()");
    return SendImageBoundClipMono(TransferOf(record), clip);
}

// The host scales, clips and converts in one call, into a bitmap that covers only the visible
// part. An image with nothing inside its bitmap or an empty visible area returns 0, while a clip
// that misses the image is reported as a failure.
int32_t CPdlPcl5C::SendImageBoundClipMono(const BlockTransfer& transfer, ComplexClip& clip) {
    const CFuncTrace trace("CPdlPcl5C::SendImageBoundClip()");
    const BitmapView pixels(transfer.bitmap);
    const std::optional<Placement> place = CropToBitmap(transfer.place, pixels);
    if (!place) return 0;
    const auto& [source, dest] = *place;
    // This narrows the caller's clip as well. It must come before the transfer, because the host
    // receives that clip and the work bitmap is sized to the same bounds.
    const std::optional<Area> visible = CutBoundsToImage(clip, dest);
    if (!visible) return ImageFailure("The clip lies outside the image");
    if (visible->IsEmpty()) return 0;

    const WorkBitmap work(visible->width, visible->height, 1);
    const ToneAdjustment tone = ToneFor(pixels, transfer.rop, {m_nBrightness, m_nContrast});
    // The whole cropped source and destination are passed, not just the visible part, so that the
    // scale stays that of the full image.
    if (m_pHostDraw->TransferMonoBoundClip(transfer.bitmap, source.x, source.y, source.width, source.height,
                                           dest.x, dest.y, dest.width, dest.height, &clip,
                                           work.View().Bits().data(), work.View().Stride(), 0,
                                           tone.brightness, tone.contrast) == 0) {
        return ImageFailure("The host converted nothing");
    }
    SendMonoRaster(*visible, work.View());
    return 0;
}

// The record's target goes along by reference because TransferOf only copies it, and releasing the
// work bitmap may have to replace it in the record.
int32_t CPdlPcl5C::BitBltToMono(BitBltRecord& record) {
    return SendAsMono(TransferOf(record), record.pTarget);
}

int32_t CPdlPcl5C::StretchBltToMono(StretchBltRecord& record) {
    return SendAsMono(TransferOf(record), record.pTarget);
}

// Converts the image at its final size into a work bitmap, then sends that bitmap as an ordinary
// mono image. Cropping comes first, so the work bitmap has no room for pixels that the source
// can't supply.
int32_t CPdlPcl5C::SendAsMono(BlockTransfer transfer, CHostBitmap*& recordTarget) {
    const std::optional<Placement> place = CropToBitmap(transfer.place, BitmapView(transfer.bitmap));
    if (!place) return 0;
    transfer.place = *place;
    const Area image = Upright(place->dest);
    // The size is tested before the host is asked, and an unworkable one ends in the same failure
    // as a refused bitmap.
    CHostBitmap* work = IsWorkableSize(image.width, image.height, 1)
                            ? m_pHostDraw->CreateMonoBitmap(transfer.target, image.width, image.height)
                            : nullptr;
    if (!work) return ImageFailure("No work bitmap");
    // Set up only once the bitmap exists, so that every later return releases it, including a
    // failed conversion. A target that the release hands back replaces the one in the caller's
    // record; null leaves it alone.
    const OnExit release([&] {
        if (CHostBitmap* target = m_pHostDraw->ReleaseMonoBitmap(work)) recordTarget = target;
    });

    if (!ConvertSrcToMono(transfer, work)) return ImageFailure("The host converted nothing");
    // The source now starts at 0, 0 and has the size of the destination, so no scaling is left to
    // do. The destination is upright here; a mirrored image's negative sizes went to the host in
    // ConvertSrcToMono.
    return SendImageMono(
        {work, transfer.target, transfer.clip, {{0, 0, image.width, image.height}, image}, transfer.rop});
}

// The destination keeps its signed size and page position here, although the output is a bitmap of
// its own. A work bitmap without pixels, or a zero answer from the host, gives false, and
// SendAsMono then sends nothing.
bool CPdlPcl5C::ConvertSrcToMono(const BlockTransfer& transfer, CHostBitmap* work) {
    const BitmapView from(transfer.bitmap);
    const WritableBitmapView to(work);
    if (to.IsEmpty()) return false;
    const auto& [source, dest] = transfer.place;
    const ToneAdjustment tone = ToneFor(from, transfer.rop, {m_nBrightness, m_nContrast});
    const BitmapHeader& header = *transfer.bitmap->GetHeader();
    const PaddedColorTable colors(header, transfer.bitmap->GetPalette());
    return m_pHostDraw->ConvertToMono(from.Bits().data(), to.Bits().data(), source.x, source.y, 0, 0,
                                      source.width, source.height, dest.width, dest.height, from.Stride(),
                                      to.Stride(), colors.Get(), from.BitCount(), dest.x, dest.y,
                                      from.Height(), to.Height(), header.biCompression, 0, tone.brightness,
                                      tone.contrast) != 0;
}

}  // namespace pcl5c
