#include "base/format.h"
#include "base/text.h"
#include "module/exports.h"
#include "module/pdl_pcl5c.h"
#include "platform/messages.h"
#include "ui/black_text_dialog.h"
#include "ui/control_set.h"

namespace pcl5c {
namespace {

void* g_instance = nullptr;

// The host gets the pointer to the interface, wherever that lies in the object.
template <class Interface, class Object>
void* Create() {
    return static_cast<Interface*>(new Object);
}

struct ClassEntry {
    std::string_view name;
    void* (*create)();
};

constexpr ClassEntry kClasses[] = {
    {kModuleClassName, Create<CApiPDL, CPdlPcl5C>},
    {kControlSetClassName, Create<CApiCtrlSetCollection, CPdl5CControlSet>},
    {"PDLDLG", Create<CApiPDLDlg, PCL5CDLG>},
};

float AsDottedVersion(int32_t version) { return static_cast<float>(static_cast<uint32_t>(version)) / 100.0F; }

void ReportVersionMismatch(int32_t hostVersion) {
    const std::string text = Format("Driver Version:\t%.2f\nModule Version:\t%.2f",
                                    AsDottedVersion(hostVersion), AsDottedVersion(kInterfaceVersion));
    platform::ShowErrorBox(text.c_str(), "Driver version mismatch!");
}

}  // namespace

void* ModuleInstance() { return g_instance; }

int32_t PLATFORM_CALL DllMain(void* instance, uint32_t reason, void*) {
    constexpr uint32_t kProcessAttach = 1;
    if (reason == kProcessAttach) g_instance = instance;
    return 1;
}

void* GetClass(const char* className, int32_t interfaceVersion) try {
    if (interfaceVersion != kInterfaceVersion) {
        ReportVersionMismatch(interfaceVersion);
        return nullptr;
    }
    for (const ClassEntry& entry : kClasses) {
        if (EqualsIgnoringCase(TextOrEmpty(className), entry.name)) return entry.create();
    }
    return nullptr;
} catch (...) {
    platform::WriteToDebugger("Pdl5c.dll Caught any exception!");
    return nullptr;
}

}  // namespace pcl5c
