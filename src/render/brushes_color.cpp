// The patterns of a colour job: a solid colour is a full pattern in the foreground colour, and a tile keeps
// its own colours.
#include <algorithm>

#include "host/lent.h"
#include "pclwriter/pcl5c_printer.h"
#include "render/bitmap_scaler.h"
#include "render/brush_pattern.h"
#include "render/pixel_format.h"

namespace pcl5c {
namespace {

constexpr int32_t kForegroundIndex = 1;  // also the colour of the HP-GL/2 pen
constexpr int32_t kSmallTileSide = 16;
constexpr int64_t kMostDirectBytes = 0x7FF3;
constexpr int kNominalTileDpi = 150;
constexpr uint8_t kFullRows[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Small tiles have few colours, and large ones would outgrow a download at three bytes a pixel.
bool IsWorthIndexing(const BitmapView& pixels, int dpi) {
    // Other depths are left alone, as ConvertDIBToIndex reads three bytes for each pixel.
    if (pixels.BitCount() != 24) return false;
    if (pixels.Width() <= kSmallTileSide && pixels.Height() <= kSmallTileSide) return true;
    // At 600 dpi the scale is 4, so a tile of 40 by 40 counts as 4800 * 16 = 76800 bytes and is
    // indexed. At 150 dpi it counts as 4800 and is not.
    const int64_t scale = dpi / kNominalTileDpi;
    return RowBytes(pixels.Width(), 24) * pixels.Height() * scale * scale > kMostDirectBytes;
}

}  // namespace

BrushPatternDesc CPdlPcl5C::SolidPattern(uint32_t color) {
    return {.kind = BrushKind::kSolidColor, .value = color, .foreground = color};
}

std::optional<BrushPatternDesc> CPdlPcl5C::GetBrushPattern(CHostBrush& brush, bool crossHatch) {
    const BrushInfo* info = brush.GetBrushInfo();
    if (!info) return std::nullopt;
    if (info->style == BrushStyle::kSolid) return SolidPattern(info->color);
    std::optional<BrushPatternDesc> desc = GetTiledPattern(brush, *info, crossHatch);
    // Only a cross hatch takes the brush's colour as its foreground. Bitmaps and rendered hatches
    // bring their colours along in the tile.
    if (desc && desc->kind == BrushKind::kCrossHatch) desc->foreground = info->color;
    return desc;
}

// The description is taken by value because a solid colour is rewritten on the way. Image data is
// configured first, then the pattern is defined, then the foreground is set, and only a finished
// download is made current.
void CPdlPcl5C::DownloadBrushPattern(CHostBrush& brush, BrushPatternDesc desc) {
    if (desc.kind != BrushKind::kUserPattern) {
        SendConfigureImageData(ColorSpace::kRgb, PixelEncoding::kDirectByPixel, 8);
    } else if (!DownloadTile(brush, desc)) {
        // A tile that cannot be sent leaves the previous pattern current.
        return;
    }
    if (desc.kind == BrushKind::kSolidColor) {
        // The value held the colour until now and becomes the pattern's id. The colour itself
        // lives on in the foreground, which the pattern prints in.
        desc.kind = BrushKind::kUserPattern;
        desc.value = NextPatternId();
        DefinePattern(desc.value, {PatternFormat::kPlain, 1, {8, 8}, kPatternDpi}, kFullRows);
    }
    if (desc.foreground) SetForegroundColor(*desc.foreground);
    MakeCurrent(desc);
}

bool CPdlPcl5C::DownloadTile(CHostBrush& brush, const BrushPatternDesc& desc) {
    std::optional<BrushTile> tile = TileOf(brush, desc.source);
    if (!tile) return false;
    std::optional<IndexedTile> indexed;
    if (IsWorthIndexing(tile->pixels, DpiOf(*m_pHostPrint))) {
        // More than 256 colours, or too large a size, give no index, and the tile keeps its direct
        // colours.
        indexed = ConvertDIBToIndex(*tile);
    } else if (!tile->colors) {
        return false;
    }
    if (indexed) {
        // From here on the tile describes the indexed copy. Its pixels and colours point into
        // `indexed`, which therefore has to outlive every use of the tile.
        tile->header.biBitCount = 8;
        tile->header.biClrUsed = static_cast<uint32_t>(indexed->palette.size());
        tile->pixels = indexed->indices.View();
        tile->colors = indexed->palette.data();
    }

    const auto format = ChoosePixelFormat(*m_pHostDraw, tile->header, tile->colors, FourBitPixels::kDirect);
    if (!format) return false;
    PatternImage image = ChecDIBColor(*tile, *format, PatternEnlargement(brush));
    SendDIBPattern(*tile, *format, image);
    // The bits are complete only after SendDIBPattern, which also sends the configuration and the
    // palette ahead of the definition.
    DefinePattern(desc.value, image.layout, image.bits);
    return true;
}

std::optional<IndexedTile> CPdlPcl5C::ConvertDIBToIndex(const BrushTile& source) {
    const BitmapView& pixels = source.pixels;
    if (!IsWorkableSize(pixels.Width(), pixels.Height(), 8)) return std::nullopt;
    IndexedTile tile = {WorkBitmap(pixels.Width(), pixels.Height(), 8), {}};
    for (int32_t y = pixels.Height() - 1; y >= 0; --y) {
        Bytes row = pixels.Row(y);
        for (uint8_t& index : tile.indices.View().Row(y)) {
            // The fourth byte is always 0, so that colours are compared by their primaries alone.
            const RgbQuad color = {row[0], row[1], row[2], 0};
            row = row.subspan(kRgbBytes);
            const auto found =
                static_cast<size_t>(std::ranges::find(tile.palette, color) - tile.palette.begin());
            // A search that fails returns the palette's size, so reaching 256 means one colour too
            // many. Stopping before the colour is added keeps each index within a byte.
            if (found == kMostPatternColors) return std::nullopt;
            if (found == tile.palette.size()) tile.palette.push_back(color);
            index = static_cast<uint8_t>(found);
        }
    }
    return tile;
}

PatternImage CPdlPcl5C::ChecDIBColor(const BrushTile& tile, const PixelFormat& format,
                                     int enlargement) const {
    // Only the layout and zeroed rows of the right size are made here. SendDIBPattern fills them.
    const Size size = FitPattern(tile, enlargement, format.RowBits());
    return {{format.IsIndexed() ? PatternFormat::kIndexedWithResolution : PatternFormat::kWithResolution,
             format.bits, size, DpiOf(*m_pHostPrint)},
            std::vector<uint8_t>(RowBytes(size.cx, format.RowBits()) * size.cy)};
}

void CPdlPcl5C::SendDIBPattern(const BrushTile& tile, const PixelFormat& format, PatternImage& image) {
    const Size size = image.layout.size;
    const WorkBitmap scaled(size.cx, size.cy, tile.pixels.BitCount());
    ScaleBitmap(tile.pixels, tile.pixels.Whole(), scaled.View());

    SendConfigureImageData(ColorSpace::kRgb, format.encoding, format.bits);
    // The indices are counted in the unscaled tile, which is enough because scaling only repeats
    // or drops pixels.
    if (format.IsIndexed()) SendPatternPalette(format, CountUsedIndices(tile, format));
    // The division is exact, since ChecDIBColor made the buffer of whole rows, and FitPattern
    // gives a height of at least 1.
    const size_t rowBytes = image.bits.size() / size.cy;
    for (int32_t y = 0; y < size.cy; ++y) {
        ConvertRow(format, scaled.View().Row(y), 0, size.cx,
                   WritableBytes(image.bits).subspan(y * rowBytes, rowBytes));
    }
}

size_t CPdlPcl5C::CountUsedIndices(const BrushTile& tile, const PixelFormat& format) {
    const BitmapView& pixels = tile.pixels;
    uint8_t highest = 0;
    for (int32_t y = 0; y < pixels.Height(); ++y) {
        const Bytes row = pixels.Row(y);
        for (int32_t x = 0; x < pixels.Width(); ++x) highest = std::max(highest, format.readIndex(row, x));
    }
    // This is the highest index plus one, not the number of different ones: a tile that uses just
    // 0 and 5 needs 6 entries.
    return highest + 1U;
}

void CPdlPcl5C::SendPatternPalette(const PixelFormat& format, size_t count) {
    // The padding lets the first `count` entries be taken even when a pixel points past the end of
    // the format's own palette.
    const FullPalette entries = PadPalette(format.palette);
    SendImagePalette(ColorSpace::kRgb, Palette(entries).first(count));
}

void CPdlPcl5C::SetForegroundColor(uint32_t color) {
    const auto [red, green, blue] = PrimariesOf(color);
    // The same palette entry is given a new colour each time, and is then selected as the
    // foreground.
    m_pPrinter->AssignColorIndex(kForegroundIndex, red, green, blue);
    m_pPrinter->SetForegroundColor(kForegroundIndex);
    // Equal primaries make a grey, which does not count as colour. Nothing is noted while blank
    // text is being handled.
    if (IsLookingForColor() && !m_bBlankText) m_bPageHasColor = red != green || green != blue;
}

}  // namespace pcl5c
