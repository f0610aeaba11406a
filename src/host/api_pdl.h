// The interface through which the host prints a job. The host calls one object from one thread at a time:
// SetHostInterface once, then documents of pages of drawing calls. The Emit operations answer 0. A block
// transfer that failed answers 1, and so does EmitStartPage in a document whose header could not be written.
#pragma once

#include <cstdint>

#include "host/abi.h"
#include "host/drawing_records.h"
#include "host/extensions.h"

namespace pcl5c {

// Bits of the page flags of EmitStartPage.
inline constexpr uint32_t kPageNeverBlank = 1U << 2;
inline constexpr uint32_t kPageSecondPass = 1U << 8;

class CApiPDL {
public:
    virtual void* Destroy(uint32_t flags) = 0;
    virtual void SetHostInterface(CHostPrint* host) = 0;
    virtual void RefreshDrawingHelper() = 0;
    virtual void SetHostData(uint32_t data) = 0;
    virtual uint32_t GetHostData() = 0;
    virtual int32_t EmitStartDoc(uint32_t) = 0;
    virtual int32_t EmitStartPage(uint32_t, uint32_t pageArgument, uint32_t pageFlags) = 0;
    virtual int32_t EmitEndPage(uint32_t pageDone, uint8_t closeDrawing) = 0;
    virtual int32_t EmitEndDoc(uint32_t) = 0;
    virtual int32_t EmitTextOut(uint32_t, TextOutRecord* record) = 0;
    virtual int32_t EmitStretchBlt(uint32_t, StretchBltRecord* record, uint32_t) = 0;
    virtual int32_t EmitBitBlt(uint32_t, BitBltRecord* record) = 0;
    virtual int32_t EmitPatBlt(uint32_t, PatBltRecord* record) = 0;
    virtual int32_t EmitLineTo(uint32_t, LineToRecord* record) = 0;
    virtual int32_t EmitFillRect(uint32_t, FillRectRecord* record) = 0;
    virtual int32_t EmitFillPath(uint32_t, FillPathRecord* record) = 0;
    virtual int32_t EmitStrokePath(uint32_t, StrokePathRecord* record) = 0;
    virtual int32_t EmitStrokeAndFillPath(uint32_t, StrokeAndFillPathRecord* record) = 0;
    virtual int32_t Emitpassthrough(uint32_t, PassthroughRecord* record) = 0;
    virtual int32_t EmitReserved(uint32_t, uint32_t) = 0;
    virtual int32_t EmitScanLines(uint32_t, ScanLinesRecord* record) = 0;
    virtual bool ForwardToExtension(uint32_t first, ForwardedValues values, float real, uint32_t seventh,
                                    uint32_t eighth) = 0;
    virtual bool ReservedCallA(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                               uint32_t) = 0;
    virtual bool ReservedQueryA() = 0;
    virtual void ReservedNotifyA() = 0;
    virtual bool ReservedQueryB() = 0;
    virtual bool ReservedQueryC() = 0;
    virtual bool ReservedQueryD() = 0;
    virtual void ReservedNotifyB() = 0;
    virtual bool ReservedQueryE() = 0;
    virtual void ReservedNotifyC() = 0;
    virtual void ReservedNotifyD() = 0;
    virtual bool ReservedCallB(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                               uint32_t) = 0;
    virtual bool ReservedQueryF() = 0;
    virtual void ReservedNotifyE() = 0;
    virtual bool IsColorPage() = 0;
    virtual void SetBrightnessContrast(int32_t brightness, int32_t contrast) = 0;

protected:
    ~CApiPDL() = default;
};

}  // namespace pcl5c
