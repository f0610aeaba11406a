#include "render/raster.h"

#include "base/numbers.h"
#include "diag/trace.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {
namespace {

constexpr uint8_t kStartAtCursor = 1;
constexpr uint8_t kStartScaledAtCursor = 3;

double ToDecipoints(int64_t pixels, int dpi) { return static_cast<double>(pixels) * 720.0 / dpi; }

}  // namespace

int32_t Decipoints(int64_t pixels, int dpi) { return TruncateToInt32(ToDecipoints(pixels, dpi) + 0.5); }

float ExactDecipoints(int64_t pixels, int dpi) { return static_cast<float>(ToDecipoints(pixels, dpi)); }

Raster::Raster(CPcl5cPrinter& printer, const Area& area) : m_printer(printer) {
    Place(area);
    printer.StartRaster(kStartAtCursor);
}

Raster::Raster(CPcl5cPrinter& printer, const Area& area, Size decipoints) : m_printer(printer) {
    Place(area);
    printer.SetDestRasterWidth(decipoints.cx);
    printer.SetDestRasterHeight(decipoints.cy);
    printer.StartRaster(kStartScaledAtCursor);
}

Raster::Raster(CPcl5cPrinter& printer, const Area& area, float decipointsWide, float decipointsHigh)
    : m_printer(printer) {
    Place(area);
    printer.SetDestRasterWidthF(decipointsWide);
    printer.SetDestRasterHeightF(decipointsHigh);
    printer.StartRaster(kStartScaledAtCursor);
}

Raster::~Raster() {
    Guarded("Raster::~Raster()", [&] { m_printer.EndRaster(); });
}

void Raster::Place(const Area& area) {
    m_printer.MoveCursor(area.x, area.y);
    m_printer.SetRasterWidth(area.width);
    m_printer.SetRasterHeight(area.height);
}

}  // namespace pcl5c
