#include "pjl/credentials.h"

#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "jobsetup/outside_text.h"
#include "pjl/credential_cipher.h"
#include "platform/code_page.h"

namespace pcl5c {
namespace {

std::string_view TextOf(std::span<const uint8_t> bytes) {
    return BoundedText(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

std::string PlainText(std::span<const uint8_t> stored, size_t limit) {
    return std::string(CutAtCharacter(TextOf(stored), limit, platform::AnsiCodePage()));
}

std::string DecipheredText(std::span<const uint8_t> stored, size_t size) {
    std::vector<uint8_t> value(stored.begin(), stored.end());
    value.resize(size);
    std::vector<uint8_t> text(size);
    if (CCredentialCipher::HasData(value)) CCredentialCipher().Decipher(text, value);
    return std::string(TextOf(text));
}

std::string TransformedCode(CHostSettings& settings, const std::string& code) {
    return std::string(TextOrEmpty(settings.TransformCode(code.c_str())));
}

std::string QuotedCodeLine(std::string_view variable, std::string_view code) {
    return Format("@PJL SET %s=\"%s\"\r\n", variable, SafeCode(code));
}

}  // namespace pcl5c
