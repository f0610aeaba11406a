// One 24-bit image that fills an A4 page at 600 dpi, beside one memcpy of its bytes.
#include "bench/measure.h"

namespace pcl5c::bench {
namespace {

using devhost::Bitmap;
using devhost::Model;

constexpr int32_t kWidth = 4760;
constexpr int32_t kHeight = 6800;
constexpr size_t kImageBytes = size_t{kWidth} * kHeight * 3;

// Compressors that answer "no gain" at once, so that every row goes out as it is.
class IdleCompressors final : public devhost::Drawing {
    int32_t CompressTiff(const uint8_t*, int32_t length, uint8_t*) override { return length; }
    int32_t CompressDeltaRow(const uint8_t*, const uint8_t*, int32_t length, uint8_t*) override {
        return length;
    }
};

// Gradients: smooth in the upper half, which compresses, and grainy in the lower, which does not.
Bitmap Paint(bool gray) {
    Bitmap picture(kWidth, kHeight, 24);
    Dice dice;
    for (int32_t y = 0; y < kHeight; ++y) {
        const int32_t grain = y < kHeight / 2 ? 1 : 8;
        for (int32_t x = 0; x < kWidth; ++x) {
            const int32_t red = x * 248 / kWidth + dice.Below(grain);
            const int32_t green = y * 248 / kHeight + dice.Below(grain);
            const int32_t color = gray ? red * 0x010101 : red << 16 | green << 8 | (255 - red);
            picture.SetPixel(x, y, static_cast<uint32_t>(color));
        }
    }
    return picture;
}

Bitmap& Photograph() {
    static Bitmap picture = Paint(false);
    return picture;
}

void MeasureImage(benchmark::State& state, SinkHost& host, Bitmap& picture, size_t leastBytes) {
    MeasureJobs(state, host, leastBytes, [&](const devhost::PrintJob& job) {
        BitBltRecord record = {};
        record.pTarget = host.GetTargetSurface();
        record.pSource = &picture;
        record.cxBlt = kWidth;
        record.cyBlt = kHeight;
        record.dwRop = record.dwRopBack = kRopCopySource;
        job.StartPage();
        job.module->EmitBitBlt(0, &record);
        job.EndPage();
    });
}

void MeasureUncompressed(benchmark::State& state, SinkHost& host, Bitmap& picture) {
    host.drawing = std::make_unique<IdleCompressors>();
    MeasureImage(state, host, picture, kImageBytes);
}

// Into memory that has been touched, so no page fault flatters the ratios.
void Memcpy(benchmark::State& state) {
    const std::vector<uint8_t>& bits = Photograph().bits;
    std::vector<uint8_t> copy(bits.size(), 1);
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(std::memcpy(copy.data(), bits.data(), bits.size()));
        benchmark::ClobberMemory();
    }
}

void ModuleOnly(benchmark::State& state) {
    SinkHost host(Model::kColor);
    MeasureUncompressed(state, host, Photograph());
}

// The host also copies the stream into memory, which is about one more memcpy.
void Spooled(benchmark::State& state) {
    SinkHost host(Model::kColor);
    host.spool.assign(kImageBytes + kImageBytes / 100, 1);
    MeasureUncompressed(state, host, Photograph());
}

// The module searches every row for colour, where the photograph ends the search in its first row.
void GrayPixels(benchmark::State& state) {
    static Bitmap picture = Paint(true);
    SinkHost host(Model::kColor);
    MeasureUncompressed(state, host, picture);
}

// Sharpened, with idle compressors: all of the time is the module's.
void Filtered(benchmark::State& state) {
    SinkHost host(Model::kColor);
    host.settings.priv.nImageFilter = 2;
    MeasureUncompressed(state, host, Photograph());
}

// Nearly all of the time is that of the stand-in host's plain compressors.
void RealCompressors(benchmark::State& state) {
    SinkHost host(Model::kColor);
    MeasureImage(state, host, Photograph(), kImageBytes / 4);
}

// Nearly all of the time is that of the stand-in host's dithering.
void Monochrome(benchmark::State& state) {
    SinkHost host(Model::kMonochrome);
    MeasureImage(state, host, Photograph(), size_t{kHeight} * 10);
}

BENCHMARK(Memcpy);
BENCHMARK(ModuleOnly)->Name("ColorImage/ModuleOnly");
BENCHMARK(Spooled)->Name("ColorImage/Spooled");
BENCHMARK(GrayPixels)->Name("ColorImage/GrayPixels");
BENCHMARK(Filtered)->Name("ColorImage/Filtered");
BENCHMARK(RealCompressors)->Name("ColorImage/RealCompressors");
BENCHMARK(Monochrome)->Name("ColorImage/Monochrome");

}  // namespace
}  // namespace pcl5c::bench
