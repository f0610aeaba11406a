/*
 * Replaces the global operator new and delete so that every block is counted at its usable size,
 * which malloc may round up. Release asks for the same size again, so the sum held balances.
 */
#include "bench/heap.h"

#include <malloc.h>

#include <algorithm>
#include <new>

namespace {

size_t g_held = 0;
size_t g_peak = 0;

}  // namespace

// The library's array and nothrow forms call these.
void* operator new(size_t size) {
    void* block = malloc(size);
    if (!block) throw std::bad_alloc();
    g_held += malloc_usable_size(block);
    g_peak = std::max(g_peak, g_held);
    return block;
}

void operator delete(void* block) noexcept {
    g_held -= malloc_usable_size(block);
    free(block);
}

void operator delete(void* block, size_t) noexcept { operator delete(block); }

namespace pcl5c::bench {

// Lowers the shared peak to the present level, so that earlier, higher peaks do not count. A
// second object would do this to the first.
HeapPeak::HeapPeak() : m_start(g_held) { g_peak = g_held; }

size_t HeapPeak::Bytes() const { return g_peak - m_start; }

}  // namespace pcl5c::bench
