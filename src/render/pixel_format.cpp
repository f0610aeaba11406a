#include "render/pixel_format.h"

#include <array>

#include "base/table.h"
#include "module/pdl_pcl5c.h"

namespace pcl5c {
namespace {

using Rgb = std::array<uint8_t, kRgbBytes>;

// The whole pixels of the row from `first` on that `out` has room for.
Bytes PixelsFor(Bytes row, size_t pixelBytes, size_t first, Bytes out) {
    const size_t inRow = row.size() / pixelBytes;
    if (first >= inRow) return {};
    return row.subspan(first * pixelBytes, std::min(inRow - first, out.size() / kRgbBytes) * pixelBytes);
}

template <size_t kPixelBytes, class ToRgb>
void ConvertPixels(Bytes row, size_t first, WritableBytes out, ToRgb toRgb) {
    const Bytes pixels = PixelsFor(row, kPixelBytes, first, out);
    uint8_t* place = out.data();
    for (size_t i = 0; i < pixels.size(); i += kPixelBytes) {
        const Rgb rgb = toRgb(&pixels[i]);
        *place++ = rgb[0];
        *place++ = rgb[1];
        *place++ = rgb[2];
    }
}

template <int kGreenBits>
Rgb WordToRgb(const uint8_t* pixel) {
    const auto primary = [word = unsigned{pixel[0]} | unsigned{pixel[1]} << 8](int shift, int bits) {
        const unsigned full = (1U << bits) - 1;
        return static_cast<uint8_t>((word >> shift & full) * 255 / full);
    };
    return {primary(5 + kGreenBits, 5), primary(5, kGreenBits), primary(0, 5)};
}

Rgb BlueFirstToRgb(const uint8_t* pixel) { return {pixel[2], pixel[1], pixel[0]}; }

// Photographs make the 24-bit loops the module's busiest. They work on groups of 16 pixels and pick bytes
// with masks, a form that compilers turn into SSE2 code, which has no byte shuffle.
constexpr size_t kGroupPixels = 16;
constexpr size_t kGroupBytes = kGroupPixels * kRgbBytes;

constexpr std::array<uint8_t, kGroupBytes> MaskOfPrimary(size_t primary) {
    std::array<uint8_t, kGroupBytes> mask = {};
    for (size_t i = primary; i < kGroupBytes; i += kRgbBytes) mask[i] = 0xFF;
    return mask;
}
constexpr auto kRedBytes = MaskOfPrimary(0);
constexpr auto kGreenBytes = MaskOfPrimary(1);
constexpr auto kBlueBytes = MaskOfPrimary(2);

// Looks two bytes before and behind the groups. The next row lies one stride lower in memory, where the
// processor does not expect it, so it is fetched meanwhile; a prefetch outside the bitmap does nothing.
void SwapRedAndBlue(const uint8_t* __restrict in, uint8_t* __restrict out, size_t groups, size_t stride) {
    for (; groups > 0; --groups, in += kGroupBytes, out += kGroupBytes) {
        __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(in) - stride));
        for (size_t i = 0; i < kGroupBytes; ++i) {
            out[i] = ((in + 2)[i] & kRedBytes[i]) | (in[i] & kGreenBytes[i]) | ((in - 2)[i] & kBlueBytes[i]);
        }
    }
}

bool IsGray(RgbQuad color) { return color.red == color.green && color.green == color.blue; }

RowConverter DirectConverterFor(CHostDraw& draw, const BitmapHeader& header, const RgbQuad* colors) {
    constexpr Mapping<PixelLayout, RowConverter> kWords[] = {{PixelLayout::k555, ConvertRow555},
                                                             {PixelLayout::k565, ConvertRow565}};
    constexpr Mapping<PixelLayout, RowConverter> kQuads[] = {{PixelLayout::kBgrx, ConvertRowBGRx},
                                                             {PixelLayout::kRgbx, ConvertRowRGBx}};
    switch (header.biBitCount) {
        case 4: return ConvertRow4Palette;
        case 16: return Lookup(kWords, draw.Is565(header.biCompression, colors)).value_or(nullptr);
        case 24: return ConvertRowBGR;
        case 32: return Lookup(kQuads, draw.IsRgbx(header.biCompression, colors)).value_or(nullptr);
        default: return nullptr;
    }
}

}  // namespace

void ConvertRow555(Bytes row, size_t first, Palette, WritableBytes out) {
    ConvertPixels<2>(row, first, out, [](const uint8_t* pixel) { return WordToRgb<5>(pixel); });
}

void ConvertRow565(Bytes row, size_t first, Palette, WritableBytes out) {
    ConvertPixels<2>(row, first, out, [](const uint8_t* pixel) { return WordToRgb<6>(pixel); });
}

void ConvertRowBGR(Bytes row, size_t first, Palette, WritableBytes out) {
    const Bytes pixels = PixelsFor(row, kRgbBytes, first, out);
    const size_t count = pixels.size() / kRgbBytes;
    size_t done = 0;
    // The groups leave a pixel free on either side.
    if (count >= kGroupPixels + 2) {
        const size_t groups = (count - 2) / kGroupPixels;
        ConvertPixels<kRgbBytes>(pixels, 0, out.first(kRgbBytes), BlueFirstToRgb);
        SwapRedAndBlue(&pixels[kRgbBytes], &out[kRgbBytes], groups, row.size());
        done = 1 + groups * kGroupPixels;
    }
    ConvertPixels<kRgbBytes>(pixels, done, out.subspan(done * kRgbBytes), BlueFirstToRgb);
}

void ConvertRowRGBx(Bytes row, size_t first, Palette, WritableBytes out) {
    ConvertPixels<4>(row, first, out, [](const uint8_t* pixel) { return Rgb{pixel[0], pixel[1], pixel[2]}; });
}

void ConvertRowBGRx(Bytes row, size_t first, Palette, WritableBytes out) {
    ConvertPixels<4>(row, first, out, [](const uint8_t* pixel) { return BlueFirstToRgb(pixel); });
}

void ConvertRow4Palette(Bytes row, size_t first, Palette palette, WritableBytes out) {
    for (size_t x = first; x / 2 < row.size() && out.size() >= kRgbBytes; ++x, out = out.subspan(kRgbBytes)) {
        const RgbQuad color = ColorAt(palette, GetPixel4(row, x));
        out[0] = color.red;
        out[1] = color.green;
        out[2] = color.blue;
    }
}

std::optional<PixelFormat> ChoosePixelFormat(CHostDraw& draw, const BitmapHeader& header,
                                             const RgbQuad* colors, FourBitPixels fourBits) {
    constexpr Mapping<int, PixelReader> kReaders[] = {{1, GetPixel1}, {4, GetPixel4}, {8, GetPixel8}};
    const Palette palette = PaletteOf(header, colors);
    const std::optional<PixelReader> reader = Lookup(kReaders, header.biBitCount);
    if (reader && (header.biBitCount != 4 || fourBits == FourBitPixels::kIndexed)) {
        return PixelFormat{PixelEncoding::kIndexedByPixel, static_cast<uint8_t>(header.biBitCount), nullptr,
                           *reader, palette};
    }
    const RowConverter converter = DirectConverterFor(draw, header, colors);
    if (!converter) return std::nullopt;
    return PixelFormat{PixelEncoding::kDirectByPixel, 8, converter, nullptr, palette};
}

bool IsColorRowRGB(Bytes rgb) {
    // In a gray, red and green each equal the byte that follows them.
    std::array<uint8_t, kGroupBytes> differences = {};
    for (; rgb.size() > kGroupBytes; rgb = rgb.subspan(kGroupBytes)) {
        for (size_t i = 0; i < kGroupBytes; ++i) differences[i] |= rgb[i] ^ rgb[i + 1];
    }
    for (size_t i = 0; i + 1 < rgb.size(); ++i) differences[i] |= rgb[i] ^ rgb[i + 1];
    for (size_t i = 0; i < kGroupBytes; ++i) {
        if ((differences[i] & ~kBlueBytes[i]) != 0) return true;
    }
    return false;
}

bool IsColorRowIndexed(Bytes indices, size_t count, const PixelFormat& format) {
    if (std::ranges::all_of(format.palette, IsGray)) return false;
    const auto hasColor = [&](auto readIndex) {
        for (size_t x = 0; x < count; ++x) {
            if (!IsGray(ColorAt(format.palette, readIndex(x)))) return true;
        }
        return false;
    };
    switch (format.bits) {
        case 1: return hasColor([&](size_t x) { return GetPixel1(indices, x); });
        case 4: return hasColor([&](size_t x) { return GetPixel4(indices, x); });
        default: return hasColor([&](size_t x) { return GetPixel8(indices, x); });
    }
}

void CPdlPcl5C::ConvertRow(const PixelFormat& format, Bytes row, size_t first, size_t count,
                           WritableBytes out) {
    count = std::min<uint64_t>(count, uint64_t{out.size()} * 8 / format.RowBits());
    out = out.first(static_cast<size_t>(RowBytes(static_cast<int64_t>(count), format.RowBits())));
    if (format.IsIndexed()) {
        ConvertRowIndexed(format, row, first, count, out);
    } else {
        ConvertRowRGB(format, row, first, out);
    }
}

void CPdlPcl5C::ConvertRowRGB(const PixelFormat& format, Bytes row, size_t first, WritableBytes out) {
    format.convertRgb(row, first, format.palette, out);
    NoteColorOf(out);
}

void CPdlPcl5C::NoteColorOf(Bytes rgb) {
    if (IsLookingForColor()) m_bPageHasColor = IsColorRowRGB(rgb);
}

void CPdlPcl5C::ConvertRowIndexed(const PixelFormat& format, Bytes row, size_t first, size_t count,
                                  WritableBytes out) {
    const auto start = static_cast<int64_t>(first);
    ExtractRowSegment(format.bits, start, start + static_cast<int64_t>(count) - 1, row, out);
    // A row from its first pixel goes as it is stored; any other ends in zeros.
    const size_t usedBits = count % 8 * format.bits % 8;
    if (first != 0 && usedBits != 0 && !out.empty()) out.back() &= 0xFF << (8 - usedBits);
    if (IsLookingForColor()) m_bPageHasColor = IsColorRowIndexed(out, count, format);
}

}  // namespace pcl5c
