/*
 * Routes the program's plain new and delete operators through malloc and free, and asks GrantNext
 * before handing out memory. During puts a Watch in place for the length of an action; without
 * one, requests are granted uncounted.
 */
#include "support/allocations.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace pcl5c::test {
namespace {

thread_local Allocations* watched = nullptr;

}  // namespace

// Keeps the previous watcher, so nested actions return to the outer one when they end.
Allocations::Watch::Watch(Allocations* allocations) : outer(std::exchange(watched, allocations)) {}

Allocations::Watch::~Watch() { watched = outer; }

bool Allocations::GrantNext() {
    if (!watched) return true;
    // Refused requests count too. With 2 granted and 1 refused, the third request gives 0 and
    // fails, and the fourth gives 1 and succeeds.
    const int64_t beyond = watched->m_count++ - watched->m_granted;
    return beyond < 0 || beyond >= watched->m_refused;
}

}  // namespace pcl5c::test

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return pcl5c::test::Allocations::GrantNext() ? std::malloc(size) : nullptr;
}
void* operator new(size_t size) {
    if (void* block = operator new(size, std::nothrow)) return block;
    throw std::bad_alloc();
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }
