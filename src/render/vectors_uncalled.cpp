// Vector operations that no drawing call uses.
#include <algorithm>

#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {

// RR builds each rectangle in the polygon buffer.
void CPdlPcl5C::SendRectListGL2(std::span<const Rect> rects) {
    const auto extent = [](int64_t first, int64_t last) {
        return static_cast<uint16_t>(std::max<int64_t>(0, last - first + 1));
    };
    m_nCachedPathRecords = 0;
    for (const Rect& rect : rects) {
        m_pPrinter->MoveCursor(rect.left, rect.top);
        m_pPrinter->SendHPGL_RR(extent(rect.left, rect.right), extent(rect.top, rect.bottom));
    }
}

}  // namespace pcl5c
