// Counts the allocations of a test program, and makes chosen ones fail. A program that uses this has its
// operator new replaced.
#pragma once

#include <cstdint>
#include <limits>

namespace pcl5c::test {

class Allocations {
public:
    static constexpr int64_t kAll = std::numeric_limits<int64_t>::max();

    // The first `granted` allocations succeed, and the `refused` ones after them fail.
    explicit Allocations(int64_t granted = kAll, int64_t refused = kAll)
        : m_granted(granted), m_refused(refused) {}

    // Only allocations inside an action are counted, over all the actions of this object.
    template <class Action>
    decltype(auto) During(Action&& action) {
        const Watch watch(this);
        return action();
    }

    int64_t Count() const { return m_count; }

    // For operator new.
    static bool GrantNext();

private:
    struct Watch {
        explicit Watch(Allocations* allocations);
        ~Watch();
        Allocations* const outer;
    };

    int64_t m_granted;
    int64_t m_refused;
    int64_t m_count = 0;
};

template <class Action>
int64_t CountAllocations(Action&& action) {
    Allocations allocations;
    allocations.During(action);
    return allocations.Count();
}

}  // namespace pcl5c::test
