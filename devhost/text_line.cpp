/*
 * Lays out one line of text: walks a pen over the characters, notes a position and glyph for each,
 * derives the bounds and points the record at these members. SetBackground takes its rectangle
 * from the finished bounds.
 */
#include "devhost/text_line.h"

#include "base/numbers.h"

namespace pcl5c::devhost {
namespace {

constexpr Point kDirections[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};

Point Moved(Point from, Point direction, int64_t distance) {
    return {ClampToInt32(from.x + direction.x * distance), ClampToInt32(from.y + direction.y * distance)};
}

}  // namespace

TextLine::TextLine(Host& host, Font& font, std::u16string_view text, Point start) : codes(text) {
    // An escapement of 900 is one quarter turn and selects {0, -1}, up the page. The mask wraps
    // negative turns: -1 becomes 3.
    const int32_t turns = font.info.nEscapement / 900;
    Point pen = start;
    for (const char16_t code : codes) {
        positions.push_back(pen);
        glyphIndices.push_back(font.glyphIndexOf(code));
        pen = Moved(pen, kDirections[turns & 3], font.advanceOf(code));
    }
    const Point up = kDirections[(turns + 1) & 3];
    const Point above = Moved(start, up, font.info.nCellHeight);
    // A quarter of the cell height is allowed below the baseline, from the pen's end point.
    const Point below = Moved(pen, up, -(font.info.nCellHeight / 4));

    record.pTarget = &host.surface;
    record.pFont = &font;
    record.pForeBrush = &ink;
    record.rcBounds = {std::min(above.x, below.x), std::min(above.y, below.y), std::max(above.x, below.x),
                       std::max(above.y, below.y)};
    record.pwText = codes.data();
    record.nCount = static_cast<uint32_t>(codes.size());
    record.pPositions = positions.data();
    record.pGlyphIndices = glyphIndices.data();
}

void TextLine::SetBackground(Brush& brush) {
    const Rect& bounds = record.rcBounds;
    // Subtracts in 64 bits, so the smallest coordinate cannot overflow.
    background = {bounds.left, bounds.top, ClampToInt32(bounds.right - int64_t{1}),
                  ClampToInt32(bounds.bottom - int64_t{1})};
    record.pOpaqueRect = &background;
    record.pOpaqueBrush = &brush;
    record.dwOpaqueMix = kMixCopyPen;
}

}  // namespace pcl5c::devhost
