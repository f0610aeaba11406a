// The stand-in host with each record in a heap block of its own, so that a read past a record is seen, and
// with a page of a few pixels, so that the instruction page costs little.
#pragma once

#include <memory>

#include "devhost/host.h"

namespace pcl5c::fuzz {

// Gives the module fuzzed records through the host's usual getters. Each Lent holds a heap copy of
// one record: the fuzzing code changes it through operator*, while the getters hand out Lend's
// pointer, which is null while the record is withheld. LendingSettings keeps the copies and
// answers from them, and LendingHost lends the settings and the page state in the same way. The
// copies are made once, at construction, from the profile's records.
template <class Record>
class Lent {
public:
    explicit Lent(const Record& initial) : m_record(std::make_unique<Record>(initial)) {}

    Record& operator*() const { return *m_record; }
    Record* Lend() const { return withheld ? nullptr : m_record.get(); }

    bool withheld = false;

private:
    std::unique_ptr<Record> m_record;
};

class LendingSettings final : public devhost::Settings {
public:
    using Settings::Settings;

    // The base class is constructed first, so its records already hold the profile when they are
    // copied here. Later changes belong in the copies, which are what the getters return.
    Lent<DEVMODEW> lentDevmode{devmode};
    Lent<DmPrivate> lentPrivate{priv};
    Lent<MdBase> lentModel{model};
    Lent<JobOption> lentJob{job};
    Lent<FormInfo> lentForm{form};
    Lent<OutputInfo> lentOutput{outputInfo};
    Lent<WatermarkInfo> lentWatermark{watermark};
    Lent<SysInfo> lentSysInfo{sysInfo};
    Size printableSize = {4760, 6800};
    Size pageSize = {17, 22};

    DEVMODEW* GetPublicDevmode() override { return lentDevmode.Lend(); }
    DmPrivate* GetDmPrivate() override { return lentPrivate.Lend(); }
    MdBase* GetMdBase() override { return lentModel.Lend(); }
    JobOption* GetJobOption() override { return lentJob.Lend(); }
    FormInfo* GetFormInfo() override { return lentForm.Lend(); }
    OutputInfo* GetOutputInfo() override { return lentOutput.Lend(); }
    SysInfo* GetSysInfo() override { return lentSysInfo.Lend(); }
    void* GetPrivateRecord(PrivateRecord id, uint32_t) override {
        if (id == PrivateRecord::kWatermark) return lentWatermark.Lend();
        // Any other id gets the private record, whatever the index.
        return lentPrivate.Lend();
    }
    void* GetListItem(ListKind kind, uint32_t index) override {
        // The model must come from the copy here too, or the module would see two differing
        // models.
        return kind == ListKind::kModel ? lentModel.Lend() : Settings::GetListItem(kind, index);
    }
    void GetPrintableSize(Size* size, uint32_t, uint32_t) override { *size = printableSize; }
    void GetPageSize(Size* size, uint32_t) override { *size = pageSize; }
    int16_t GetOrientationCode(uint32_t selector) override {
        // The base class answers from its own record, so the fuzzed orientation is brought over
        // first. This works even while the record is withheld.
        devmode.dmOrientation = (*lentDevmode).dmOrientation;
        return Settings::GetOrientationCode(selector);
    }
};

class LendingHost final : public devhost::Host {
public:
    explicit LendingHost(devhost::Model profile) : lending(profile) {}

    LendingSettings lending;
    bool withholdsSettings = false;
    bool withholdsPageState = false;
    uint16_t surfaceDepth = 1;

    CHostSettings* GetSettings() override { return withholdsSettings ? nullptr : &lending; }
    PageState* GetPageState() override { return withholdsPageState ? nullptr : &page; }
    int32_t GetPlatformKind() override { return lending.platformKind; }
    CHostBitmap* GetTargetSurface() override {
        // The header is filled in anew on each call, so a page size or depth changed since the
        // last call takes effect.
        surface.header.biWidth = lending.pageSize.cx;
        surface.header.biHeight = lending.pageSize.cy;
        surface.header.biBitCount = surfaceDepth;
        surface.header.biClrUsed = static_cast<uint32_t>(surface.palette.size());
        return &surface;
    }
};

}  // namespace pcl5c::fuzz
