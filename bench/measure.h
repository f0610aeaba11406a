// What the benchmarks share: a host without a spooler, and the loop that times whole jobs.
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/heap.h"
#include "devhost/print_job.h"
#include "module/exports.h"

namespace pcl5c::bench {

// Counts the module's bytes and drops them unread: what a spooler does with them is not the module's cost.
class SinkHost final : public devhost::Host {
public:
    using Host::Host;

    size_t written = 0;
    std::vector<uint8_t> spool;  // if not empty, the bytes are copied here as far as they fit

    void Write(const void* bytes, uint32_t length) override {
        if (written + length < spool.size()) std::memcpy(&spool[written], bytes, length);
        written += length;
    }
};

// Times one document for each iteration, from the creation of a module object to its destruction.
// `leastBytes` keeps a job that the module refused from passing as a fast one.
template <class PrintPages>
void MeasureJobs(benchmark::State& state, SinkHost& host, size_t leastBytes, PrintPages printPages) {
    size_t peakBytes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const HeapPeak heap;
        host.written = 0;
        const devhost::PrintJob job(host, GetClass);
        job.StartDoc();
        printPages(job);
        job.EndDoc();
        peakBytes = heap.Bytes();  // of the last job, as the first also fills the host's glyph cache
    }
    if (host.written < leastBytes) return state.SkipWithError("the module wrote too little");
    state.counters["output_bytes"] = static_cast<double>(host.written);
    state.counters["peak_heap_bytes"] = static_cast<double>(peakBytes);
}

// Pseudo-random numbers, the same in every run.
class Dice {
public:
    int32_t Below(int32_t limit) {
        m_state = m_state * 1664525 + 1013904223;
        return static_cast<int32_t>(uint64_t{m_state} * static_cast<uint32_t>(limit) >> 32);
    }

private:
    uint32_t m_state = 1;
};

}  // namespace pcl5c::bench
