// The two operations through which the host draws every bitmap.
#include "base/numbers.h"
#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"
#include "render/draw_call.h"
#include "render/image_geometry.h"
#include "render/luma.h"
#include "render/raster_operation.h"

namespace pcl5c {
namespace {

constexpr int32_t kImageFailed = 1;

// The host's bracket around a transfer. The source is opaque again afterwards.
class [[nodiscard]] TransferCall {
public:
    template <class Record>
    TransferCall(CPcl5cPrinter& printer, CHostDraw& draw, const Record& record)
        : m_call(draw, record.pClip, record.pTarget), m_printer(printer) {
        if (record.dwBltFlags.transparentSource) printer.SetSourceTransparency(kTransparent);
    }
    // The body runs before m_call is destroyed, so the source turns opaque while the host's
    // bracket is still open. Guarded is there because an exception must not leave a destructor.
    ~TransferCall() {
        Guarded("TransferCall::~TransferCall()", [&] { m_printer.SetSourceTransparency(kOpaque); });
    }

private:
    DrawCall m_call;
    CPcl5cPrinter& m_printer;
};

// An operation that keeps the destination has no effect, and a negative source origin is not
// drawn.
bool DrawsNothing(const BitBltRecord& record) {
    return Rop3Of(record.dwRop) == kRop3Destination || record.xSrc < 0 || record.ySrc < 0;
}

bool DrawsNothing(const StretchBltRecord& record) {
    return record.xSrc < 0 || record.ySrc < 0 || record.cxSrc < 0 || record.cySrc < 0;
}

bool LacksItsBrush(const BitBltRecord& record) { return !record.pBrush && UsesPattern(Rop3Of(record.dwRop)); }

// A transfer without a source is not lacking pixels. Only a source that is present but has no bits
// is.
bool LacksPixels(CHostBitmap* source) {
    if (!source || source->GetBits()) return false;
    DebugPrintf(" *** CreateDIBSection() failed!\n");
    return true;
}

int BitCountOf(CHostBitmap* bitmap) { return BitmapView(bitmap).BitCount(); }

// In a colour job such a transfer draws nothing: a mask has no colour form.
template <class Record>
bool IsMaskPass(const Record& record) {
    // Just bits 8 to 11 of the two operations count: 0x0100 against 0x0200 makes a mask pass,
    // 0x1000 against 0x2000 does not.
    constexpr uint32_t kComparedBits = 0x0F00;
    return record.pMask && ((record.dwRop ^ record.dwRopBack) & kComparedBits) != 0;
}

// A monochrome job draws the mask in the place of the source.
template <class Record>
BlockTransfer MaskTransferOf(const Record& record) {
    // Only the bitmap and the source origin change. The destination, the clip and the source size
    // stay those of the record.
    BlockTransfer transfer = TransferOf(record);
    transfer.bitmap = record.pMask;
    transfer.place.source.x = record.xMask;
    transfer.place.source.y = record.yMask;
    return transfer;
}

// Only an upright image can be cut to the bounds, so a mirrored one gets the clip's rectangles.
ComplexClip* ComplexClipOf(CHostDraw& draw, const BlockTransfer& transfer) {
    const Area& dest = transfer.place.dest;
    if (IsMirrored(dest)) return nullptr;
    return draw.GetComplexClip(dest.x, dest.y, dest.width, dest.height, transfer.clip);
}

// Sources of 16 and 32 bits are converted whole, and get the simple clip.
ComplexClip* MonoComplexClipOf(CHostDraw& draw, const BlockTransfer& transfer) {
    // The host is asked for the clip at every depth. For 16 and 32 bits the answer is dropped,
    // which leads the caller to its conversion path.
    ComplexClip* clip = ComplexClipOf(draw, transfer);
    const int depth = BitCountOf(transfer.bitmap);
    return depth == 16 || depth == 32 ? nullptr : clip;
}

enum class MonoPalette { kBlackWhite = 0, kWhiteBlack = 1, kOther = 2 };

// Entry 0 black and entry 1 white is the order that can be sent as it stands, and a bitmap without
// a palette is taken to have it. The swapped order and all other colours are told apart from it,
// so IsBlackAndWhite sends them to conversion.
MonoPalette CheckMonoPalette(Palette palette) {
    if (palette.empty()) return MonoPalette::kBlackWhite;
    const auto luma = [palette](size_t index) {
        const RgbQuad color = ColorAt(palette, index);
        return Luma(color.red, color.green, color.blue);
    };
    if (luma(0) == 0 && luma(1) == 255) return MonoPalette::kBlackWhite;
    return luma(0) == 255 && luma(1) == 0 ? MonoPalette::kWhiteBlack : MonoPalette::kOther;
}

bool IsBlackAndWhite(CHostBitmap& bitmap) {
    return BitCountOf(&bitmap) == 1 &&
           CheckMonoPalette(PaletteOf(*bitmap.GetHeader(), bitmap.GetPalette())) == MonoPalette::kBlackWhite;
}

bool ConvertsEverySource(CHostPrint& host) {
    const std::optional<JobRecords> records = RecordsOf(host);
    return records && records->job.dwJobOpt2.rawImages && records->model.IsColorModel();
}

}  // namespace

int32_t CPdlPcl5C::ImageFailure(const char* reason) {
    DebugPrintf("CPdlPcl5C: Error - An image is not drawn: %s!\n", reason);
    return kImageFailed;
}

int32_t CPdlPcl5C::EmitBitBlt(uint32_t, BitBltRecord* record) {
    // SetForegroundColor notes a page's colour only while this flag is off, so it is cleared
    // before the brush is realized.
    m_bBlankText = false;
    return Draw(
        "CPdlPcl5C::EmitBitBlt()", record,
        [&] { return IsMonochromeJob() ? EmitBitBltMono(*record) : EmitBitBltColor(*record); }, kImageFailed);
}

int32_t CPdlPcl5C::EmitStretchBlt(uint32_t, StretchBltRecord* record, uint32_t) {
    m_bBlankText = false;
    return Draw(
        "CPdlPcl5C::EmitStretchBlt()", record,
        [&] {
            // An empty destination is a success with nothing to draw, and is sorted out before
            // either job type sees the record.
            if (record->cxDest == 0 || record->cyDest == 0) return 0;
            return IsMonochromeJob() ? EmitStretchBltMono(*record) : EmitStretchBltColor(*record);
        },
        kImageFailed);
}

// The order matters: the brush is realized before its pattern is selected, and both happen inside
// the TransferCall, whose destructor restores the opaque source on each return that follows.
// Without a source the record is a plain fill. With one, a complex clip decides between BitBltClip
// and sending the image whole.
int32_t CPdlPcl5C::EmitBitBltColor(const BitBltRecord& record) {
    if (DrawsNothing(record) || LacksPixels(record.pSource)) return 0;
    m_pPrinter->SetPixelPlacement(kGridIntersection);
    if (LacksItsBrush(record)) return 0;
    const TransferCall call(*m_pPrinter, *m_pHostDraw, record);
    if (IsMaskPass(record)) return 0;

    RealizeBrush(record.pBrush);
    if (!record.pSource) return FillDestination(record);
    SelectCurrentPattern();
    const BlockTransfer transfer = TransferOf(record);
    ComplexClip* clip = ComplexClipOf(*m_pHostDraw, transfer);
    if (!clip) return SendImage(transfer);
    SetRop4(record.dwRop);
    return BitBltClip(record, *clip);
}

// Unlike EmitBitBltColor, a record without a source draws nothing here, not even a fill.
int32_t CPdlPcl5C::EmitStretchBltColor(const StretchBltRecord& record) {
    if (DrawsNothing(record) || !record.pSource || LacksPixels(record.pSource)) return 0;
    m_pPrinter->SetPixelPlacement(kGridIntersection);
    const TransferCall call(*m_pPrinter, *m_pHostDraw, record);
    if (IsMaskPass(record)) return 0;

    RealizeBrush(record.pBrush);
    SelectCurrentPattern();
    const BlockTransfer transfer = TransferOf(record);
    ComplexClip* clip = ComplexClipOf(*m_pHostDraw, transfer);
    DebugPrintf("CPdlPcl5C::EmitStretchBlt() - Src Image biBitCount: %d\n", BitCountOf(record.pSource));
    if (!clip) return SendImage(transfer);
    SetRop4(record.dwRop);
    return StretchBltClip(record, *clip);
}

int32_t CPdlPcl5C::EmitBitBltMono(BitBltRecord& record) {
    const CFuncTrace trace("CPdlPcl5C::EmitBitBltMono()");
    if (DrawsNothing(record)) return 0;
    m_pPrinter->SetPixelPlacement(kGridIntersection);
    if (LacksItsBrush(record)) return 0;
    RealizeBrush(record.pBrush);
    const TransferCall call(*m_pPrinter, *m_pHostDraw, record);
    // A record with a mask but no source is not a fill, as the mask itself is the image then.
    if (!record.pMask && !record.pSource) return FillDestination(record);

    SelectCurrentPattern();
    // The mask goes ahead of the source and of any complex clip.
    if (record.pMask) return SendImageMono(MaskTransferOf(record));
    const BlockTransfer transfer = TransferOf(record);
    if (ComplexClip* clip = MonoComplexClipOf(*m_pHostDraw, transfer)) {
        SetRop4(record.dwRop);
        return BitBltClipMono(record, *clip);
    }
    // A black and white source needs no conversion, unless the job has raw images on a colour
    // model. All others go through BitBltToMono.
    const bool direct = IsBlackAndWhite(*record.pSource) && !ConvertsEverySource(*m_pHostPrint);
    return direct ? SendImageMono(transfer) : BitBltToMono(record);
}

int32_t CPdlPcl5C::EmitStretchBltMono(StretchBltRecord& record) {
    const CFuncTrace trace("CPdlPcl5C::EmitStretchBltMono()");
    if (DrawsNothing(record) || LacksPixels(record.pSource)) return 0;
    m_pPrinter->SetPixelPlacement(kGridIntersection);
    RealizeBrush(record.pBrush);
    SelectCurrentPattern();
    const TransferCall call(*m_pPrinter, *m_pHostDraw, record);
    if (record.pMask) return SendImageMono(MaskTransferOf(record));
    if (!record.pSource) return 0;

    const BlockTransfer transfer = TransferOf(record);
    if (ComplexClip* clip = MonoComplexClipOf(*m_pHostDraw, transfer)) {
        SetRop4(record.dwRop);
        return StretchBltClipMono(record, *clip);
    }
    const bool direct =
        IsBlackAndWhite(*record.pSource) && transfer.place.source.HasSizeOf(transfer.place.dest);
    return direct ? SendImageMono(transfer) : StretchBltToMono(record);
}

int32_t CPdlPcl5C::FillDestination(const BitBltRecord& record) {
    const Area dest = TransferOf(record).place.dest;
    SetRop4(record.dwRop);
    SelectPatternId();
    // The rectangle includes its last column and row, while Right() and Bottom() lie one past
    // them: x = 10 with a width of 5 fills columns 10 to 14.
    FillRectClipped({dest.x, dest.y, ClampToInt32(dest.Right() - 1), ClampToInt32(dest.Bottom() - 1)},
                    record.pClip);
    return 0;
}

// The id goes first because PCL's pattern selection refers to the id last sent. Both calls do
// nothing while no pattern has been made current.
void CPdlPcl5C::SelectCurrentPattern() {
    SelectPatternId();
    SelectPatternType();
}

}  // namespace pcl5c
