// One open page to draw fills and vectors on, and what the printer makes of it.
#pragma once

#include <gmock/gmock.h>

#include "devhost/path_records.h"
#include "support/host_test.h"
#include "support/printed_job.h"

namespace pcl5c::test {

using devhost::Brush;
using devhost::Clip;
using devhost::Hatch;
using devhost::Path;
using devhost::Pen;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A test calls StartColor or StartMono, draws through Paint, Fill or Stroke, calls Finish, and may
// then ask Commands for the tokens. Commands reads the job that Finish parsed, so before Finish it
// has nothing to list.
class ShapesTest : public ModuleTest {
protected:
    ShapesTest() : ModuleTest(devhost::Model::kColor) {}

    void StartColor() {
        job.StartDoc();
        job.StartPage();
        // Taken after the page has been opened, so Commands leaves out the tokens of the job and
        // page setup.
        m_drawingStart = host.output.size();
    }
    void StartMono() {
        priv.wColorMode.mode = kColorModeMono;
        StartColor();
    }

    const PrintedPage& Finish() {
        job.EndPage();
        job.EndDoc();
        printed = ReadJob(host.output);
        EXPECT_EQ(printed.error, "");
        EXPECT_EQ(host.drawing->openCalls, 0);
        // The reference points into printed, so it holds until printed is assigned again, as the
        // next Finish does. A stream without pages makes at() throw.
        return printed.pages.at(0);
    }

    // The commands of the given names that were sent for the page, as "*l240O PM CI100". A PE stands bare.
    std::string Commands(std::string_view names) const {
        // The blanks at both ends make the search match whole names: "R" is not found inside "TR".
        const std::string wanted = " " + std::string(names) + " ";
        std::string list;
        for (const Token& token : printed.tokens) {
            if (token.offset < m_drawingStart || wanted.find(" " + token.name + " ") == wanted.npos) continue;
            if (!list.empty()) list += ' ';
            if (token.kind == TokenKind::kEscape) {
                // The value of an escape goes in front of its final letter, so the name "*lR" with
                // the text "1" becomes "*l1R".
                list += token.name.substr(0, token.name.size() - 1) + token.text + token.name.back();
            } else {
                list += token.name == "PE" ? token.name : token.name + token.text;
            }
        }
        return list;
    }

    void Paint(CHostBrush* brush, Rect rect = {10, 20, 109, 69}, Clip* clip = nullptr,
               uint32_t mix = kMixCopyPen) {
        PatBltRecord record = {&host.surface, clip, brush, rect, mix};
        module.EmitPatBlt(0, &record);
    }
    void Paint(Brush brush) { Paint(&brush); }
    // The path and the brush are taken by value, so they stay alive until the module has returned,
    // even when the caller passes temporaries.
    void Fill(Path path, Brush brush = Brush(0), Clip* clip = nullptr) {
        FillPathRecord record = FillRecord(host, path, &brush, clip);
        module.EmitFillPath(0, &record);
    }
    void Stroke(Path path, Pen pen = Pen(0, 1), Clip* clip = nullptr) {
        StrokePathRecord record = StrokeRecord(host, path, &pen, clip);
        module.EmitStrokePath(0, &record);
    }

    PrintedJob printed;

private:
    size_t m_drawingStart = 0;
};

// Right and bottom inclusive.
inline std::vector<Rect> RectsOf(const PrintedPage& page) {
    std::vector<Rect> rects;
    for (const PrintedRectangle& rectangle : page.rectangles) {
        const Position corner = rectangle.state.cursor;
        // The cursor is the top left corner: at x 10 a width of 100 ends at 109.
        rects.push_back({static_cast<int32_t>(corner.x), static_cast<int32_t>(corner.y),
                         static_cast<int32_t>(corner.x + rectangle.width - 1),
                         static_cast<int32_t>(corner.y + rectangle.height - 1)});
    }
    return rects;
}

}  // namespace pcl5c::test
