// Stands between the host and a module object, so that only allocations inside a slot are counted and
// refused.
#pragma once

#include "devhost/print_job.h"
#include "module/exports.h"
#include "support/allocations.h"

namespace pcl5c::test {

// Passes the slots on, arguments unchanged, to a real CPdlPcl5C object; Destroy is the exception.
// A slot added to CApiPDL needs an override here that goes through Call, or its allocations escape
// the count.
class StarvedModule final : public CApiPDL {
public:
    // A class factory for objects whose slots run under `allocations`.
    static devhost::ClassFactory Under(Allocations& allocations) {
        // The factory below captures nothing, so the counter has to reach the objects through a
        // static. There is one for the whole class: another call to Under redirects objects that
        // already exist, and the counter must live as long as slots are called.
        s_allocations = &allocations;
        // Ignores the class name, so a request for another class also gets a StarvedModule. The
        // cast to CApiPDL* comes before the pointer turns into void*, because the caller can
        // recover just the type that went in. The inner module is created here too, outside Call,
        // so its construction is not counted.
        return [](const char*, int32_t) -> void* { return static_cast<CApiPDL*>(new StarvedModule); };
    }

    // Destroys this wrapper and does not forward the call. The inner object goes with m_module, so
    // its destruction runs outside the count as well.
    void* Destroy(uint32_t flags) override { return DestroyObject(this, flags); }
    void SetHostInterface(CHostPrint* a) override { Call(&CApiPDL::SetHostInterface, a); }
    void RefreshDrawingHelper() override { Call(&CApiPDL::RefreshDrawingHelper); }
    void SetHostData(uint32_t a) override { Call(&CApiPDL::SetHostData, a); }
    uint32_t GetHostData() override { return Call(&CApiPDL::GetHostData); }
    int32_t EmitStartDoc(uint32_t a) override { return Call(&CApiPDL::EmitStartDoc, a); }
    int32_t EmitStartPage(uint32_t a, uint32_t b, uint32_t c) override {
        return Call(&CApiPDL::EmitStartPage, a, b, c);
    }
    int32_t EmitEndPage(uint32_t a, uint8_t b) override { return Call(&CApiPDL::EmitEndPage, a, b); }
    int32_t EmitEndDoc(uint32_t a) override { return Call(&CApiPDL::EmitEndDoc, a); }
    int32_t EmitTextOut(uint32_t a, TextOutRecord* b) override { return Call(&CApiPDL::EmitTextOut, a, b); }
    int32_t EmitStretchBlt(uint32_t a, StretchBltRecord* b, uint32_t c) override {
        return Call(&CApiPDL::EmitStretchBlt, a, b, c);
    }
    int32_t EmitBitBlt(uint32_t a, BitBltRecord* b) override { return Call(&CApiPDL::EmitBitBlt, a, b); }
    int32_t EmitPatBlt(uint32_t a, PatBltRecord* b) override { return Call(&CApiPDL::EmitPatBlt, a, b); }
    int32_t EmitLineTo(uint32_t a, LineToRecord* b) override { return Call(&CApiPDL::EmitLineTo, a, b); }
    int32_t EmitFillRect(uint32_t a, FillRectRecord* b) override {
        return Call(&CApiPDL::EmitFillRect, a, b);
    }
    int32_t EmitFillPath(uint32_t a, FillPathRecord* b) override {
        return Call(&CApiPDL::EmitFillPath, a, b);
    }
    int32_t EmitStrokePath(uint32_t a, StrokePathRecord* b) override {
        return Call(&CApiPDL::EmitStrokePath, a, b);
    }
    int32_t EmitStrokeAndFillPath(uint32_t a, StrokeAndFillPathRecord* b) override {
        return Call(&CApiPDL::EmitStrokeAndFillPath, a, b);
    }
    int32_t Emitpassthrough(uint32_t a, PassthroughRecord* b) override {
        return Call(&CApiPDL::Emitpassthrough, a, b);
    }
    int32_t EmitReserved(uint32_t a, uint32_t b) override { return Call(&CApiPDL::EmitReserved, a, b); }
    int32_t EmitScanLines(uint32_t a, ScanLinesRecord* b) override {
        return Call(&CApiPDL::EmitScanLines, a, b);
    }
    bool ForwardToExtension(uint32_t a, ForwardedValues b, float c, uint32_t d, uint32_t e) override {
        return Call(&CApiPDL::ForwardToExtension, a, b, c, d, e);
    }
    // The reserved slots are forwarded like the others, so the host gets the module's own answers
    // and allocations made there are counted.
    bool ReservedCallA(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e, uint32_t f, uint32_t g,
                       uint32_t h) override {
        return Call(&CApiPDL::ReservedCallA, a, b, c, d, e, f, g, h);
    }
    bool ReservedQueryA() override { return Call(&CApiPDL::ReservedQueryA); }
    void ReservedNotifyA() override { Call(&CApiPDL::ReservedNotifyA); }
    bool ReservedQueryB() override { return Call(&CApiPDL::ReservedQueryB); }
    bool ReservedQueryC() override { return Call(&CApiPDL::ReservedQueryC); }
    bool ReservedQueryD() override { return Call(&CApiPDL::ReservedQueryD); }
    void ReservedNotifyB() override { Call(&CApiPDL::ReservedNotifyB); }
    bool ReservedQueryE() override { return Call(&CApiPDL::ReservedQueryE); }
    void ReservedNotifyC() override { Call(&CApiPDL::ReservedNotifyC); }
    void ReservedNotifyD() override { Call(&CApiPDL::ReservedNotifyD); }
    bool ReservedCallB(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e, uint32_t f, uint32_t g,
                       uint32_t h) override {
        return Call(&CApiPDL::ReservedCallB, a, b, c, d, e, f, g, h);
    }
    bool ReservedQueryF() override { return Call(&CApiPDL::ReservedQueryF); }
    void ReservedNotifyE() override { Call(&CApiPDL::ReservedNotifyE); }
    bool IsColorPage() override { return Call(&CApiPDL::IsColorPage); }
    void SetBrightnessContrast(int32_t a, int32_t b) override { Call(&CApiPDL::SetBrightnessContrast, a, b); }

private:
    // An exception that leaves a slot ends the program, as it would end the host.
    template <class Result, class... Arguments>
    Result Call(Result (CApiPDL::*slot)(Arguments...), Arguments... arguments) noexcept {
        // Arguments is deduced from the slot and from the values alike, so an override must pass
        // exactly the types that the slot declares; a mismatch does not compile. The dereference
        // binds before the member pointer, and the call through it is virtual, so it lands in the
        // real module. Returning the result directly also serves slots that return void.
        return s_allocations->During([&] { return (*m_module.*slot)(arguments...); });
    }

    // Null until Under has run, and Call does not check it, so objects have to come from that
    // factory.
    static inline Allocations* s_allocations = nullptr;
    // Created through the exported GetClass, as a host would do it.
    devhost::ModulePtr<CApiPDL> m_module = devhost::CreateObject<CApiPDL>(GetClass, "CPdlPcl5C");
};

}  // namespace pcl5c::test
