#include "render/raster_operation.h"

#include <array>

#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {
namespace {

// The pen becomes the printer's pattern, and the source has no part.
uint8_t Rop3OfMix(uint32_t mix) {
    constexpr std::array<uint8_t, 17> kRop3ByMix = {0,   0,   5,   10,  15,  80,  85,  90, 95,
                                                    160, 165, 170, 175, 240, 245, 250, 255};
    const uint32_t code = mix & 0xFF;
    return kRop3ByMix[code < kRop3ByMix.size() ? code : kMixCopyPen];
}

void SetOpaqueOperation(CPcl5cPrinter& printer, uint8_t rop3) {
    printer.SetPatternTransparency(kOpaque);
    printer.SetLogicalOperation(rop3);
}

}  // namespace

void CPdlPcl5C::SetRop4(uint32_t rop) { SetOpaqueOperation(*m_pPrinter, Rop3Of(rop)); }

void CPdlPcl5C::SetRop2(uint32_t mix) { SetOpaqueOperation(*m_pPrinter, Rop3OfMix(mix)); }

void CPdlPcl5C::SetRop2GL2(uint32_t mix) {
    m_pPrinter->SendHPGL_TR(0);
    m_pPrinter->SendHPGL_MC(Rop3OfMix(mix));
}

// Where the source is white the operation applies; where it is black the page stays.
void CPdlPcl5C::SetMaskRopOr(uint32_t rop) {
    SetOpaqueOperation(*m_pPrinter, (Rop3Of(rop) & kRop3Source) | (kRop3Destination & ~kRop3Source));
}

// Where the source is black the operation applies; where it is white the page stays.
void CPdlPcl5C::SetMaskRopAnd(uint32_t rop) {
    SetOpaqueOperation(*m_pPrinter, (Rop3Of(rop) & ~kRop3Source) | (kRop3Destination & kRop3Source));
}

}  // namespace pcl5c
