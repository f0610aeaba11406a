// The call trace, and the barrier that keeps exceptions from the host.
#pragma once

#include "diag/debug.h"

namespace pcl5c {

// Writes an "Enter" line now and a "Leave" line at the end of the scope, indented by the nesting depth.
// The name must outlive the object.
class CFuncTrace {
public:
    explicit CFuncTrace(const char* name) noexcept : m_name(name) {
        if (m_active) Enter("");
    }
    // Adds printf-style details to the "Enter" line.
    [[gnu::format(printf, 3, 4)]] CFuncTrace(const char* name, const char* format, ...) noexcept;
    ~CFuncTrace() {
        if (m_active) Leave();
    }
    CFuncTrace(const CFuncTrace&) = delete;
    CFuncTrace& operator=(const CFuncTrace&) = delete;

private:
    void Enter(const char* details) const noexcept;
    void Leave() const noexcept;

    const char* m_name;
    bool m_active = IsDebugEnabled();
};

// Runs the body of a slot or an export. The host is built by another compiler and cannot unwind an
// exception of ours, so one becomes the failure result and a debug line.
template <class Result, class Body>
Result Guarded(const char* name, Result failure, Body body) noexcept {
    try {
        return body();
    } catch (...) {
        DebugPrintf("%s: Error - Stopped by an exception!\n", name);
        return failure;
    }
}

template <class Body>
void Guarded(const char* name, Body body) noexcept {
    Guarded(name, false, [&] {
        body();
        return true;
    });
}

}  // namespace pcl5c
