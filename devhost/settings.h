// The stand-in host's settings object. Everything it lends is a public member, for samples and tests to set.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/host_settings.h"

namespace pcl5c::devhost {

// kBare has no capabilities and no lists: every bit that a test does not set is clear.
enum class Model { kBare, kColor, kMonochrome, kFinisher };

class ModuleHelper final : public CHostModuleHelper {
public:
    void FormatModuleName(const char16_t* pattern, char16_t* buffer, uint32_t size) override;
};

// The getters read the public members at each call, so a change made between two calls is seen by
// the second. What the module writes through a lent pointer lands in the same members.
class Settings : public CHostSettings {
public:
    // One portrait A4 copy at 600 dpi.
    explicit Settings(Model profile);

    // Sets both directions alike.
    void SetResolution(int16_t dpi) { devmode.dmPrintQuality = devmode.dmYResolution = dpi; }

    // Also the source of the orientation when no selector has its own, and of the resolution that
    // scales the printable size.
    DEVMODEW devmode = {};
    DmPrivate priv = {};
    MdBase model = {};
    JobOption job = {};
    FormInfo form = {};
    OutputInfo outputInfo = {};
    WatermarkInfo watermark = {};
    LineInfo lineInfo = {};
    OptionTable options = {};
    SysInfo sysInfo = {};
    // The records above that the host pretends not to have.
    std::set<const void*> withheld;

    // The module gets pointers to the elements, so adding to one of these lists while such a
    // pointer is in use can leave it dangling.
    std::vector<PaperItem> papers;
    std::vector<SourceItem> sources;
    std::vector<OutputBinItem> outputBins;
    std::vector<FdfItem> fontFiles;
    // Decides the count, 1 or 0, and its own address serves as the single item.
    bool hasMediaList = false;
    // Not owned: whoever sets it keeps the list alive. Null means that there is none.
    CHostDeviceFontList* deviceFonts = nullptr;

    // Named values as their bytes.
    using ValueStore = std::map<std::string, std::string, std::less<>>;
    // The transparent comparison lets a C string be looked up without building a std::string
    // first. BytesOf makes a value from a number or record.
    ValueStore namedValues;
    // A separate store with its own getter and setter: a name set in one is not found in the
    // other.
    ValueStore namedValuesAlt;
    // Plain text, which GetJobValue cuts to kHostTextSize.
    ValueStore jobValues;
    // Makes the setters of both stores return false and leave the value as it was.
    bool namedValuesReadOnly = false;
    std::string unreadableValue;  // a named value that tells its size, but not its bytes
    // Stored without the ending zero; GetUserText adds it to the bytes and to the size.
    std::map<std::string, std::u16string> userTexts;
    std::map<std::string, std::string> featureSets;                // entry name to module name
    // The same code may stand in several tables with different values, hence the pair as key.
    std::map<std::pair<uint32_t, int32_t>, int32_t> mappedValues;  // by table and code
    // A source that is not listed maps to itself.
    std::map<int16_t, int16_t> remappedSources;
    // A code that is not listed gives 0.
    std::map<uint16_t, uint32_t> variantValues;
    std::map<uint32_t, int16_t> orientations;  // by selector; otherwise the devmode decides
    // An id that is not listed gives empty text.
    std::map<uint32_t, std::u16string> strings;
    std::function<std::string(std::string)> transformCode;  // none: codes pass unchanged

    std::u16string helpFileName = u"ZVWTEN86.HLP";
    std::u16string driverDirectory = u"C:\\Drivers\\";
    std::u16string serverName;
    std::u16string printerName = u"Demo Printer";
    // Unset means the ordinary printer name; an empty string counts as set and is handed out as
    // such.
    std::optional<std::u16string> printerNameAlt;
    int32_t platformKind = 2;
    uint16_t uiLanguage = 0x0409;
    uint32_t codePage = 0;
    // Three states: HasScrivelOverride tells an unset value from a set one, while
    // GetScrivelOverride gives false for both unset and false.
    std::optional<bool> scrivelOverride;
    bool allowsUserValues = true;
    bool allowsUserValuesAlt = false;
    bool hasPaperFeature = false;
    bool usesNamedValueStore = false;
    bool hasFinishingPositions = false;
    bool usesSpreadsheetBoxValues = false;
    bool hasModuleHelper = true;

    // This pointer and those of the next getters go stale when the string behind them is assigned.
    const char16_t* GetHelpFileName() override { return helpFileName.c_str(); }
    const char16_t* GetDriverDirectory() override { return driverDirectory.c_str(); }
    const char16_t* GetServerName() override { return serverName.c_str(); }
    const char16_t* GetPrinterName(uint32_t) override { return printerName.c_str(); }
    const char16_t* GetPrinterNameAlt() override {
        // Both branches are members of the same type, so the choice yields a reference and the
        // pointer outlives the call. With differing types it would be a temporary, already gone on
        // return.
        return (printerNameAlt ? *printerNameAlt : printerName).c_str();
    }
    int32_t GetPlatformKind() override { return platformKind; }
    DEVMODEW* GetPublicDevmode() override { return Lend(devmode); }
    void* GetPrivateRecord(PrivateRecord id, uint32_t) override;
    const char* TransformCode(const char* code) override;
    void* GetListItem(ListKind kind, uint32_t index) override;
    uint32_t GetListCount(ListKind kind) override;
    bool GetNamedValue(const char* name, void* buffer, uint32_t* size) override;
    bool SetNamedValue(const char* name, uint32_t type, const void* data, uint32_t size) override;
    bool AllowsUserValues() override { return allowsUserValues; }
    bool GetFeatureSet(const char* name, FeatureSetRecord* record) override;
    JobOption* GetJobOption() override { return Lend(job); }
    void GetPrintableSize(Size* size, uint32_t orientationSelector, uint32_t) override;
    // Goes by selector 0, so an entry for 0 in orientations turns this size too.
    void GetPageSize(Size* size, uint32_t) override { GetPrintableSize(size, 0, 0); }
    int16_t GetOrientationCode(uint32_t orientationSelector) override;
    DmPrivate* GetDmPrivate() override { return Lend(priv); }
    MdBase* GetMdBase() override { return Lend(model); }
    FormInfo* GetFormInfo() override { return Lend(form); }
    int16_t RemapSource(int16_t source) override;
    OutputInfo* GetOutputInfo() override { return Lend(outputInfo); }
    LineInfo* GetLineInfo() override { return Lend(lineInfo); }
    OptionTable* GetOptionTable() override { return Lend(options); }
    CHostDeviceFontList* GetDeviceFontList() override { return deviceFonts; }
    bool MapValue(uint32_t table, uint32_t, int32_t code, int32_t* value, uint32_t) override;
    uint16_t GetUiLanguage() override { return uiLanguage; }
    const char16_t* GetLocalizedString(uint32_t id, char16_t* buffer, uint32_t size, uint32_t, uint32_t,
                                       uint32_t) override;
    SysInfo* GetSysInfo() override { return Lend(sysInfo); }
    // Leaves the name in the buffer as it is.
    void NormalizePrinterName(char*) override {}
    void WideToAnsi(char* buffer, const char16_t* text, uint32_t size) override;
    void AnsiToWide(char16_t* buffer, const char* text, uint32_t size) override;
    void CopyWide(char16_t* buffer, const char16_t* text) override;
    void BuildValueName(char16_t* buffer, const char* name, uint32_t) override {
        // The name is widened without prefix or limit, so the buffer must have room for all of it.
        AnsiToWide(buffer, name, UINT32_MAX);
    }
    void CopyPrinterName(char* buffer, const char16_t* name) override {
        // Without a limit too: the caller provides for the length.
        WideToAnsi(buffer, name, UINT32_MAX);
    }
    bool SetNamedValueAlt(const char* name, const void* data, uint32_t type, uint32_t size) override;
    bool GetNamedValueAlt(const char* name, void* buffer, uint32_t* size) override;
    uint32_t GetCodePage() override { return codePage; }
    uint32_t MapVariantCode(uint16_t variantCode) override;
    // Tells whether there was such a value; the alternative store is not touched.
    bool DeleteNamedValue(const char* name) override { return namedValues.erase(name) != 0; }
    bool HasScrivelOverride() override { return scrivelOverride.has_value(); }
    bool AllowsUserValuesAlt() override { return allowsUserValuesAlt; }
    bool GetScrivelOverride() override { return scrivelOverride.value_or(false); }
    bool HasPaperFeature() override { return hasPaperFeature; }
    bool UsesNamedValueStore() override { return usesNamedValueStore; }
    bool GetJobValue(const char* name, char* buffer) override;
    CHostModuleHelper* GetModuleHelper() override { return hasModuleHelper ? &m_moduleHelper : nullptr; }
    bool HasFinishingPositions() override { return hasFinishingPositions; }
    bool GetUserText(const char* name, char16_t* buffer, uint32_t* size, uint32_t) override;
    bool UsesSpreadsheetBoxValues() override { return usesSpreadsheetBoxValues; }

private:
    template <class Record>
    Record* Lend(Record& record) {
        // Records are known by address, so withheld must hold pointers to the members of this very
        // object. Lending is tested at each call: withholding a record later does not take back a
        // pointer already given out.
        return withheld.contains(&record) ? nullptr : &record;
    }

    ModuleHelper m_moduleHelper;
    // Backs the pointer that TransformCode returns.
    std::string m_transformedCode;
};

// The bytes of a number or record, as a named value holds them.
template <class Value>
std::string BytesOf(const Value& value) {
    // The explicit length keeps zero bytes, and padding inside a record is copied along. Meant for
    // plain data: a pointer in the record is copied as an address, not as what it points to.
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

}  // namespace pcl5c::devhost
