// What the fuzz targets share: the fuzzer's bytes as values, and a way to fail.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <span>
#include <string_view>

#include "diag/debug.h"
#include "platform/portable/system_model.h"

namespace pcl5c::fuzz {

// Once the bytes run out, every value is zero. Take one value in each statement or braced list: the order
// of a function's arguments differs between compilers, and so would the replay of a kept input.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_rest(data, size) {}

    bool IsEmpty() const { return m_rest.empty(); }

    void Fill(void* memory, size_t size) {
        const size_t taken = std::min(size, m_rest.size());
        auto* bytes = static_cast<uint8_t*>(memory);
        std::fill(std::copy_n(m_rest.begin(), taken, bytes), bytes + size, 0);
        m_rest = m_rest.subspan(taken);
    }

    template <class Value>
    Value Take() {
        Value value;
        Fill(&value, sizeof value);
        return value;
    }

    bool Flag() { return (Take<uint8_t>() & 1) != 0; }

    // From 0 to count - 1.
    uint32_t Below(uint32_t count) { return (count <= 256 ? Take<uint8_t>() : Take<uint32_t>()) % count; }

    template <class Value>
    Value OneOf(std::initializer_list<Value> values) {
        return values.begin()[Below(static_cast<uint32_t>(values.size()))];
    }

private:
    std::span<const uint8_t> m_rest;
};

// Every input starts from the same system.
inline platform::SystemModel& FreshSystem() {
    platform::SystemModel& system = platform::System() = {};
    system.localTime = {2024, 3, 0, 3, 14, 5, 9, 250};
    ForgetDebugSwitch();
    return system;
}

inline void Require(bool condition, std::string_view complaint) {
    if (condition) return;
    std::cerr << "Finding: " << complaint << '\n';
    std::abort();
}

}  // namespace pcl5c::fuzz
