#include "platform/font_list.h"

#include "base/text.h"
#include "platform/windows/win32.h"

namespace pcl5c::platform {
namespace {

// No exception may pass through the system's frames, so a lack of memory ends the enumeration as failed.
int CALLBACK EnumFontProc(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM list) try {
    const std::u16string_view face = BoundedText(AsChar16(font->lfFaceName), LF_FACESIZE);
    reinterpret_cast<std::vector<InstalledFont>*>(list)->push_back(
        {std::u16string(face), (type & TRUETYPE_FONTTYPE) != 0});
    return TRUE;
} catch (const std::bad_alloc&) {
    return FALSE;
}

}  // namespace

std::optional<std::vector<InstalledFont>> InstalledFonts() {
    HDC screen = GetDC(nullptr);
    if (!screen) return std::nullopt;
    LOGFONTW everyFont = {};
    everyFont.lfCharSet = DEFAULT_CHARSET;
    std::vector<InstalledFont> fonts;
    const int result =
        EnumFontFamiliesExW(screen, &everyFont, EnumFontProc, reinterpret_cast<LPARAM>(&fonts), 0);
    ReleaseDC(nullptr, screen);
    if (result == 0) return std::nullopt;
    return fonts;
}

}  // namespace pcl5c::platform
