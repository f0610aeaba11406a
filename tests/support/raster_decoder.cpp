#include "support/raster_decoder.h"

#include "support/stream_scanner.h"

namespace pcl5c::test::reader {
namespace {

enum Method { kRaw = 0, kTiff = 2, kDeltaRow = 3, kEmptyRows = 4, kDuplicateRows = 5, kAdaptive = 5 };

std::string_view Take(std::string_view& data, std::size_t count) {
    Require(count <= data.size(), "compressed raster data end early");
    const std::string_view taken = data.substr(0, count);
    data.remove_prefix(count);
    return taken;
}

unsigned TakeByte(std::string_view& data) { return ByteAt(Take(data, 1), 0); }

std::string DecodeTiff(std::string_view data) {
    std::string row;
    while (!data.empty()) {
        const unsigned control = TakeByte(data);
        if (control < 128) row += Take(data, control + 1);
        if (control > 128) row.append(257 - control, Take(data, 1)[0]);
    }
    return row;
}

void ApplyDelta(std::string_view data, std::string& row) {
    std::size_t at = 0;
    while (!data.empty()) {
        const unsigned command = TakeByte(data);
        at += command & 31;
        for (bool more = (command & 31) == 31; more;) {
            const unsigned further = TakeByte(data);
            at += further;
            more = further == 255;
        }
        const std::string_view bytes = Take(data, (command >> 5) + 1);
        if (row.size() < at + bytes.size()) row.resize(at + bytes.size());
        row.replace(at, bytes.size(), bytes);
        at += bytes.size();
    }
}

// A printer drops what lies beyond a raster's width. That is taken for a mistake, except for the one byte by
// which the planes of a masked image are wider: black under an OR, white under an AND.
bool IsIdleMaskByte(const PrintedRaster& raster, char byte) {
    const int operation = raster.state.logical_operation;
    if (raster.coding.bits_per_pixel != 1) return false;
    return (byte == '\xFF' && (operation & 0x33) == 0x22) || (byte == 0 && (operation & 0xCC) == 0x88);
}

}  // namespace

void RasterDecoder::Transfer(int method, std::string_view data) {
    if (method == kAdaptive) {
        DecodeBlock(data);
    } else {
        DecodeRow(method, data);
    }
}

void RasterDecoder::SkipRows(std::int64_t count) {
    seed_.clear();
    seed_is_kept_ = false;
    Repeat(count);
}

void RasterDecoder::DecodeBlock(std::string_view block) {
    SkipRows(0);  // every block starts from a seed row of zeros
    while (!block.empty()) {
        const auto method = static_cast<int>(TakeByte(block));
        const unsigned count = WordAt(Take(block, 2), 0);
        switch (method) {
            case kEmptyRows: SkipRows(count); break;
            case kDuplicateRows: Repeat(count); break;
            default: DecodeRow(method, Take(block, count));
        }
    }
}

void RasterDecoder::DecodeRow(int method, std::string_view data) {
    switch (method) {
        case kRaw: seed_ = data; break;
        case kTiff: seed_ = DecodeTiff(data); break;
        case kDeltaRow: ApplyDelta(data, seed_); break;
        default: throw Fault{"unknown compression method"};
    }
    const std::int64_t row_size = (std::int64_t{raster_.width} * raster_.coding.bits_per_pixel + 7) / 8;
    const bool ends_in_spare_byte =
        std::ssize(seed_) == row_size + 1 && IsIdleMaskByte(raster_, seed_.back());
    if (raster_.width > 0 && std::ssize(seed_) > row_size && !ends_in_spare_byte) {
        throw Fault{"a row longer than its raster: " + std::to_string(seed_.size()) + " bytes for " +
                    std::to_string(row_size)};
    }
    if (method != kDeltaRow || !data.empty()) seed_is_kept_ = false;
    Repeat(1);
}

void RasterDecoder::Repeat(std::int64_t count) {
    if (count <= 0) return;
    raster_.rows_sent += count;
    if (seed_is_kept_) {
        raster_.runs.back().end = raster_.rows_sent;
    } else if (seed_.size() < budget_) {
        budget_ -= seed_.size();
        raster_.runs.push_back({raster_.rows_sent, seed_});
        seed_is_kept_ = true;
    } else {
        budget_ = 0;
    }
}

}  // namespace pcl5c::test::reader
