#include "pjl/credential_cipher.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "pjl/access_settings.h"

namespace pcl5c {

const std::array<uint8_t, 32> CCredentialCipher::kMask = {PCL5C_CIPHER_MASK};

void CCredentialCipher::SetKey(std::string_view key) {
    std::iota(m_state.begin(), m_state.end(), uint8_t{0});
    uint8_t j = 0;
    for (size_t k = 0; k < m_state.size(); ++k) {
        j += m_state[k] + static_cast<uint8_t>(key[k % key.size()]);
        std::swap(m_state[k], m_state[j]);
    }
    m_i = m_j = 0;
}

void CCredentialCipher::Crypt(std::span<uint8_t> bytes) {
    for (uint8_t& byte : bytes) {
        m_j += m_state[++m_i];
        std::swap(m_state[m_i], m_state[m_j]);
        byte ^= m_state[static_cast<uint8_t>(m_state[m_i] + m_state[m_j])];
    }
}

bool CCredentialCipher::HasData(std::span<const uint8_t> stored) {
    return std::ranges::any_of(stored, [](uint8_t byte) { return byte != 0; });
}

int32_t CCredentialCipher::Decipher(std::span<uint8_t> out, std::span<const uint8_t> stored) {
    if (stored.empty() || out.size() != stored.size()) return kFailed;
    std::ranges::copy(stored, out.begin());
    Transform(out);
    const auto end = std::ranges::find(out, 0);
    if (end != out.end()) return static_cast<int32_t>(end - out.begin());
    std::ranges::fill(out, 0);
    return kFailed;
}

void CCredentialCipher::Transform(std::span<uint8_t> bytes) {
    SetKey(CipherKey().data());
    Crypt(bytes);
    for (size_t place = 0; place < bytes.size(); ++place) bytes[place] ^= kMask[place % kMask.size()];
}

}  // namespace pcl5c
