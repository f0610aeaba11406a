/*
 * Provides the clip and one-bit work bitmap services on top of this host's Clip and Bitmap. The
 * casts rely on being handed objects of just those classes. A work bitmap carries its target from
 * CreateMonoBitmap to ReleaseMonoBitmap, which gives the target back.
 */
#include "devhost/drawing.h"

#include <memory>

#include "devhost/bitmap.h"
#include "devhost/clip.h"

namespace pcl5c::devhost {

int32_t Drawing::GetClipRects(CHostClip* clip, const Rect** rects) {
    if (!clip) return 0;
    *rects = static_cast<Clip*>(clip)->rects.data();
    return clip->HasRegion() ? clip->GetRectCount() : -1;
}

ComplexClip* Drawing::GetComplexClip(int32_t, int32_t, int32_t, int32_t, CHostClip* clip) {
    if (!clip || !static_cast<Clip*>(clip)->complexForImages) return nullptr;
    m_complexRegion = static_cast<Clip*>(clip);
    clip->GetBounds(&m_complexClip.bounds);
    return &m_complexClip;
}

CHostBitmap* Drawing::CreateMonoBitmap(CHostBitmap* target, int32_t width, int32_t height) {
    auto work = std::make_unique<Bitmap>(width, height, 1);
    work->target = target;
    // A size that Bitmap refused leaves no bits; the object is then deleted and the caller gets
    // null.
    return work->GetBits() ? work.release() : nullptr;
}

CHostBitmap* Drawing::ReleaseMonoBitmap(CHostBitmap* work) {
    const HostPtr<Bitmap> owned(static_cast<Bitmap*>(work));
    return owned ? owned->target : nullptr;
}

void Drawing::FillBitmap(CHostBitmap* work, uint8_t value, int32_t, int32_t) {
    std::ranges::fill(static_cast<Bitmap*>(work)->bits, value);
}

}  // namespace pcl5c::devhost
