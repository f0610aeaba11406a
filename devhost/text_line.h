// One line of text as the host lays it out, with the record that draws it.
#pragma once

#include <string>
#include <vector>

#include "devhost/brush.h"
#include "devhost/font.h"
#include "devhost/print_job.h"

namespace pcl5c::devhost {

class TextLine {
public:
    // Black text from a point on the baseline, in the direction of the font's escapement in quarter turns.
    TextLine(Host& host, Font& font, std::u16string_view text, Point start);
    TextLine(const TextLine&) = delete;
    TextLine& operator=(const TextLine&) = delete;

    // Fills the bounds of the line behind the characters.
    void SetBackground(Brush& brush);
    void Print(const PrintJob& job) { job.module->EmitTextOut(0, &record); }

    const std::u16string codes;
    std::vector<Point> positions;
    std::vector<uint16_t> glyphIndices;
    Brush ink{0};
    Rect background = {};
    TextOutRecord record = {};
};

}  // namespace pcl5c::devhost
