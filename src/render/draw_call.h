// The bracket that the host expects around whatever one drawing operation draws.
#pragma once

#include "host/host_draw.h"

namespace pcl5c {

class [[nodiscard]] DrawCall {
public:
    DrawCall(CHostDraw& draw, CHostClip* clip, CHostBitmap* target) : m_draw(draw) {
        draw.BeginDraw(clip, target);
    }
    ~DrawCall() { m_draw.EndDraw(); }
    DrawCall(const DrawCall&) = delete;
    DrawCall& operator=(const DrawCall&) = delete;

private:
    CHostDraw& m_draw;
};

}  // namespace pcl5c
