// What the two forms of the instruction page share: the host's strings and the sizes of their fonts.
#pragma once

#include <string>

#include "host/lent.h"

namespace pcl5c::instructions {

inline constexpr uint32_t kTitle = 2200;
inline constexpr uint32_t kLongEdgeHeading = 2201;
inline constexpr uint32_t kFirstStep = 2202;
inline constexpr uint32_t kStepCount = 4;
inline constexpr uint32_t kShortEdgeSecondLine = 2207;
inline constexpr uint32_t kSecondLine = 2208;
inline constexpr uint32_t kShortEdgeHeading = 2209;

inline constexpr uint32_t kLongestText = 260;

// In points.
struct FontSizes {
    int title = 30;
    int heading = 45;
    int steps = 24;
    int secondLine = 20;
};

inline bool IsBoundAtShortEdge(const JobRecords& records) {
    return records.priv.wBinding.edge == kBindShortEdge;
}

}  // namespace pcl5c::instructions
