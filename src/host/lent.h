// Null-safe ways to what the host lends. The host may change its records between calls, and the module
// changes a few fields itself, so nothing fetched here is kept beyond the current operation.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "host/host_print.h"

namespace pcl5c {

// Calls a getter of the settings object; null, 0 or false when the host has no settings.
//     const FormInfo* form = AskSettings(host, &CHostSettings::GetFormInfo);
template <class Result, class... Parameters, class... Arguments>
Result AskSettings(CHostPrint& host, Result (CHostSettings::*getter)(Parameters...), Arguments... arguments) {
    CHostSettings* settings = host.GetSettings();
    return settings ? (settings->*getter)(arguments...) : Result();
}

inline DEVMODEW* DevmodeOf(CHostPrint& host) { return AskSettings(host, &CHostSettings::GetPublicDevmode); }
inline DmPrivate* PrivateOf(CHostPrint& host) { return AskSettings(host, &CHostSettings::GetDmPrivate); }
inline MdBase* ModelOf(CHostPrint& host) { return AskSettings(host, &CHostSettings::GetMdBase); }
inline JobOption* JobOptionOf(CHostPrint& host) { return AskSettings(host, &CHostSettings::GetJobOption); }

// The settings object and the four records that every job needs.
struct JobRecords {
    CHostSettings& settings;
    DEVMODEW& devmode;
    DmPrivate& priv;
    MdBase& model;
    JobOption& job;
};

// All of them, or nothing when one is missing.
inline std::optional<JobRecords> RecordsOf(CHostPrint& host) {
    CHostSettings* settings = host.GetSettings();
    if (!settings) return std::nullopt;
    DEVMODEW* devmode = settings->GetPublicDevmode();
    DmPrivate* priv = settings->GetDmPrivate();
    MdBase* model = settings->GetMdBase();
    JobOption* job = settings->GetJobOption();
    if (!devmode || !priv || !model || !job) return std::nullopt;
    return JobRecords{*settings, *devmode, *priv, *model, *job};
}

// Null for an index outside the list.
template <class Item>
const Item* ListItemAt(CHostSettings& settings, ListKind kind, uint32_t index) {
    if (index >= settings.GetListCount(kind)) return nullptr;
    return static_cast<const Item*>(settings.GetListItem(kind, index));
}

inline int DpiOf(CHostPrint& host) {
    const DEVMODEW* devmode = DevmodeOf(host);
    return devmode ? devmode->Dpi() : kDefaultDpi;
}

inline bool IsAnsiPlatform(CHostSettings& settings) { return settings.GetPlatformKind() == kAnsiPlatform; }

inline uint32_t OrientationSelectorOf(CHostPrint& host) {
    const PageState* page = host.GetPageState();
    return page ? page->dwPageFlags.orientationSelector : 0;
}

// kPortrait or kLandscape, for the page being printed.
inline int PageOrientationOf(CHostPrint& host) {
    return AskSettings(host, &CHostSettings::GetOrientationCode, OrientationSelectorOf(host));
}

inline std::u16string_view DocumentNameOf(CHostPrint& host) { return TextOrEmpty(host.GetDocumentName()); }

// One of the host's texts in the interface language, of at most `capacity` characters.
inline std::u16string LocalizedString(CHostSettings& settings, uint32_t id, uint32_t capacity) {
    std::u16string text(capacity + 1, u'\0');
    settings.GetLocalizedString(id, text.data(), capacity, 0, 0, 0);
    text.resize(BoundedText(text.data(), capacity).size());
    return text;
}

// The bytes of a named value from either store; empty when there is no such value.
using NamedValueGetter = bool (CHostSettings::*)(const char*, void*, uint32_t*);
inline std::vector<uint8_t> ReadNamedValue(CHostSettings& settings, const char* name,
                                           NamedValueGetter getter = &CHostSettings::GetNamedValue) {
    uint32_t size = 0;
    (settings.*getter)(name, nullptr, &size);
    std::vector<uint8_t> bytes(size);
    if (bytes.empty() || !(settings.*getter)(name, bytes.data(), &size)) return {};
    if (size < bytes.size()) bytes.resize(size);
    return bytes;
}

// A job forced to portrait reports its real page size only while this object lives.
class PageSizeQuery {
public:
    explicit PageSizeQuery(CHostPrint& host) : m_host(host) {
        const DmPrivate* priv = PrivateOf(host);
        if (priv && priv->bForcePortrait != 0) m_token = host.BeginPageSizeQuery();
    }
    ~PageSizeQuery() {
        if (m_token) m_host.EndPageSizeQuery(*m_token);
    }
    PageSizeQuery(const PageSizeQuery&) = delete;
    PageSizeQuery& operator=(const PageSizeQuery&) = delete;

private:
    CHostPrint& m_host;
    std::optional<uint32_t> m_token;
};

// In device pixels, for the page being printed.
inline Size PrintableSizeOf(CHostPrint& host) {
    Size size{};
    AskSettings(host, &CHostSettings::GetPrintableSize, &size, OrientationSelectorOf(host), 0U);
    return size;
}

inline void WriteText(CHostPrint& host, std::string_view text) {
    host.Write(text.empty() ? "" : text.data(), static_cast<uint32_t>(text.size()));
}

}  // namespace pcl5c
