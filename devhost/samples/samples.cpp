/*
 * Holds the table of sample jobs and runs one of them from start to finish. PrintSample builds a
 * host for the model, sets resolution and document name before the job exists, lets the sample
 * draw, then returns the collected bytes.
 */
#include "devhost/samples/samples.h"

#include "base/text.h"

namespace pcl5c::devhost {
namespace {

constexpr Sample kSamples[] = {
    {"blank", "one empty page: the frame of a job and nothing else", PrintBlankPage},
    {"shapes", "brushes, pens, lines, curves and clipped paths", PrintShapes},
    {"images", "bitmaps of every depth: copied, stretched, mirrored and clipped", PrintImages},
    {"manual-duplex", "the instruction page of manual duplex ahead of a page", PrintManualDuplex},
    {"text", "text in soft fonts, in printer fonts and as rasters", PrintTextPage},
    {"finishing", "four duplex pages, stapled and punched: for the finisher model", PrintFinishedSet},
};

}  // namespace

std::span<const Sample> Samples() { return kSamples; }

std::string PrintSample(const Sample& sample, Model model, int16_t dpi, ClassFactory getClass) {
    // Each run has a host of its own, so settings that one sample changes cannot reach the next.
    Host host(model);
    host.settings.SetResolution(dpi);
    host.documentName = Widen(sample.name);
    PrintJob job(host, getClass);
    sample.print(job);
    return host.TakeOutput();
}

void PrintBlankPage(PrintJob& job) {
    PrintOnePage(job, [](PrintJob&) {});
}

}  // namespace pcl5c::devhost
