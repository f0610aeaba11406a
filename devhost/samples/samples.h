// The built-in sample jobs. They reach the module through its slots alone.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/table.h"
#include "devhost/print_job.h"

namespace pcl5c::devhost {

struct Sample {
    std::string_view name;
    std::string_view description;
    // Chooses its settings and prints one document.
    void (*print)(PrintJob& job);
};

std::span<const Sample> Samples();

// Every sample prints on each of these, at each of these.
inline constexpr Mapping<std::string_view, Model> kSampleModels[] = {
    {"color", Model::kColor}, {"mono", Model::kMonochrome}, {"finisher", Model::kFinisher}};
inline constexpr Mapping<std::string_view, int16_t> kSampleResolutions[] = {
    {"300", 300}, {"600", 600}, {"1200", 1200}};

// The bytes that the library behind `getClass` writes for a sample.
std::string PrintSample(const Sample& sample, Model model, int16_t dpi, ClassFactory getClass);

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
