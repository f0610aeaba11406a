// The feed-edge layout: which edge of the sheet is bound, as the sheet lies in the finisher. Staples and
// holes both follow it.
#pragma once

#include "jobsetup/duplex_terms.h"

namespace pcl5c {

// FeedEdgeWord::mode is one of the four binding-edge codes, or kMixedPaperMode.
inline constexpr unsigned kFirstLongEdge = 0;
inline constexpr unsigned kSecondLongEdge = 1;
inline constexpr unsigned kFirstShortEdge = 2;
inline constexpr unsigned kSecondShortEdge = 3;

constexpr bool IsShortEdge(unsigned code) { return code == kFirstShortEdge || code == kSecondShortEdge; }

// The orientation that the job was set up with, whatever the current page has.
inline int SetUpOrientationOf(const JobRecords& records) { return records.settings.GetOrientationCode(0); }

enum class BoundEdge { kFront, kBack, kFirstSide, kSecondSide, kUnknown };

inline BoundEdge BoundEdgeOf(FeedEdgeWord feed, bool portrait) {
    unsigned code = feed.mode;
    if (code == kMixedPaperMode) code = portrait ? feed.portrait : feed.landscape;
    const bool firstIsFront = portrait ? feed.edgeSelector == 1 : feed.edgeSelector != 2;
    switch (code) {
        case kFirstLongEdge: return firstIsFront ? BoundEdge::kFront : BoundEdge::kBack;
        case kSecondLongEdge: return firstIsFront ? BoundEdge::kBack : BoundEdge::kFront;
        case kFirstShortEdge: return BoundEdge::kFirstSide;
        case kSecondShortEdge: return BoundEdge::kSecondSide;
        default: return BoundEdge::kUnknown;
    }
}

}  // namespace pcl5c
