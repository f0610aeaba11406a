// The rasters of colour images: whole images in adaptive blocks, and single rows.
#include "base/numbers.h"
#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"
#include "render/color_image.h"

namespace pcl5c {
namespace {

enum class DestSize { kSourceSize, kRounded, kExact };

// Strips of a scaled image meet on whole pixels and get their exact widths, or gaps would show.
Raster StartStrip(CPcl5cPrinter& printer, const Placement& place, Columns strip, DestSize size, int dpi) {
    const auto& [source, dest] = place;
    const auto edge = [&](int64_t column) { return column * place.dest.width / place.source.width; };
    const int64_t left = edge(strip.first);
    const int64_t width = std::max<int64_t>(edge(strip.first + strip.count) - left, 1);
    const Area area = {ClampToInt32(dest.x + left), dest.y, strip.count, source.height};

    if (size == DestSize::kSourceSize) return {printer, area};
    if (size == DestSize::kRounded && strip.count == source.width) {
        return {printer, area, Size{Decipoints(width, dpi), Decipoints(dest.height, dpi)}};
    }
    return {printer, area, ExactDecipoints(width, dpi), ExactDecipoints(dest.height, dpi)};
}

}  // namespace

void CPdlPcl5C::SendColorRaster(const ColorImage& image, Scaling scaling, int filterLevel) {
    const Area& source = image.place.source;
    const int rowBits = image.format.RowBits();
    const DestSize size = scaling == Scaling::kByPrinter ? DestSize::kRounded : DestSize::kSourceSize;
    ForEachStrip(source.width, rowBits, [&](Columns strip) {
        ColorRowState state = {image,
                               strip,
                               {*m_pPrinter, *m_pHostDraw, RasterRows::Coding::kAdaptiveBlocks,
                                RowBytes(strip.count, rowBits), source.height},
                               {filterLevel, image.format, image.pixels, source, strip}};
        const Raster raster = StartStrip(*m_pPrinter, image.place, strip, size, DpiOf(*m_pHostPrint));
        for (int32_t y = 0; y < source.height; ++y) SendRowColor(state, y);
    });
}

void CPdlPcl5C::SendRowColor(ColorRowState& state, int32_t y) {
    const ColorImage& image = state.image;
    const WritableBytes row = state.rows.Row();
    if (const Bytes filtered = state.filter.FilterRowsBySetting(y); !filtered.empty()) {
        std::copy(filtered.begin(), filtered.end(), row.begin());
        NoteColorOf(row);
    } else {
        ConvertRow(image.format, image.pixels.Row(image.place.source.y + y),
                   image.place.source.x + state.strip.first, state.strip.count, row);
    }
    state.rows.Send();
}

void CPdlPcl5C::SendScanSegment(const ColorImage& segment) { SendSegment(segment, false); }

void CPdlPcl5C::SendSrcScanSegment(const ColorImage& segment) { SendSegment(segment, true); }

void CPdlPcl5C::SendSegment(const ColorImage& segment, bool exactSize) {
    const DestSize size = exactSize ? DestSize::kExact : DestSize::kRounded;
    ForEachStrip(segment.place.source.width, segment.format.RowBits(), [&](Columns strip) {
        const Raster raster = StartStrip(*m_pPrinter, segment.place, strip, size, DpiOf(*m_pHostPrint));
        SendScanRow(segment, strip);
    });
}

void CPdlPcl5C::SendScanRow(const ColorImage& segment, Columns strip) {
    const Area& source = segment.place.source;
    const int depth = segment.pixels.BitCount();
    const int32_t first = source.x + strip.first;
    const auto cutSize = static_cast<size_t>(RowBytes(strip.count, depth));
    m_ScanRow.resize(cutSize + static_cast<size_t>(RowBytes(strip.count, segment.format.RowBits())));
    const WritableBytes cut = WritableBytes(m_ScanRow).first(cutSize);
    const WritableBytes converted = WritableBytes(m_ScanRow).subspan(cutSize);

    ExtractRowSegment(depth, first, first + strip.count - 1, segment.pixels.Row(source.y), cut);
    ConvertRow(segment.format, cut, 0, strip.count, converted);
    SendRowTiffColor(converted);
}

}  // namespace pcl5c
