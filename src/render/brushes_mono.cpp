// The patterns of a monochrome job: shading for black, a dither for any other colour, and 1-bit tiles.
#include <algorithm>

#include "host/lent.h"
#include "render/bitmap_scaler.h"
#include "render/brush_pattern.h"
#include "render/luma.h"
#include "render/row_bits.h"

namespace pcl5c {
namespace {

constexpr uint32_t kFullShading = 100;
// A tile with a shorter side is scaled here, and the host only converts it.
constexpr int32_t kSmallestHostScaledSide = 16;

uint8_t LumaOf(uint32_t color) {
    const auto [red, green, blue] = PrimariesOf(color);
    return Luma(red, green, blue);
}

}  // namespace

void CPdlPcl5C::RealizeBrushMono(CHostBrush& brush, bool crossHatch) {
    if (const auto desc = GetBrushPatternMono(brush, crossHatch)) DownloadBrushPatternMono(brush, *desc);
}

void CPdlPcl5C::RealizePenMono(CHostBrush& brush, uint32_t color) {
    DownloadBrushPatternMono(brush, SolidPatternMono(color));
}

BrushPatternDesc CPdlPcl5C::SolidPatternMono(uint32_t color) const {
    const uint8_t luma = LumaOf(color);
    if (luma == 0 && AdjustGrayLevel(0) == 0) return {BrushKind::kShading, kFullShading};
    return {.kind = BrushKind::kUserPattern, .value = uint32_t{kFirstGrayId} + luma, .gray = luma};
}

std::optional<BrushPatternDesc> CPdlPcl5C::GetBrushPatternMono(CHostBrush& brush, bool crossHatch) {
    const BrushInfo* info = brush.GetBrushInfo();
    if (!info) return std::nullopt;
    if (info->style == BrushStyle::kSolid) return SolidPatternMono(info->color);
    return GetTiledPattern(brush, *info, crossHatch);
}

void CPdlPcl5C::DownloadBrushPatternMono(CHostBrush& brush, const BrushPatternDesc& desc) {
    if (desc.kind == BrushKind::kUserPattern) {
        if (desc.gray) {
            SendGrayPattern(desc.value, *desc.gray);
        } else if (const auto tile = TileOf(brush, desc.source)) {
            SendDIBPattern(desc.value, *tile, FitPattern(*tile, PatternEnlargement(brush), 1));
        } else {
            return;
        }
    }
    MakeCurrent(desc);
}

void CPdlPcl5C::SendDIBPattern(uint32_t id, const BrushTile& tile, Size size) {
    BitmapView source = tile.pixels;
    std::optional<WorkBitmap> enlarged;
    if (std::min(source.Width(), source.Height()) < kSmallestHostScaledSide && size != tile.SizeInPixels()) {
        enlarged.emplace(size.cx, size.cy, source.BitCount(), PaddedRowBytes(size.cx, source.BitCount()));
        ScaleBitmap(source, source.Whole(), enlarged->View());
        source = enlarged->View();
    }

    const PaddedColorTable colors(tile.header, tile.colors);
    const auto rowBytes = static_cast<int32_t>(RowBytes(size.cx, 1));
    std::vector<uint8_t> bits(rowBytes * size.cy);
    m_pHostDraw->ConvertPatternToMono(source.Bits().data(), bits.data(), source.Width(), source.Height(),
                                      size.cx, -size.cy, source.Stride(), rowBytes, colors.Get(),
                                      source.BitCount(), tile.header.biCompression);
    ComplementRow(bits, bits);
    DefinePatternMono(id, size, bits);
}

void CPdlPcl5C::DefinePatternMono(uint32_t id, Size size, Bytes bits) {
    DefinePattern(id, {.size = size, .dpi = std::min(DpiOf(*m_pHostPrint), kPatternDpi)}, bits);
}

}  // namespace pcl5c
