/*
 * Works out which part of an image can be printed and where, by cropping a source and destination
 * pair against the bitmap, the page and the clip. The block-transfer records first become one
 * common form. Cropping then treats each axis alone and moves the destination in proportion to the
 * source. Coordinates are computed in 64 bits and clamped when narrowed, since a corner plus a
 * size can exceed 32 bits. An empty optional generally means that nothing is left to draw.
 */
#include "render/image_geometry.h"

#include <cstdlib>

#include "base/numbers.h"
#include "render/clip_rects.h"

namespace pcl5c {
namespace {

// The lowest 32-bit value has no positive counterpart, so its magnitude is clamped to 2147483647.
int32_t Magnitude(int32_t size) { return ClampToInt32(std::abs(int64_t{size})); }

// Along one axis; the destination keeps its proportion.
bool CropToLength(int32_t length, int32_t& source, int32_t& sourceSize, int32_t& dest, int32_t& destSize) {
    // Take a bitmap length of 100, source -10 with size 50, and destination 0 with size 100. Begin
    // is 10 and end 50, so the source becomes 0 with size 40 and the destination 20 with size 80.
    const int64_t begin = std::max<int64_t>(0, -int64_t{source});
    const int64_t end = std::min<int64_t>(sourceSize, int64_t{length} - source);
    // This also turns away source sizes of zero or less, so the divisions below are never by zero.
    if (begin >= end) return false;
    // Both edges are scaled from the original size, and the new size is their difference. A
    // negative destination size keeps its sign, so a mirrored image moves back from its corner.
    const int64_t destBegin = begin * destSize / sourceSize;
    destSize = static_cast<int32_t>(end * destSize / sourceSize - destBegin);
    dest = ClampToInt32(dest + destBegin);
    source = static_cast<int32_t>(source + begin);
    sourceSize = static_cast<int32_t>(end - begin);
    // A thin remainder can shrink to nothing: one source pixel of ten, drawn five wide, gives 1 *
    // 5 / 10 = 0.
    return destSize != 0;
}

// Expects a negative destination. With destination -20 of size 100 and a source size of 50, the
// cut is 10, which leaves 40 source pixels for 80 on the page. A mirrored size extends further
// outside and gives false, as does a size of 0, before the division.
bool CropAtZero(int32_t& source, int32_t& sourceSize, int32_t& dest, int32_t& destSize) {
    const int64_t outside = -int64_t{dest};
    if (outside >= destSize) return false;
    const auto cut = static_cast<int32_t>(outside * sourceSize / destSize);
    source += cut;
    sourceSize -= cut;
    destSize += dest;
    dest = 0;
    return true;
}

}  // namespace

// This record has one size for both sides. Only the destination keeps the sign, which marks
// mirroring.
BlockTransfer TransferOf(const BitBltRecord& record) {
    const Area source = {record.xSrc, record.ySrc, Magnitude(record.cxBlt), Magnitude(record.cyBlt)};
    const Area dest = {record.xDest, record.yDest, record.cxBlt, record.cyBlt};
    return {record.pSource, record.pTarget, record.pClip, {source, dest}, record.dwRop};
}

BlockTransfer TransferOf(const StretchBltRecord& record) {
    const Area source = {record.xSrc, record.ySrc, record.cxSrc, record.cySrc};
    const Area dest = {record.xDest, record.yDest, record.cxDest, record.cyDest};
    return {record.pSource, record.pTarget, record.pClip, {source, dest}, record.dwRop};
}

bool IsMirrored(const Area& dest) { return dest.width < 0 || dest.height < 0; }

// A corner at 100 with width -30 becomes 70 with width 30.
Area Upright(const Area& dest) {
    return {ClampToInt32(std::min<int64_t>(dest.x, dest.Right())),
            ClampToInt32(std::min<int64_t>(dest.y, dest.Bottom())), Magnitude(dest.width),
            Magnitude(dest.height)};
}

std::optional<Placement> CropToBitmap(Placement place, const BitmapView& pixels) {
    auto& [source, dest] = place;
    if (!CropToLength(pixels.Width(), source.x, source.width, dest.x, dest.width)) return std::nullopt;
    if (!CropToLength(pixels.Height(), source.y, source.height, dest.y, dest.height)) return std::nullopt;
    return place;
}

std::optional<Placement> CropToPage(Placement place, const DmPrivate& priv) {
    auto& [source, dest] = place;
    // The comparison holds when both corners are negative or neither is, so (-5, -5) and (5, 5)
    // pass unchanged while (-5, 5) is cut.
    if (!priv.wFeedEdge.on || priv.dwJobFlags.clipExact || (dest.x < 0) == (dest.y < 0)) return place;
    const bool remains = dest.x < 0 ? CropAtZero(source.x, source.width, dest.x, dest.width)
                                    : CropAtZero(source.y, source.height, dest.y, dest.height);
    return remains ? std::optional(place) : std::nullopt;
}

std::optional<Area> VisiblePart(const Area& image, const Rect& clip, ClipBottom bottom) {
    const int32_t left = std::max(image.x, clip.left);
    const int32_t top = std::max(image.y, clip.top);
    // An image from 10 to 30 under a clip from 0 to 19 shows 20 - 10 = 10 columns. The 1 is added
    // in 64 bits because clip.right may be the largest 32-bit value.
    const int64_t width = std::min(image.Right(), int64_t{clip.right} + 1) - left;
    const int64_t height =
        std::min(image.Bottom(), int64_t{clip.bottom} + (bottom == ClipBottom::kInclusive ? 1 : 0)) - top;
    if (width < 1 || height < 0 || top >= image.Bottom()) return std::nullopt;
    return Area{left, top, static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

std::optional<Area> CutBoundsToImage(ComplexClip& clip, const Area& image) {
    const Rect cut = {std::max(clip.bounds.left, image.x), std::max(clip.bounds.top, image.y),
                      std::min(clip.bounds.right, ClampToInt32(image.Right())),
                      std::min(clip.bounds.bottom, ClampToInt32(image.Bottom()))};
    // Equal edges pass, so the answer can be an empty area, which callers must test for. The clip
    // is changed only after this check.
    if (IsMirrored(image) || cut.right < cut.left || cut.bottom < cut.top) return std::nullopt;
    clip.bounds = cut;
    return Area{cut.left, cut.top, cut.right - cut.left, cut.bottom - cut.top};
}

std::optional<std::span<const Rect>> GetImageClipState(CHostDraw& draw, CHostClip* clip, const Area& dest) {
    const auto rects = ClipRectsOf(draw, clip);
    // A failed lookup, no rectangles or several rectangles are passed on as they are, without
    // comparing them with the image.
    if (!rects || rects->size() != 1) return rects;
    const Rect& rect = rects->front();
    const Area box = Upright(dest);
    // Edges that merely touch still count as meeting, so an image is hidden only when it is
    // clearly outside.
    if (box.Bottom() < rect.top || int64_t{rect.bottom} + 1 < box.y || box.Right() < rect.left ||
        rect.right < box.x) {
        return std::nullopt;
    }
    const bool holdsImage =
        rect.left <= box.x && box.Right() <= rect.right && rect.top <= box.y && box.Bottom() <= rect.bottom;
    // The empty span means that no clipping is needed, unlike the empty optional, which hides the
    // image.
    return holdsImage ? std::span<const Rect>() : rects;
}

}  // namespace pcl5c
