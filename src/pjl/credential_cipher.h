// The cipher of the access codes and passwords that the host's settings pages store. A text is padded with
// zeros to the size of its value, masked, and enciphered with ARC4.
//
// Every value meets the same key stream, and every user can read the key. The cipher hides a value from a
// casual look and no more.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace pcl5c {

class CCredentialCipher {
public:
    static constexpr int32_t kFailed = -1;
    // The build setting PCL5C_CIPHER_MASK.
    static const std::array<uint8_t, 32> kMask;

    // Plain ARC4. The key must not be empty, and the key stream runs on from one Crypt to the next.
    void SetKey(std::string_view key);
    void Crypt(std::span<uint8_t> bytes);

    // A value of nothing but zeros was never enciphered: it stands for no text.
    static bool HasData(std::span<const uint8_t> stored);

    // Leaves the terminated text in `out`, which is as large as `stored`, and answers its length. A value
    // without an end fails and leaves zeros.
    int32_t Decipher(std::span<uint8_t> out, std::span<const uint8_t> stored);

    // Fills `out` and answers its size. A text that leaves no room for its end cannot be deciphered again.
    int32_t Encipher(std::span<uint8_t> out, std::string_view text);

private:
    // Both layers. Each is its own inverse, and their order does not matter.
    void Transform(std::span<uint8_t> bytes);

    std::array<uint8_t, 256> m_state = {};
    uint8_t m_i = 0;
    uint8_t m_j = 0;
};

}  // namespace pcl5c
