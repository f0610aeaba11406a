#include "diag/trace.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace pcl5c {
namespace {

std::atomic<int> g_depth = 0;

}  // namespace

CFuncTrace::CFuncTrace(const char* name, const char* format, ...) noexcept : m_name(name) {
    if (!m_active) return;
    char details[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(details, sizeof details, format, arguments);
    va_end(arguments);
    Enter(details);
}

void CFuncTrace::Enter(const char* details) const noexcept {
    const int depth = g_depth++;
    if (m_name) DebugPrintf("Enter%*s -->> %s  %s\n", depth, "", m_name, details);
}

void CFuncTrace::Leave() const noexcept {
    const int depth = g_depth--;
    if (m_name) DebugPrintf("Leave%*s<<-- %s \n", depth, "", m_name);
}

}  // namespace pcl5c
