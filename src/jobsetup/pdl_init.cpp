#include "jobsetup/pdl_init.h"

#include "host/lent.h"
#include "jobsetup/job_terms.h"
#include "platform/code_page.h"

namespace pcl5c {
namespace {

// A feature is on unless the installer stored a 0 for it.
bool IsSharedFeatureOn(CHostPrint& host, const char* name) {
    uint32_t value = 0;
    return !host.ReadRegistryValue(kHiveLocalMachine, kSharedFilesKey, name, &value, sizeof value) ||
           value != 0;
}

}  // namespace

CPDLInit::CPDLInit() {
    if (m_bNT52OrLater) LoadClusterApi();
    m_bClusterServer = IsClusterServer();
}

bool CPDLInit::IsScrivel(CHostPrint& host) {
    CHostSettings* settings = host.GetSettings();
    if (!settings) return false;
    if (settings->HasScrivelOverride()) return settings->GetScrivelOverride();
    const MdBase* model = settings->GetMdBase();
    return IsSharedFeatureOn(host, "IsScrivel") && !(model && model->dwModelCaps6.noScrivel);
}

bool CPDLInit::IsUnicodeModel(CHostPrint& host) { return IsSharedFeatureOn(host, "IsUnicodeModel"); }

void CPDLInit::SetModelFlags(CHostPrint& host) {
    const MdBase* model = ModelOf(host);
    if (!model) return;
    const int series = m_nModelSeries = model->Series();
    const int number = m_nModelNumber = model->Number();
    const auto isAtLeast = [&](int firstNumber) {
        return (series == 4 && number >= 10) || (series >= 3 && number >= firstNumber);
    };
    if (isAtLeast(51) && number != 53 && number != 60) m_bJapaneseEnvelopes = true;
    if (series == 3 && number == 61) m_bJapaneseEnvelopes = false;
    if (isAtLeast(62)) m_bNewFinisherModel = true;
}

std::u16string CPDLInit::MultiByteToWide(std::string_view text, uint32_t codePage) {
    auto wide = platform::ToWide(codePage, text);
    return wide ? *std::move(wide) : Widen(text);
}

std::string CPDLInit::WideToMultiByte(std::u16string_view text, uint32_t codePage) {
    auto bytes = platform::ToMultiByte(codePage, text);
    return bytes ? *std::move(bytes) : Narrow(text);
}

std::string CPDLInit::DigitValuesToChars(std::string_view values) {
    std::string digits;
    for (const char value : values) {
        const char digit = value >= 0 && value <= 9 ? static_cast<char>('0' + value) : value;
        if (digit < '0' || digit > '9') break;
        digits += digit;
    }
    return digits;
}

}  // namespace pcl5c
