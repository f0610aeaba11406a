// A host extension that notes what it is told.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/format.h"
#include "host/extensions.h"

namespace pcl5c::test {

class RecordingExtension final : public CHostExtension {
public:
    RecordingExtension(std::initializer_list<ExtensionKind> kinds) : m_kinds(kinds) {}

    bool IsKind(ExtensionKind kind) override { return m_kinds.contains(kind); }
    bool Invoke(CHostPrint*) override {
        calls.emplace_back("invoke");
        return answer;
    }
    void OnPageEvent(uint8_t, DmPrivate*, PageEvent event, int32_t page) override {
        calls.push_back(Format("event %d page %d", static_cast<int>(event), page));
    }
    void OnPageEventEx(uint8_t variantCode, DmPrivate*, PageEvent event, int32_t page) override {
        calls.push_back(Format("variant %d event %d page %d", variantCode, static_cast<int>(event), page));
    }

    ExtensionEntry Entry() { return {this, {}}; }

    std::vector<std::string> calls;
    bool answer = true;

private:
    std::set<ExtensionKind> m_kinds;
};

}  // namespace pcl5c::test
