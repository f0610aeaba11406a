// Pixel memory that the system's own drawing calls can reach.
#pragma once

#include <memory>
#include <span>

#include "host/drawing_objects.h"

namespace pcl5c::devhost {

struct Section {
    std::shared_ptr<void> handle;
    uint8_t* bits = nullptr;
};

// Empty where the platform canvas draws into plain memory.
Section CreateSection(const BitmapHeader& header, std::span<const RgbQuad> palette);

}  // namespace pcl5c::devhost
