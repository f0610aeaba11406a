// The built-in sample jobs. They reach the module through its slots alone.
#pragma once

#include <span>
#include <string_view>

#include "devhost/print_job.h"

namespace pcl5c::devhost {

struct Sample {
    std::string_view name;
    std::string_view description;
    // Chooses its settings and prints one document.
    void (*print)(PrintJob& job);
};

std::span<const Sample> Samples();

// A document of one page.
template <class DrawPage>
void PrintOnePage(PrintJob& job, DrawPage drawPage) {
    job.StartDoc();
    job.StartPage();
    drawPage(job);
    job.EndPage();
    job.EndDoc();
}

void PrintBlankPage(PrintJob& job);
void PrintFinishedSet(PrintJob& job);
void PrintShapes(PrintJob& job);
void PrintImages(PrintJob& job);
void PrintManualDuplex(PrintJob& job);
void PrintTextPage(PrintJob& job);

}  // namespace pcl5c::devhost
