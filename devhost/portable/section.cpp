/*
 * Takes any header and palette and returns a value-initialised Section.
 */
#include "devhost/section.h"

namespace pcl5c::devhost {

Section CreateSection(const BitmapHeader&, std::span<const RgbQuad>) { return {}; }

}  // namespace pcl5c::devhost
