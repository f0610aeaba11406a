// Watches how much memory the program holds through operator new, the module's only source of it.
#pragma once

#include <cstddef>

namespace pcl5c::bench {

// One at a time.
class HeapPeak {
public:
    HeapPeak();

    // The most that has been held since construction, beyond what was held then.
    size_t Bytes() const;

private:
    size_t m_start;
};

}  // namespace pcl5c::bench
