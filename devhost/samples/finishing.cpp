// Two sheets, printed on both sides, stapled and punched. Each side shows its number, and where the finisher
// should have put the staple and the holes.
#include "devhost/path_records.h"
#include "devhost/samples/samples.h"
#include "jobsetup/finishing_terms.h"

namespace pcl5c::devhost {
namespace {

constexpr int kPages = 4;
constexpr int kPageWidth = 571;  // the printable part of A4, in points
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kGray = 0xC0C0C0;

// In points from the bound edge, which on the back of a sheet is the right one.
Rect Box(const PrintJob& job, bool back, Rect box) {
    if (back) box = {kPageWidth - box.right, box.top, kPageWidth - box.left, box.bottom};
    return {job.Pixels(box.left), job.Pixels(box.top), job.Pixels(box.right), job.Pixels(box.bottom)};
}

void DrawSide(PrintJob& job, int number) {
    const bool back = number % 2 == 0;
    const auto paint = [&](Rect box, uint32_t color) {
        Brush brush(color);
        PatBltRecord record = {&job.host.surface, nullptr, &brush, Box(job, back, box), kMixCopyPen};
        job.module->EmitPatBlt(0, &record);
    };
    const auto outline = [&](Path path) {
        Pen pen(kBlack, static_cast<uint32_t>(job.Pixels(1)));
        StrokePathRecord record = StrokeRecord(job.host, path, &pen);
        job.module->EmitStrokePath(0, &record);
    };

    outline(Path::Rectangle(Box(job, back, {2, 2, 44, 44})));
    for (const int middle : {295, 522})
        outline(Path::Ellipse(Box(job, back, {8, middle - 14, 36, middle + 14})));
    for (int top = 90; top < 720; top += 24) paint({72, top, 530, top + 8}, kGray);
    for (int mark = 0; mark < number; ++mark) paint({518 - mark * 20, 750, 530 - mark * 20, 790}, kBlack);
}

}  // namespace

void PrintFinishedSet(PrintJob& job) {
    DmPrivate& priv = job.host.settings.priv;
    priv.wDuplex.on = 1;
    priv.wStaple.on = 1;
    priv.wStaple.position = staple::kUpperLeft;
    priv.wPunch.on = 1;
    priv.wPunch.position = punch::kTwoHoles;

    job.StartDoc();
    for (int number = 1; number <= kPages; ++number) {
        job.StartPage();
        DrawSide(job, number);
        job.EndPage();
    }
    job.EndDoc();
}

}  // namespace pcl5c::devhost
