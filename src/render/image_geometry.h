// Where an image lies in its bitmap and on the page, and what clipping leaves of it. All of it is defined
// for any coordinates that a host can pass.
#pragma once

#include <optional>

#include "host/bitmap_view.h"
#include "host/host_draw.h"
#include "host/lent.h"

namespace pcl5c {

struct Placement {
    Area source;
    Area dest;  // a negative size mirrors the image, which then extends back from the corner
};

// What the two block-transfer records have in common.
struct BlockTransfer {
    CHostBitmap* bitmap;
    CHostBitmap* target;
    CHostClip* clip;
    Placement place;
    uint32_t rop;
};
BlockTransfer TransferOf(const BitBltRecord& record);
BlockTransfer TransferOf(const StretchBltRecord& record);

// Scale factors are of single precision, and their rounding decides which pixel is taken.
inline float Ratio(int32_t size, int32_t otherSize) {
    return static_cast<float>(size) / static_cast<float>(otherSize);
}

bool IsMirrored(const Area& dest);
// The same pixels of the page, from their top left corner.
Area Upright(const Area& dest);

// The part of an image whose source lies inside the bitmap, if there is one.
std::optional<Placement> CropToBitmap(Placement place, const BitmapView& pixels);

// A job that is laid out by the feed edge has an upright image cut where it crosses the page's left or top
// edge, though not both. Nothing when none of it remains.
std::optional<Placement> CropToPage(Placement place, const DmPrivate& priv);

// The columns of an image that a clip rectangle shows: its right edge counts as inside. Its bottom edge
// does so only for an image that is sent as one raster.
enum class ClipBottom { kExclusive, kInclusive };
// Nothing when the two do not meet. The height may be 0.
std::optional<Area> VisiblePart(const Area& image, const Rect& clip, ClipBottom bottom);

// Cuts the bounds of a complex clip to the image, for the host to see, and answers them. Nothing when the
// two do not even touch, or the image is mirrored.
std::optional<Area> CutBoundsToImage(ComplexClip& clip, const Area& image);

// Like ClipRectsOf, but a single rectangle that misses the image hides it, and one that holds it is no
// clipping.
std::optional<std::span<const Rect>> GetImageClipState(CHostDraw& draw, CHostClip* clip, const Area& dest);

}  // namespace pcl5c
