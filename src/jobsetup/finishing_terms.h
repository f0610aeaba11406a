// The finishing terms that the PJL and the SCRIVEL senders share. Each language maps them to its own words.
#pragma once

#include <optional>

#include "jobsetup/job_terms.h"

namespace pcl5c {

// DmPrivate::wStaple.position
namespace staple {
inline constexpr int kSaddle = 1;
inline constexpr int kUpperLeft = 2;
inline constexpr int kTwo = 3;
inline constexpr int kUpperRight = 4;
inline constexpr int kLeftTwo = 5;
inline constexpr int kRightTwo = 6;
inline constexpr int kUpperTwo = 7;
}  // namespace staple

// DmPrivate::wPunch.position. The values above these also name an edge.
namespace punch {
inline constexpr int kTwoHoles = 2;
inline constexpr int kThreeHoles = 3;
inline constexpr int kFourHoles = 4;
}  // namespace punch

// JobOption::wPunchKind: the hole patterns that the punch unit has.
namespace punch_unit {
inline constexpr int kTwoHoles = 1;
inline constexpr int kTwoOrThreeHoles = 2;
inline constexpr int kTwoOrFourHoles = 3;
inline constexpr int kFourHoles = 4;
}  // namespace punch_unit

// A punch unit has a main set of pins and may have a second one.
enum class Punch { kDefault, kMain, kSub, kLeftMain, kRightMain, kUpperMain, kLeftSub, kRightSub, kUpperSub };

// The pins that make the chosen holes; none when the unit cannot make them.
std::optional<Punch> PunchOf(const JobRecords& records);

// The device has room for the whole job, which it needs to put a booklet's pages in order.
bool DeviceMakesBooklet(const JobRecords& records);

// The device can keep this job in order to print several sets of it.
bool DeviceCanPrintSets(const JobRecords& records);

// The sheets of one saddle-stitched set.
int SaddleSheetCountOf(CHostPrint& host);

// The host numbers its output bins and finishers. Most numbers mean nothing here beyond the tables they key.
inline constexpr int kNoOutput = 0;
inline constexpr int kFoldUnit = 0x22;
inline constexpr int kBookletTray = 0x45;
int OutputCodeOf(const JobRecords& records);
// The code of the selected entry of the output bin list, or kNoOutput.
int OutputBinCodeOf(const JobRecords& records);

// A row of a table by output code.
template <class Value>
struct OutputCodes {
    int first;
    int last;
    Value value;
};

template <class Value, size_t N>
constexpr const OutputCodes<Value>* FindOutputCode(const OutputCodes<Value> (&table)[N], int code) {
    for (const auto& row : table) {
        if (row.first <= code && code <= row.last) return &row;
    }
    return nullptr;
}

// Output devices 0x13, 0x17 and 0x2F have two stacks beside their mailboxes.
enum class Stack { kOption, kLower };
// The stack that such a device's job goes to; none for the mailboxes.
std::optional<Stack> StackOfTwoStackDevice(const JobRecords& records, const OutputInfo& output);

// The papers whose corners the older staplers know. Small ones are fed long edge first, so the same corner
// of the page meets the other end of the stapler.
bool IsSmallStaplePaper(int paperCode);
bool IsLargeStaplePaper(int paperCode);
bool TakesTwoStaples(int paperCode);

// Whether a corner staple falls at the stapler's rear end; none for a paper of neither size.
std::optional<bool> StaplesAtRear(int position, int paperCode, bool landscape);

}  // namespace pcl5c
