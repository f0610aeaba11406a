#include "devhost/host.h"

#include "devhost/font.h"

namespace pcl5c::devhost {

Host::Host(Model profile) : settings(profile), surface(0, 0, 1) {
    page.dwPageFlags.endSheet = 1;
    page.dwPageFlags.newSheet = 1;
}

ExtensionList* Host::GetExtensionList() {
    m_extensionList = {extensions.data(), static_cast<uint32_t>(extensions.size())};
    return &m_extensionList;
}

// The module draws nothing into the surface, so it has the page's header and no pixels.
CHostBitmap* Host::GetTargetSurface() {
    Size size = {};
    settings.GetPageSize(&size, 0);
    surface.header.biWidth = size.cx;
    surface.header.biHeight = size.cy;
    surface.header.biSizeImage = static_cast<uint32_t>(int64_t{surface.GetStride()} * size.cy);
    surface.header.biClrUsed = static_cast<uint32_t>(surface.palette.size());
    return &surface;
}

CHostGlyph* Host::GetGlyph(uint32_t fontId, uint16_t code) {
    return fontId < fonts.size() && fonts[fontId] ? fonts[fontId]->FindGlyph(code) : nullptr;
}

bool Host::ReadRegistryValue(uint32_t hive, const char* key, const char* name, void* buffer, uint32_t size) {
    if (hive != kHiveLocalMachine || machineRegistry.empty()) return false;
    const auto value = machineRegistry.find({key, name});
    if (value == machineRegistry.end() || value->second.size() > size) return false;
    value->second.copy(static_cast<char*>(buffer), size);
    return true;
}

}  // namespace pcl5c::devhost
