#include "pjl/credentials.h"

#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "jobsetup/outside_text.h"
#include "jobsetup/pdl_init.h"
#include "jobsetup/user_values.h"
#include "pjl/credential_cipher.h"
#include "platform/code_page.h"

namespace pcl5c {
namespace {

std::string_view TextOf(std::span<const uint8_t> bytes) {
    return BoundedText(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

bool UserValuesAllowed(CHostSettings& settings) {
    return settings.AllowsUserValues() || settings.AllowsUserValuesAlt();
}

bool RunsInSandboxedBrowser() { return RunsInProgram(u"iexplore.exe") && CPDLInit::IsWindows8OrLater(); }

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

std::string LoginLines(std::string_view id, std::string_view password) {
    return QuotedCodeLine("QLOGINID", CPDLInit::EscapePJLString(id)) + QuotedCodeLine("QLOGINPWD", password);
}

}  // namespace pcl5c
