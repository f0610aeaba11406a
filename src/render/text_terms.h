// What the text paths have in common beyond the run itself.
#pragma once

#include "base/numbers.h"
#include "host/lent.h"
#include "jobsetup/text_run.h"

namespace pcl5c {

enum class TextMode : uint8_t {
    kBitmapFont = 1,
    kTrueTypeForPrinterFont = 2,  // the printer font lacks a character
    kPrinterFont = 3,
    kTrueTypeFont = 4,
    kRaster = 5,
    kHidden = 0xFF,
};

inline bool HasPrinterFont(const FontInfo& info) {
    return info.dwFontFlags.deviceFont && info.dwDeviceFont != 0;
}

inline void DropPrinterFont(FontInfo& info) {
    info.dwFontFlags.deviceFont = 0;
    info.dwDeviceFont = 0;
}

inline bool IsItalic(const FontInfo& info) { return info.dwFontFlags.italic || info.dwFontFlags.italicFace; }

inline uint16_t WholePointSize(const FontInfo& info) {
    return static_cast<uint16_t>(TruncateToInt32(info.fPointSize + 0.5));
}

inline int32_t PointSizeInPixels(CHostPrint& host, const FontInfo& info) {
    return TruncateToInt32(DevmodeOf(host)->dmYResolution * double{info.fPointSize} / 72);
}

inline CHostDeviceFontList* PrinterFontsOf(CHostPrint& host) {
    return AskSettings(host, &CHostSettings::GetDeviceFontList);
}

// Printer fonts are numbered from 1 to this.
inline uint32_t PrinterFontCount(CHostPrint& host) {
    CHostDeviceFontList* fonts = PrinterFontsOf(host);
    return fonts ? fonts->GetCount() : 0;
}

// The last font of the list is no typeface: what is written in it is meant for the printer to read.
inline bool IsInCommandFont(CHostPrint& host, const TextRun& run) {
    return HasPrinterFont(run.info) && run.info.dwDeviceFont == PrinterFontCount(host) && !run.IsShiftJis();
}

// Whether every glyph of a run is held against the clip.
inline bool ClipsTextExactly(CHostPrint& host) {
    const DmPrivate* priv = PrivateOf(host);
    return priv && (priv->dwJobFlags.clipExact || priv->wTextClipTest.on);
}

// The host's own rectangle, right and bottom exclusive; null unless the clip is a single rectangle.
inline Rect* SimpleClipRect(CHostClip* clip) {
    const bool simple = clip && (!clip->IsComplex() || clip->GetRectCount() == 0) && clip->HasRegion();
    return simple ? clip->GetRegionBounds() : nullptr;
}

// The one raster operation, DPSoa, that the host may ask for instead of plain painting.
inline bool UsesMaskRop(const TextRun& run) { return run.record.dwRop == 0x00A803A9; }

}  // namespace pcl5c
