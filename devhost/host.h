// A small stand-in for the driver core: enough of a host to run the module from the demo, the tests, the
// fuzzers and the benchmarks. It is never part of the library.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devhost/bitmap.h"
#include "devhost/drawing.h"
#include "devhost/pen.h"
#include "devhost/settings.h"
#include "host/host_print.h"

namespace pcl5c::devhost {

class Font;

class Host : public CHostPrint {
public:
    explicit Host(Model profile = Model::kBare);
    virtual ~Host() = default;

    // What the module has written since the last time.
    std::string TakeOutput() { return std::exchange(output, {}); }

    Settings settings;
    std::unique_ptr<Drawing> drawing = std::make_unique<Drawing>();
    std::string output;

    std::u16string documentName = u"Sample";
    std::optional<JobTimeInfo> jobTime;
    ScaleInfo scale = {};
    PageState page = {};
    Bitmap surface;
    CHostPageContent* pageContent = nullptr;
    std::vector<ExtensionEntry> extensions;
    std::map<std::pair<std::string, std::string>, std::string> machineRegistry;  // bytes by key and name
    int16_t copiesAnsi = 1;
    std::vector<Font*> fonts;  // by font id; each font enters itself

    int openSizeQueries = 0;
    std::optional<int32_t> colorPageTotal;
    std::optional<int32_t> monoPageTotal;

    void Write(const void* bytes, uint32_t length) override {
        output.append(static_cast<const char*>(bytes), length);
    }
    JobTimeInfo* GetJobTimeInfo() override { return jobTime ? &*jobTime : nullptr; }
    const char16_t* GetDocumentName() override { return documentName.c_str(); }
    ScaleInfo* GetScaleInfo() override { return &scale; }
    int32_t GetPlatformKind() override { return settings.platformKind; }
    PageState* GetPageState() override { return &page; }
    CHostDraw* GetDrawHelper() override { return drawing.get(); }
    CHostSettings* GetSettings() override {
        return settings.withheld.contains(&settings) ? nullptr : &settings;
    }
    ExtensionList* GetExtensionList() override;
    CHostPageContent* GetPageContent() override { return pageContent; }
    CHostBitmap* GetTargetSurface() override;
    CHostBitmap* CreateBitmap(uint32_t) override { return new Bitmap; }
    CHostPen* CreatePen(uint32_t) override { return new Pen(0, 1); }
    bool ReadRegistryValue(uint32_t hive, const char* key, const char* name, void* buffer,
                           uint32_t size) override;
    int16_t GetCopiesAnsi() override { return copiesAnsi; }
    uint32_t BeginPageSizeQuery() override { return static_cast<uint32_t>(++openSizeQueries); }
    void EndPageSizeQuery(uint32_t token) override { openSizeQueries = static_cast<int>(token) - 1; }
    CHostGlyph* GetGlyph(uint32_t fontId, uint16_t code) override;
    void SetColorPageTotal(int32_t pages) override { colorPageTotal = pages; }
    void SetMonoPageTotal(int32_t pages) override { monoPageTotal = pages; }

private:
    ExtensionList m_extensionList = {};
};

}  // namespace pcl5c::devhost
