// The real TrueType file that the build names, as the source of a font's glyphs.
#pragma once

#include "devhost/font.h"

namespace pcl5c::devhost {

// Gives the font the file's outlines, advances and glyph images. The images follow the font's cell height,
// and its escapement in quarter turns. Throws when the file cannot be read.
void UseInstalledFont(Font& font);

}  // namespace pcl5c::devhost
