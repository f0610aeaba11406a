// Drives one module object through its slots, as a driver core does.
#pragma once

#include <memory>
#include <stdexcept>

#include "devhost/host.h"
#include "host/api_pdl.h"

namespace pcl5c::devhost {

// The library's GetClass: linked in, or looked up in the loaded DLL.
using ClassFactory = void* (*)(const char* className, int32_t interfaceVersion);

struct DestroyThroughSlot {
    template <class Interface>
    void operator()(Interface* object) const {
        object->Destroy(kFreeMemory);
    }
};
template <class Interface>
using ModulePtr = std::unique_ptr<Interface, DestroyThroughSlot>;

template <class Interface>
ModulePtr<Interface> CreateObject(ClassFactory getClass, const char* className) {
    constexpr int32_t kHostVersion = 14;
    ModulePtr<Interface> object(static_cast<Interface*>(getClass(className, kHostVersion)));
    if (!object) throw std::runtime_error("the library created no object");
    return object;
}

class PrintJob {
public:
    PrintJob(Host& owner, ClassFactory getClass)
        : host(owner), module(CreateObject<CApiPDL>(getClass, "CPdlPcl5C")) {
        module->SetHostInterface(&host);
    }

    void StartDoc() const { module->EmitStartDoc(0); }
    void StartPage() const { module->EmitStartPage(0, 0, 0); }
    void EndPage() const { module->EmitEndPage(1, 1); }
    void EndDoc() const { module->EmitEndDoc(0); }

    // A length in points as device pixels, so that a page looks the same at every resolution.
    int32_t Pixels(int32_t points) const { return points * host.settings.devmode.Dpi() / 72; }

    Host& host;
    const ModulePtr<CApiPDL> module;
};

}  // namespace pcl5c::devhost
