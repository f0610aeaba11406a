// The HP-GL/2 user units of a page: one unit is one device dot, and the Y axis points down the page.
#pragma once

#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {

// Other factors than 1 stretch the units along an axis.
inline void SendDotScaling(CPcl5cPrinter& printer, int dpi, float stretchX = 1, float stretchY = 1) {
    constexpr float kPlotterUnitsPerInch = 1016;
    constexpr uint8_t kPointFactorScaling = 2;
    const float dot = kPlotterUnitsPerInch / static_cast<float>(dpi);
    printer.SendHPGL_SC(0, stretchX * dot, 0, -(stretchY * dot), kPointFactorScaling);
}

}  // namespace pcl5c
