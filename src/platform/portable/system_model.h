// The small working model of the system behind the portable back end. Tests set its fields and read
// what the module left there; the module itself never includes this header.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/font_list.h"
#include "platform/identity.h"
#include "platform/library.h"
#include "platform/network.h"
#include "platform/portable/dialog_model.h"
#include "platform/registry.h"
#include "platform/version.h"

namespace pcl5c::platform {

// Key and value names compare without regard to case, as on Windows.
class RegistryModel {
public:
    struct Value {
        std::string bytes;
        bool isString = false;
    };
    using Key = std::map<std::u16string, Value>;

    void SetBytes(std::u16string_view path, std::u16string_view name, std::string_view bytes);
    void SetDword(std::u16string_view path, std::u16string_view name, uint32_t number);
    void SetString(std::u16string_view path, std::u16string_view name, std::u16string_view text);
    bool HasValue(std::u16string_view path, std::u16string_view name);

    Key* FindKey(std::u16string_view path);
    // Creates the keys above it too.
    Key& CreateKey(std::u16string_view path);

private:
    std::map<std::u16string, Key> m_keys;
};

struct LibraryModel {
    template <class Function>
    void Export(const std::string& name, Function* function) {
        entryPoints[name] = reinterpret_cast<Library::EntryPoint>(function);
    }

    std::map<std::string, Library::EntryPoint> entryPoints;
    int loadCount = 0;  // handles that are open now
};

struct CanvasLine {
    CanvasText text;
    CanvasFont font;
    CanvasBox box;
    TextPlacement placement;
};

struct SystemModel {
    SystemModel();

    RegistryModel localMachine;
    RegistryModel currentUser;
    RegistryModel serviceAccount;
    // In a service process Hive::kCurrentUser is the service account's, and the user's values are reached
    // only through RegistryKey::OpenInOwnHive.
    bool isServiceProcess = false;

    std::optional<SystemTime> localTime;  // none: the real clock
    int minutesEastOfUtc = 0;
    SystemVersion version = {10, 0, true};
    uint32_t ansiCodePage = 1252;
    uint32_t oemCodePage = 437;

    std::optional<std::string> systemDirectory;  // a real directory, or none
    std::u16string processPath = u"C:\\Apps\\demo.exe";
    std::u16string modulePath = u"C:\\Drivers\\ZV5C60_x86.dll";
    std::optional<std::u16string> userName = u"user";
    std::map<NameFormat, QualifiedName> qualifiedNames;  // a missing format is not mapped

    std::map<std::string, LibraryModel> systemLibraries;  // by name; holds the IP Helper at first
    std::map<std::string, LibraryModel> libraries;        // by path
    std::vector<Ipv4Address> addressTable = {{127, 0, 0, 1}, {192, 0, 2, 10}};
    std::optional<std::vector<Adapter>> adapters;

    std::vector<CanvasLine> canvasLines;  // the text on the last canvas

    DialogModel dialogs;

    // As often as the system lists each; none: the enumeration fails.
    std::optional<std::vector<InstalledFont>> installedFonts;

    std::string debuggerText;                                     // wide text arrives narrowed
    std::vector<std::pair<std::string, std::string>> errorBoxes;  // caption and text
};

SystemModel& System();

}  // namespace pcl5c::platform
