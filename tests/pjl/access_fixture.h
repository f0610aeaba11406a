// For the senders that read what the host's settings pages stored for the user.
#pragma once

#include <gmock/gmock.h>

#include "support/enciphered.h"
#include "support/host_test.h"

namespace pcl5c::test {

class AccessTest : public SenderTest {
protected:
    static constexpr char16_t kUserRoot[] = u"SOFTWARE\\Talvora Brenn";
    static constexpr char16_t kPrinterKey[] = u"SOFTWARE\\Talvora Brenn\\Demo Printer";

    AccessTest() { StorePrinterName(); }

    void StorePrinterName() { system.currentUser.SetString(kUserRoot, u"PrinterName", u"Demo Printer"); }
    bool HasPrinterName() { return system.currentUser.HasValue(kUserRoot, u"PrinterName"); }

    void Store(std::string_view name, std::string_view bytes) {
        system.currentUser.SetBytes(kPrinterKey, Widen(name), bytes);
    }
    bool IsStored(std::string_view name) { return system.currentUser.HasValue(kPrinterKey, Widen(name)); }

    // Shows in the output which codes went through the host's transform.
    void MarkTransformedCodes() {
        settings.transformCode = [](const std::string& code) { return "<" + code + ">"; };
    }

    void RunInBrowser() { system.processPath = u"C:\\Browser\\IExplore.EXE"; }
};

}  // namespace pcl5c::test
