// The fuzzer's bytes as the numbers and objects of drawing calls. Zeros give the ordinary case, and every
// object holds exactly as much memory as it claims.
#pragma once

#include <bit>
#include <cstdlib>
#include <vector>

#include "devhost/clip.h"
#include "devhost/path.h"
#include "devhost/pen.h"
#include "fuzzing.h"
#include "host/bitmap_view.h"
#include "host/drawing_records.h"

namespace pcl5c::fuzz {

// Tests the highest value, not 0, so that zero bytes give the ordinary case.
inline bool Seldom(Input& in) { return in.Below(16) == 15; }

// The sum is taken in 64 bits and wraps when narrowed, where an overflowing 32-bit sum would be
// undefined: INT32_MAX + 1 gives INT32_MIN.
inline int32_t WrappingSum(int32_t a, int32_t b) { return static_cast<int32_t>(int64_t{a} + b); }

// Anything, or next to a limit of some field or buffer.
inline int32_t TakeExtreme(Input& in) {
    if (in.Below(4) == 3) return in.Flag() ? in.Take<int32_t>() : in.Take<int16_t>();
    const int32_t limit =
        in.OneOf({INT32_MIN, INT32_MAX, 1 << 30, -(1 << 30), 1 << 20, 262144, 65536, -65536, 32768, 10922});
    return WrappingSum(limit, in.Flag() ? in.Take<int8_t>() : 0);
}

// Small numbers and lengths are such that things mostly overlap.
inline constexpr int kFirstExtremeByte = 244;

inline int32_t TakeNumber(Input& in) {
    const auto byte = in.Take<uint8_t>();
    // Byte 0 gives 0, 27 gives 27 and 28 wraps to -4, so the usual range is -4 to 27. The twelve
    // byte values from 244 up go to TakeExtreme.
    return byte < kFirstExtremeByte ? (byte + 4) % 32 - 4 : TakeExtreme(in);
}

inline int32_t TakeLength(Input& in) {
    const auto byte = in.Take<uint8_t>();
    // Byte 0 gives 16, so zeros make a length that is not empty; the usual range is -4 to 43.
    return byte < kFirstExtremeByte ? (byte + 20) % 48 - 4 : TakeExtreme(in);
}

// Braces fix the order of reading, x before y, so the same bytes give the same point with any
// compiler.
inline Point TakePoint(Input& in) { return {TakeNumber(in), TakeNumber(in)}; }

inline Rect TakeRect(Input& in) {
    const Point corner = TakePoint(in);
    // Here the second corner is taken on its own, not as an offset from the first. In the ordinary
    // case zero bytes give 0, 0, 16, 16.
    if (Seldom(in)) return {corner.x, corner.y, TakeNumber(in), TakeNumber(in)};
    return {corner.x, corner.y, WrappingSum(corner.x, TakeLength(in)), WrappingSum(corner.y, TakeLength(in))};
}

template <class Value>
std::vector<Value> TakeList(Input& in, uint32_t count, Value (*take)(Input&)) {
    std::vector<Value> list(count);
    for (Value& value : list) value = take(in);
    return list;
}

inline uint32_t TakeColor(Input& in) {
    return in.Flag() ? in.Take<uint32_t>() : in.OneOf({0U, 0xFFFFFFU, 0x808080U, 0x0000FFU});
}

inline uint32_t TakeMix(Input& in) {
    // The shift turns 0 into kMixCopyPen, and the modulo still reaches each value from 0 to 17.
    return Seldom(in) ? in.Take<uint32_t>() : (in.Below(18) + kMixCopyPen) % 18;
}

inline uint32_t TakeRop(Input& in) {
    if (Seldom(in)) return in.Take<uint32_t>();
    return in.OneOf({kRopCopySource, 0xF00021U, 0xE20746U, 0xAA0029U, 0x8800C6U, 0x660046U, 0x000042U});
}

// A few bytes stand for many: runs of one value, short periods or noise.
inline void FillWithTexture(Input& in, std::span<uint8_t> bytes) {
    uint32_t state = in.Take<uint8_t>();
    const size_t run = in.OneOf({1, 3, 40, 1000});
    const auto mask = static_cast<uint8_t>(in.OneOf({0xFF, 0x81, 0x03, 0}));
    for (size_t at = 0; at < bytes.size(); at += run) {
        // The top byte is used because the low bits of such a generator repeat after a few steps.
        // The last run is cut to fit: 100 bytes in runs of 40 are filled as 40, 40 and 20.
        state = state * 1664525 + 1013904223;
        std::memset(&bytes[at], static_cast<int>(state >> 24) & mask, std::min(run, bytes.size() - at));
    }
}

inline std::vector<RgbQuad> TakePalette(Input& in, const BitmapHeader& header) {
    if (Seldom(in)) return {};
    if (header.biBitCount > 8) {
        // Deeper bitmaps need no colours, but with bit fields three entries hold the channel
        // masks, of which only the first is set here.
        if (header.biCompression != devhost::kFormatBitFields) return {};
        return {std::bit_cast<RgbQuad>(in.OneOf({0xF800, 0x7C00, 0xFF, 0xFF0000})), {}, {}};
    }
    // At least one entry results, which palette[0], front and back below rely on. A depth of 4
    // addresses 16 colours: a biClrUsed of 5 gives 5 entries, 0 or 1000 gives 16.
    const uint32_t addressable = 1U << header.biBitCount;
    std::vector<RgbQuad> palette(header.biClrUsed == 0 ? addressable
                                                       : std::min(header.biClrUsed, addressable));
    if (in.Flag()) {
        FillWithTexture(in, {&palette[0].blue, palette.size() * sizeof(RgbQuad)});
    } else {
        (in.Flag() ? palette.front() : palette.back()) = {255, 255, 255, 0};
    }
    return palette;
}

// One that claims too many pixels has none.
inline devhost::Bitmap TakeBitmap(Input& in) {
    constexpr int64_t kMostBytes = 70'000;
    constexpr int32_t kLongestBlock = 32767;
    devhost::Bitmap bitmap(0, 0, 24);
    BitmapHeader& header = bitmap.header;
    header.biBitCount = static_cast<uint16_t>(Seldom(in) ? in.OneOf({0, 2, 3, 15, 64, 65535})
                                                         : in.OneOf({1, 24, 4, 8, 16, 32}));
    header.biWidth = TakeLength(in);
    header.biHeight = TakeLength(in);
    // Brings a row close to kLongestBlock bytes: at one bit per pixel the usual lengths give
    // widths of 262100 to 262147, around the 262136 that fill 32767 bytes. Two such rows still fit
    // in kMostBytes. The depth is a divisor, so 0 must not pass the check.
    if (Seldom(in) && IsSupportedDepth(header.biBitCount)) {
        header.biWidth = WrappingSum(header.biWidth, kLongestBlock * 8 / header.biBitCount - 32);
        header.biHeight = 2;
    }
    if (in.Flag()) header.biCompression = Seldom(in) ? in.Take<uint32_t>() : devhost::kFormatBitFields;
    if (in.Flag()) header.biClrUsed = static_cast<uint32_t>(TakeNumber(in));
    if (Seldom(in)) header.biSizeImage = in.Take<uint32_t>();
    // Depth, compression and colour count must be set by now, since the palette is made from them.
    bitmap.palette = TakePalette(in, header);

    const int64_t stride = PaddedRowBytes(header.biWidth, header.biBitCount);
    const int64_t rows = std::abs(int64_t{header.biHeight});
    // Dividing avoids a product that could overflow, and testing stride first keeps 0 out of the
    // divisor.
    if (stride > 0 && rows <= kMostBytes / stride) bitmap.bits.resize(static_cast<size_t>(stride * rows));
    FillWithTexture(in, bitmap.bits);
    return bitmap;
}

inline devhost::Clip TakeClip(Input& in) {
    // The rectangles are taken independently, so they may overlap or come in any order, and there
    // may be none.
    devhost::Clip clip(TakeList(in, in.OneOf({1, 2, 1, 3, 6, 0}), TakeRect));
    clip.complexForImages = in.Below(4) == 3;
    return clip;
}

class Brush final : public devhost::Brush {
public:
    explicit Brush(Input& in) : devhost::Brush(TakeColor(in)) {
        // The style comes first because it decides which further bytes are read.
        info.style = Seldom(in) ? in.Take<BrushStyle>()
                                : in.OneOf({BrushStyle::kSolid, BrushStyle::kHatch, BrushStyle::kBitmap});
        if (info.style == BrushStyle::kHatch)
            info.hatchStyle = Seldom(in) ? in.Take<uint32_t>() : in.Below(6);
        if (info.style == BrushStyle::kBitmap) pattern = TakeBitmap(in);
        fixedScale = in.Flag();
        m_lacksInfo = Seldom(in);
        m_lacksHeader = Seldom(in);
    }

    BrushInfo* GetBrushInfo() override {
        // Set on each call, since a pointer stored at construction would still lead into the old
        // object once the brush is copied or moved.
        if (info.style == BrushStyle::kBitmap) info.pattern = Header();
        return m_lacksInfo ? nullptr : &info;
    }
    BitmapHeader* GetHatchBitmap(uint32_t, uint32_t, int32_t, int32_t, uint32_t) override { return Header(); }

private:
    BitmapHeader* Header() { return m_lacksHeader ? nullptr : pattern.GetHeader(); }

    bool m_lacksInfo;
    bool m_lacksHeader;
};

inline Brush TakeBrush(Input& in) { return Brush(in); }

class Pen final : public devhost::Pen {
public:
    explicit Pen(Input& in) : devhost::Pen(TakeBrush(in), 0) {
        width = static_cast<uint32_t>(in.Flag() ? TakeNumber(in) : 1);
        style = in.Below(10);
        // The shift binds before the mask, which leaves only bits 8, 9, 12, 13 and 16 to add to
        // the low style. The seldom case may set any bit, the low ones included.
        style |= Seldom(in) ? in.Take<uint32_t>() : in.Take<uint16_t>() << 8 & 0x13300;
        if ((style & pen_style::kDashMask) == pen_style::kUserDashes) {
            const std::vector<int32_t> lengths = TakeList(in, in.Below(24), TakeNumber);
            dashes.assign(lengths.begin(), lengths.end());
        }
        keepsUserStyle = in.Flag();
        m_lacksMembers = Seldom(in);
    }

    const uint32_t* GetStyleEntries() override { return m_lacksMembers ? nullptr : dashes.data(); }
    CHostBrush* GetBrush(PenBrush which) override {
        return m_lacksMembers ? nullptr : devhost::Pen::GetBrush(which);
    }

private:
    bool m_lacksMembers;
};

inline Pen TakePen(Input& in) { return Pen(in); }

inline void AddPathStep(Input& in, devhost::Path& path) {
    switch (in.Below(6)) {
        case 0: path.LineTo(TakeList(in, 1 + in.Below(4), TakePoint)); break;
        // A cubic curve takes three points, so 4 leaves one over.
        case 1: path.CurveTo(TakeList(in, in.OneOf({3, 6, 4}), TakePoint)); break;
        case 2: path.MoveTo(TakePoint(in)); break;
        case 3: path.Close(); break;
        default: {
            // Two of the six steps come here, with raw flags that need not suit their 0 to 6
            // points.
            const auto flags = in.Take<PathFlags>();
            path.Add(flags, TakeList(in, in.Below(7), TakePoint));
        }
    }
}

inline devhost::Path TakeShape(Input& in) {
    using devhost::Path;
    const uint32_t kind = in.Below(7);
    if (kind == 6) return {};
    if (kind == 5) return Path().MoveTo(TakePoint(in));
    const Rect box = TakeRect(in);
    if (kind < 2) return kind == 0 ? Path::Rectangle(box) : Path::Ellipse(box);
    // Separate statements fix the order of reading; as arguments of one call the two points could
    // be read in either order.
    const Point from = TakePoint(in);
    const Point to = TakePoint(in);
    return (kind == 2 ? Path::Wedge : kind == 3 ? Path::Arc : Path::Chord)(box, from, to);
}

inline devhost::Path TakePath(Input& in) {
    devhost::Path path = TakeShape(in);
    for (uint32_t steps = in.Flag() ? in.Below(8) : 0; steps > 0; --steps) AddPathStep(in, path);
    return {path};  // a copy has no spare room behind its last point
}

}  // namespace pcl5c::fuzz
