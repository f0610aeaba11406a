// The duplex decision, in the steps that the orientation rules and the binding queries share.
#pragma once

#include "host/lent.h"

namespace pcl5c {

// The feed-edge mode for documents of mixed paper sizes, whose binding edges are given as positions.
inline constexpr unsigned kMixedPaperMode = 4;

// A booklet is always printed on both sides and turned on the short edge.
bool IsDuplexBooklet(const JobRecords& records);

bool IsDuplexOn(const JobRecords& records);

// The duplex mode for the edge that the job is bound on; kSimplex for a binding that names no edge.
int DuplexModeOfBinding(CHostPrint& host, const JobRecords& records);

}  // namespace pcl5c
