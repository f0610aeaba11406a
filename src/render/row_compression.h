// Chooses a compression method for each raster row and sends it. The compressors are the host's; an answer
// of theirs that cannot be a length counts as no gain.
#pragma once

#include <vector>

#include "host/host_draw.h"
#include "render/raster.h"

namespace pcl5c {

// The values of ESC*b#M, and of the entries of an adaptive block.
enum class RowMethod : uint8_t { kRaw = 0, kTiff = 2, kDeltaRow = 3, kAdaptive = 5, kDuplicate = 5 };

struct CompressedRow {
    RowMethod method;
    Bytes data;
};

// The rows of one raster, each coded against the one before. All memory is taken at construction, which
// belongs before the start of the raster.
class RasterRows {
public:
    enum class Coding { kRowByRow, kAdaptiveBlocks };

    // The row size is that of a strip at most (see ForEachStrip). A block is closed as soon as `reserve`
    // bytes, or a whole row if that is more, might not fit any longer.
    RasterRows(CPcl5cPrinter& printer, CHostDraw& draw, Coding coding, int64_t rowBytes, int32_t rows,
               int32_t reserve = 0);
    RasterRows(const RasterRows&) = delete;
    RasterRows& operator=(const RasterRows&) = delete;

    // Where the caller puts all of the next row: its place in the block, should it go uncompressed.
    WritableBytes Row();
    // Sends that row, or keeps it in the block, which goes out when it is full and with the last row.
    void Send();

private:
    CompressedRow ChooseRowMethod(Bytes row);
    void SendRowDeltaTiff(Bytes row);
    void SendRowAdaptive(Bytes row);
    void KeepAsSeed(Bytes row);
    void AppendHeader(RowMethod method, size_t count);
    void SendBlock();

    CPcl5cPrinter& m_printer;
    CHostDraw& m_draw;
    const Coding m_coding;
    const size_t m_nRowReserve;
    int32_t m_nRowsLeft;
    const std::vector<uint8_t> m_zeros;  // one row
    std::vector<uint8_t> m_keptRow;
    Bytes m_seed;  // one of those two, or an uncompressed row in the block
    std::vector<uint8_t> m_delta;
    std::vector<uint8_t> m_tiff;
    std::vector<uint8_t> m_block;
    size_t m_nBlockFill = 0;
    uint16_t m_nDuplicates = 0;
};

}  // namespace pcl5c
