// Tells the printer how the pixels that follow are coded.
#include "host/lent.h"
#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"
#include "render/pixel_format.h"

namespace pcl5c {
namespace {

constexpr uint8_t kImageDriverFunction = 4;
constexpr uint8_t kRenderDeviceBest = 3;
constexpr uint8_t kRenderMonochromeDeviceBest = 5;
constexpr uint8_t kCopyActivePalette = 6;

}  // namespace

// For indexed pixels `bits` is the size of an index, and the primaries are the 8-bit values of the
// palette. A 4-bit indexed image sends 4 and {8, 8, 8}; a direct one with 8 bits sends 0 and {8,
// 8, 8}.
void CPdlPcl5C::SendConfigureImageData(ColorSpace space, PixelEncoding encoding, uint8_t bits) {
    const bool indexed = encoding == PixelEncoding::kIndexedByPixel;
    const uint8_t perIndex = indexed ? bits : 0;
    const uint8_t perPrimary = indexed ? 8 : bits;
    m_pPrinter->ConfigureImageData6({static_cast<uint8_t>(space),
                                     static_cast<uint8_t>(encoding),
                                     perIndex,
                                     {perPrimary, perPrimary, perPrimary}});
    m_pPrinter->SendDriverConfig(kImageDriverFunction, 0, 0);
    // A job without private settings is rendered as colour.
    const DmPrivate* priv = PrivateOf(*m_pHostPrint);
    m_pPrinter->SetRenderAlgorithm(priv && priv->PrintsMonochrome() ? kRenderMonochromeDeviceBest
                                                                    : kRenderDeviceBest);
}

// The active palette is copied and the copy selected before colours are assigned, so the
// assignments don't alter the palette that was active. In a space other than RGB the copy is
// selected but keeps its colours.
void CPdlPcl5C::SendImagePalette(ColorSpace space, Palette palette) {
    if (palette.empty()) return;
    m_pPrinter->SetPaletteControl(kCopyActivePalette, m_wPaletteId);
    m_pPrinter->SelectPalette(m_wPaletteId);
    if (space != ColorSpace::kRgb) return;
    int32_t index = 0;
    for (const RgbQuad& color : palette)
        m_pPrinter->AssignColorIndex(index++, color.red, color.green, color.blue);
}

}  // namespace pcl5c
