// How stored values are made. The host's settings pages do that; no job does.
#include <algorithm>

#include "pjl/credential_cipher.h"

namespace pcl5c {

int32_t CCredentialCipher::Encipher(std::span<uint8_t> out, std::string_view text) {
    if (out.empty() || text.size() > out.size()) return kFailed;
    std::fill(std::ranges::copy(text, out.begin()).out, out.end(), 0);
    Transform(out);
    return static_cast<int32_t>(out.size());
}

}  // namespace pcl5c
