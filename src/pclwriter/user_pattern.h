// One user-defined pattern known to the writer. Callers name it by an id of their own; the printer holds it
// under a device id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pcl5c {

// Lower ids are shades and hatches that the printer knows without a download.
inline constexpr uint16_t kFirstUserPatternId = 101;
inline constexpr uint16_t kUnknownPatternId = 65535;
inline constexpr uint8_t kPatternFormatWithResolution = 20;

struct PatternKey {
    bool HasResolution() const { return format >= kPatternFormatWithResolution; }

    uint16_t patternId = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t pixelEncoding = 0;
    uint8_t format = 0;
    uint16_t xResolution = 0;
    uint16_t yResolution = 0;
};

struct PatternBlock {
    uint32_t callerWords[2] = {};
    size_t size = 0;
};

struct CUserPattern {
    std::vector<PatternBlock> blocks;
    std::vector<uint8_t> bytes;  // of all blocks, one after the other
    PatternKey key;
    uint32_t hash = 0;
    uint16_t deviceId = 0;
    uint64_t size = 0;  // counted against the download budget
    uint64_t useStamp = 0;
    std::vector<uint8_t> extraData;
};

}  // namespace pcl5c
