// The colour adjustment terms that the PJL and the SCRIVEL senders share.
#pragma once

#include "host/private_settings.h"

namespace pcl5c {

// ColorAdjustKind::kind. The other two values adjust nothing.
inline constexpr unsigned kAdjustRgbLevels = 1;
inline constexpr unsigned kAdjustHueAndTone = 3;

// ColorAdjustKind::hueKind. Every value between these adjusts the six colours one by one.
inline constexpr unsigned kSimpleHue = 0;
inline constexpr unsigned kNoHue = 7;

// The printer can adjust text, images and graphics apart. Models that cannot take the text's values for all.
enum class PageObject { kText, kRaster, kVector };

inline const ColorAdjustBlock& ColorBlockOf(const DmPrivate& priv, PageObject object) {
    if (object == PageObject::kText) return priv.stTextAdjust;
    return object == PageObject::kRaster ? priv.stRasterAdjust : priv.stVectorAdjust;
}

inline const MonoAdjustBlock& MonoBlockOf(const DmPrivate& priv, PageObject object) {
    if (priv.dwMonoPerObject == 0) return priv.stMonoCommon;
    if (object == PageObject::kText) return priv.stMonoText;
    return object == PageObject::kRaster ? priv.stMonoRaster : priv.stMonoVector;
}

// Whether a value of zero, which adjusts nothing, gets its command all the same.
enum class Zero { kLeftOut, kSent };

inline bool AdjustsColor(const DmPrivate& priv) {
    return priv.dwColorAdjustOn != 0 && priv.wColorMode.mode != kColorModeMono;
}

}  // namespace pcl5c
