// The name under which the printer shows and files the job. Where the job has a code page of its own, the
// model's limits count the name's bytes in that code page, although the name is sent in UTF-8.
#include "diag/debug.h"
#include "jobsetup/name_cut.h"
#include "jobsetup/name_sources.h"
#include "jobsetup/name_stamp.h"
#include "jobsetup/outside_text.h"
#include "jobsetup/pdl_init.h"
#include "platform/code_page.h"
#include "platform/version.h"

namespace pcl5c {
namespace {

using platform::kSystemAnsi;
using platform::kUtf8;

constexpr size_t kMaxName = 255;
constexpr size_t kMaxShownName = 80;
constexpr size_t kMaxMeasuredName = 161;
constexpr size_t kCustomNameCharacters = 15;
constexpr unsigned kCustomBoxStorage = 10;

void LogName(const char* rule, const std::string& name) {
    DebugPrintf("%s - szString: %s\n", rule, name.c_str());
}

void LogLength(const char* what, size_t length) { DebugPrintf("%s: %d\n", what, static_cast<int>(length)); }

std::string Utf8Of(std::u16string_view text) { return CPDLInit::WideToMultiByte(text, kUtf8); }

std::u16string FromUtf8(std::string_view text) { return CPDLInit::MultiByteToWide(text, kUtf8); }

std::string AnsiOf(std::u16string_view text, size_t limit) {
    return std::string(
        CutAtCharacter(CPDLInit::WideToMultiByte(text, kSystemAnsi), limit, platform::AnsiCodePage()));
}

// A long name gives up the room of a stamp.
std::u16string_view WithRoomForStamp(std::u16string_view name) {
    constexpr size_t kWhole = 49;
    constexpr size_t kField = 64;
    constexpr size_t kStampRoom = 15;
    return name.size() <= kWhole ? name : CutWideName(name, std::min(name.size(), kField) - kStampRoom);
}

bool RejectsName(const std::string& name) {
    if (CPDLInit::ValidatePJLString(name)) return false;
    LogName("ValidatePJLString", name);
    return true;
}

bool StripsApplication(const JobRecords& records, std::string_view name) {
    return (records.model.dwModelCaps4.logonUserName || records.priv.wDisableAppName.on) &&
           name.find("Microsoft") != std::string_view::npos;
}

void StripApplication(std::string& name) {
    for (const std::string_view prefix : {"Microsoft Word - ", "Microsoft PowerPoint - "}) {
        if (const size_t at = name.find(prefix); at != std::string::npos) {
            name.erase(0, at + prefix.size());
            return;
        }
    }
}

bool GoesToCustomBox(const JobRecords& records) {
    const StorageWord storage = records.priv.dwStorage;
    return records.model.dwModelCaps4.customBoxNames && storage.on && storage.mode == kCustomBoxStorage;
}

std::string StartOfCustomName(std::string_view name, NameEncoding encoding) {
    const std::u16string wide = FromUtf8(name);
    return std::string(
        CutName(Utf8Of(wide), Utf8Of(CutWideName(wide, kCustomNameCharacters)).size(), encoding));
}

// Takes characters until they fill `limit` bytes of the ANSI code page.
std::string StartByAnsiBytes(const std::string& name, size_t limit) {
    LogName("ModifyJobName before convert", name);
    const std::u16string wide = FromUtf8(name);
    std::u16string_view rest = wide;
    std::string taken;
    for (size_t bytes = 0; !rest.empty() && bytes < limit;) {
        const std::u16string_view character = FirstCharacter(rest);
        rest.remove_prefix(character.size());
        bytes += CPDLInit::WideToMultiByte(character, kSystemAnsi).size();
        const std::string utf8 = Utf8Of(character);
        taken += utf8;
        DebugPrintf("ModifyJobName each char - szChar: %s\n", utf8.c_str());
        DebugPrintf("ModifyJobName szRunningUTF8Word - szChar: %s\n", taken.c_str());
    }
    LogName("ModifyJobName before append", taken);
    return taken;
}

std::string Finished(const std::string& name, NameEncoding encoding) {
    LogName("ModifyJobName after append", name);
    return std::string(CutName(name, kMaxName, encoding));
}

}  // namespace

std::string CPDLInit::ModifyJobNameCommon(CHostPrint& host) {
    if (!m_bJobNameReady || m_szJobName.empty()) {
        const auto records = RecordsOf(host);
        if (!records) return {};
        const bool byCodePage = m_uCodePage != 0 && !records->priv.dwCustomJobName.on;
        m_szJobName = byCodePage ? ModifyJobNameCommonCP(host, *records) : ComposeJobName(host, *records);
        m_bJobNameReady = true;
    }
    // The fixed name and the stamp text come in after the document's name has been tested.
    return SafeName(m_szJobName);
}

std::string CPDLInit::ComposeJobName(CHostPrint& host, const JobRecords& records) {
    const DmPrivate& priv = records.priv;
    const bool custom = priv.dwCustomJobName.on;
    std::string name;
    if (custom) {
        name = CustomJobName(priv);
    } else if (platform::Version().isNt) {
        const std::u16string_view document = WithRoomForStamp(DocumentNameOf(host));
        name = Utf8Of(document);
        if (name.size() > document.size()) m_bJobNameUtf8 = true;
    } else {
        name = NarrowedName(DocumentNameOf(host));
    }
    NameEncoding encoding = {custom || m_bJobNameUtf8 ? kUtf8 : platform::AnsiCodePage(), true};
    name = DoubleBackslashes(name, kMaxName + 1, encoding.codePage);
    if (RejectsName(name)) name.clear();

    if (const std::string_view fixed = FieldText(priv.szJobNameOverride); !fixed.empty()) {
        name = fixed;
        encoding.doubledBackslashes = false;
    } else if (custom && !FieldText(priv.szCustomJobName).empty()) {
        name.resize(CutName(name, kMaxShownName, encoding).size());
    }
    LogName("VELTRA", name);
    if (StripsApplication(records, name)) StripApplication(name);
    LogName("DisableAppName", name);
    if (NumbersJobs(records.model)) name = ModifyJobName(name, encoding, host, true);
    LogName("ModifyJobName", name);
    if (GoesToCustomBox(records)) name = ModifyJobNameInCustomBox(name, encoding, priv);
    LogName("ModifyJobNameInCustomBox", name);

    if (priv.bNoJobNameStamp == 0) {
        const std::string stamp = JobStamp(records);
        const size_t limit = NameLimit(records.model);
        name = custom ? StartOfCustomName(name, encoding) + stamp : Stamped(name, encoding, limit, stamp);
    }
    return Finished(name, encoding);
}

std::string CPDLInit::ModifyJobNameCommonCP(CHostPrint& host, const JobRecords& records) const {
    const DmPrivate& priv = records.priv;
    const NameEncoding ansiEncoding = {platform::AnsiCodePage()};
    const NameEncoding encoding = {kUtf8};
    const bool stamped = priv.bNoJobNameStamp == 0;

    std::u16string_view document = CutWideName(DocumentNameOf(host), kMaxName);
    if (stamped) document = WithRoomForStamp(document);
    std::string ansi = AnsiOf(document, kMaxMeasuredName);
    size_t ansiLength = ansi.size();
    std::string name(CutName(Utf8Of(document), kMaxName, encoding));
    LogLength("nOrigWordLength before DisableAppName", ansiLength);
    LogName("ModifyJobNameCommon after convert", name);
    LogLength("nUTF8WordLength before DisableAppName", name.size());
    if (RejectsName(name)) name = ansi = "";

    if (const std::string_view fixed = FieldText(priv.szJobNameOverride); !fixed.empty()) name = ansi = fixed;
    ansi.resize(CutName(ansi, kMaxShownName, ansiEncoding).size());
    if (const std::u16string wide = FromUtf8(name); wide.size() > kMaxShownName)
        name = Utf8Of(CutWideName(wide, kMaxShownName));
    LogName("VELTRA", name);

    if (StripsApplication(records, name)) {
        StripApplication(name);
        ansi = AnsiOf(FromUtf8(name), kMaxShownName);
        ansiLength = ansi.size();
    }
    LogLength("nUTF8WordLength after DisableAppName", name.size());
    LogLength("nOrigWordLength after DisableAppName", ansiLength);
    LogName("DisableAppName", name);
    if (NumbersJobs(records.model)) name = Utf8Of(CopyString(ModifyJobName(ansi, ansiEncoding, host, true)));
    if (GoesToCustomBox(records)) name = ModifyJobNameInCustomBox(name, encoding, priv);

    if (stamped) {
        const size_t limit = NameLimit(records.model);
        if (ansiLength > limit) name = StartByAnsiBytes(name, limit);
        name += JobStamp(records);
    }
    return Finished(name, encoding);
}

}  // namespace pcl5c
