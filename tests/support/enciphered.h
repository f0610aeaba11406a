// A secret as the host's settings pages store it.
#pragma once

#include <string>
#include <vector>

#include "pjl/credential_cipher.h"

namespace pcl5c::test {

inline std::string Enciphered(std::string_view text, size_t size) {
    std::vector<uint8_t> stored(size);
    CCredentialCipher().Encipher(stored, text);
    return {stored.begin(), stored.end()};
}

}  // namespace pcl5c::test
