// The row compressors of the stand-in host. Both keep within (length + 1) / 2 * 3 bytes.
#include <algorithm>

#include "devhost/drawing.h"

namespace pcl5c::devhost {
namespace {

constexpr int32_t kLongestTiffRun = 128;
// The count less one has the three bits above the offset's five, so 8 is the most that fits.
constexpr int32_t kLongestDeltaRun = 8;
constexpr int32_t kLongOffset = 31;  // further offset bytes follow

// Counts the equal bytes from `at`, which must lie inside the row. The result is at least 1 and
// stops at `longest` or the end of the row.
int32_t RunAt(const uint8_t* row, int32_t at, int32_t length, int32_t longest) {
    int32_t run = 1;
    while (run < longest && run < length - at && row[at + run] == row[at]) ++run;
    return run;
}

}  // namespace

int32_t Drawing::CompressTiff(const uint8_t* row, int32_t length, uint8_t* out) {
    uint8_t* place = out;
    for (int32_t at = 0; at < length;) {
        // A run of 2 to 128 becomes the byte 1 - count and the value: 3 gives 0xFE, 128 gives
        // 0x81. A literal has count - 1 in front, 0 to 127, so the two kinds cannot be confused.
        int32_t count = RunAt(row, at, length, kLongestTiffRun);
        if (count > 1) {
            *place++ = static_cast<uint8_t>(1 - count);
            *place++ = row[at];
        } else {
            // Two equal bytes are not worth ending a literal for.
            while (count < kLongestTiffRun && count < length - at && RunAt(row, at + count, length, 3) < 3)
                ++count;
            *place++ = static_cast<uint8_t>(count - 1);
            place = std::copy_n(row + at, count, place);
        }
        at += count;
    }
    return static_cast<int32_t>(place - out);
}

int32_t Drawing::CompressDeltaRow(const uint8_t* row, const uint8_t* seed, int32_t length, uint8_t* out) {
    uint8_t* place = out;
    for (int32_t done = 0;;) {
        const auto at =
            static_cast<int32_t>(std::mismatch(row + done, row + length, seed + done).first - row);
        // Equal bytes at the end need no command, so a row that matches its seed takes 0 bytes.
        if (at == length) return static_cast<int32_t>(place - out);
        int32_t count = 1;
        while (count < kLongestDeltaRun && count < length - at && row[at + count] != seed[at + count])
            ++count;

        const int32_t offset = at - done;
        *place++ = static_cast<uint8_t>((count - 1) << 5 | std::min(offset, kLongOffset));
        // The offset counts from the end of the last replacement. An offset of 31 still needs a
        // following 0, since 31 announces more bytes, and so does 255: 286 is written as 31, 255,
        // 0.
        for (int32_t rest = offset - kLongOffset; rest >= 0; rest -= 255) {
            *place++ = static_cast<uint8_t>(std::min(rest, 255));
        }
        place = std::copy_n(row + at, count, place);
        done = at + count;
    }
}

}  // namespace pcl5c::devhost
