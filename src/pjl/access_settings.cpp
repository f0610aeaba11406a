#include "pjl/access_settings.h"

#include <algorithm>
#include <string_view>

#include "diag/debug.h"
#include "platform/registry.h"

namespace pcl5c {
namespace {

constexpr SettingText kDefaultCipherKey = {"QuillMoss5Tarn"};
constexpr SettingText kDefaultAccessCode = {"7351"};

bool IsKey(std::string_view text) { return !text.empty(); }

bool IsFourDigits(std::string_view text) {
    return text.size() == 4 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

SettingText ReadSetting(const char* name, bool (*isUsable)(std::string_view), const SettingText& byDefault) {
    const auto key = platform::RegistryKey::Open(platform::Hive::kLocalMachine, platform::kDriverKey,
                                                 platform::Access::kQueryValue);
    uint32_t size = 0;
    if (!key.Query(name, nullptr, size)) return byDefault;

    SettingText text = {};
    size = text.size();
    if (key.Query(name, text.data(), size) && text.back() == '\0' && isUsable(text.data())) return text;
    DebugPrintf("CPDLInit: Warning - The setting %s is not valid, so its default is used!\n", name);
    return byDefault;
}

}  // namespace

SettingText CipherKey() { return ReadSetting("CipherKey", IsKey, kDefaultCipherKey); }

std::string DefaultAccessCode() {
    return ReadSetting("DefaultAccessCode", IsFourDigits, kDefaultAccessCode).data();
}

}  // namespace pcl5c
