/*
 * Makes a bitmap that GDI can draw into and that is also reachable through a plain pointer; the
 * shared handle deletes it with its last owner.
 */
#include "devhost/section.h"

#include <algorithm>

#include "platform/windows/win32.h"

namespace pcl5c::devhost {

Section CreateSection(const BitmapHeader& header, std::span<const RgbQuad> palette) {
    struct {
        BitmapHeader header;
        RgbQuad palette[256];
    } info = {header, {}};
    // Entries past 256 are dropped, and unused ones stay zero.
    std::copy_n(palette.begin(), std::min(palette.size(), std::size(info.palette)), info.palette);

    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info),
                                            DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return {};
    return {{bitmap, [](HBITMAP handle) { DeleteObject(handle); }}, static_cast<uint8_t*>(bits)};
}

}  // namespace pcl5c::devhost
