#include "devhost/samples/samples.h"

namespace pcl5c::devhost {
namespace {

constexpr Sample kSamples[] = {
    {"blank", "one empty page: the frame of a job and nothing else", PrintBlankPage},
    {"shapes", "brushes, pens, lines, curves and clipped paths", PrintShapes},
};

}  // namespace

std::span<const Sample> Samples() { return kSamples; }

void PrintBlankPage(PrintJob& job) {
    PrintOnePage(job, [](PrintJob&) {});
}

}  // namespace pcl5c::devhost
