// A virtual mailbox is a named entry of the printer whose print-outs go to a list of output bins. The user
// picks entries; the printer wants the bins.
#include <charconv>

#include "jobsetup/pdl_init.h"

namespace pcl5c {
namespace {

constexpr int32_t kOpenRangeEnd = 255;

// No digits count as 0, and a number too large to hold as the largest one.
int32_t BinNumber(std::string_view digits) {
    int32_t number = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return result.ec == std::errc::result_out_of_range ? INT32_MAX : number;
}

std::vector<std::string_view> SplitAtCommas(std::string_view list) {
    std::vector<std::string_view> items;
    for (size_t comma; (comma = list.find(',')) != std::string_view::npos; list.remove_prefix(comma + 1))
        items.push_back(list.substr(0, comma));
    items.push_back(list);
    return items;
}

}  // namespace

std::vector<int> CPDLInit::SelectedMailboxBins(CHostPrint& host) {
    LoadVirtualMailboxData(host);
    m_dwMailboxBits.reset();
    const DmPrivate* priv = PrivateOf(host);
    for (int entry = 0; priv && entry < m_nVmbCount; ++entry) {
        if (IsMailboxBitSet(entry, *priv)) ParseMailboxList(FieldText(m_pVmbRecords[entry].szBins));
    }

    std::vector<int> bins;
    for (size_t bit = 0; bit < m_dwMailboxBits.size(); ++bit) {
        if (m_dwMailboxBits[bit]) bins.push_back(static_cast<int>(bit) + 1);
    }
    return bins;
}

bool CPDLInit::LoadVirtualMailboxData(CHostPrint& host) {
    CHostSettings* settings = host.GetSettings();
    try {
        m_pVmbRecords = settings ? LoadMailboxRecords(*settings) : std::vector<VmbRecord>();
    } catch (const std::bad_alloc&) {
        m_pVmbRecords.clear();  // the job still prints, without mailbox bins
    }
    m_nVmbCount = static_cast<int>(m_pVmbRecords.size());
    return m_nVmbCount != 0;
}

bool CPDLInit::IsMailboxBitSet(int entry, const DmPrivate& priv) {
    if (entry < 0 || entry >= static_cast<int>(kSelectableMailboxes)) return false;
    return (priv.dwMailboxMask[entry / 32] >> (entry % 32) & 1) != 0;
}

void CPDLInit::ParseMailboxList(std::string_view list) {
    std::vector<std::string_view> items = SplitAtCommas(list);
    if (items.size() == 1) items.front() = Trim(list);

    decltype(m_dwMailboxBits) bins;
    for (const std::string_view item : items) {
        const std::optional<MailboxRange> range = ParseRange(item);
        if (!range) return;
        if (range->from == 0) continue;
        const int32_t last = std::min(range->to, static_cast<int32_t>(bins.size()));
        for (int32_t bin = range->from; bin <= last; ++bin) bins.set(bin - 1);
    }
    m_dwMailboxBits |= bins;
}

std::optional<MailboxRange> CPDLInit::ParseRange(std::string_view item) {
    if (item.starts_with('-') || std::ranges::count(item, '-') > 1) return std::nullopt;
    const size_t dash = item.find('-');
    const std::string_view first = Trim(item.substr(0, dash));
    if (!IsAllDigits(first)) return std::nullopt;
    if (dash == std::string_view::npos) return MailboxRange{BinNumber(first), BinNumber(first)};

    const std::string_view last = Trim(item.substr(dash + 1));
    if (!IsAllDigits(last)) return std::nullopt;
    return MailboxRange{BinNumber(first), last.empty() ? kOpenRangeEnd : BinNumber(last)};
}

bool CPDLInit::IsAllDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string_view CPDLInit::TrimLeft(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view CPDLInit::TrimRight(std::string_view text) { return text.substr(0, text.find(' ')); }

std::string_view CPDLInit::Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }

}  // namespace pcl5c
