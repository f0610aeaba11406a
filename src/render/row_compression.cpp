/*
 * Codes raster rows against a seed row and sends them one by one or gathered into adaptive blocks.
 * The caller fills the space that Row() returns and then calls Send(), once for each row, so that
 * the countdown of rows can tell which is the last. In a block, repeated rows are only counted
 * until a different row, the limit of the count or the last row forces their entry out. The seed
 * has to follow what the printer last received, and it returns to zeros after a block.
 */
#include "render/row_compression.h"

#include <array>
#include <utility>

#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {
namespace {

constexpr size_t kEntryHeaderSize = 3;

// Room for what a compressor makes of a row at worst.
size_t CompressedRoom(size_t rowBytes) { return (rowBytes + 1) / 2 * 3; }

// The row itself stands in for an answer that is no length, or too long to send.
CompressedRow Answered(RowMethod method, int32_t length, Bytes buffer, Bytes row) {
    // A delta row of length 0 is a valid answer: the row equals its seed. For TIFF a length of 0
    // is a failure.
    const int32_t shortest = method == RowMethod::kDeltaRow ? 0 : 1;
    if (length < shortest || length > std::ssize(buffer) || length > kLargestTransfer) {
        return {RowMethod::kRaw, row};
    }
    return {method, buffer.first(static_cast<size_t>(length))};
}

CompressedRow CompressTiff(CHostDraw& draw, Bytes row, WritableBytes buffer) {
    const int32_t length = draw.CompressTiff(row.data(), static_cast<int32_t>(row.size()), buffer.data());
    return Answered(RowMethod::kTiff, length, buffer, row);
}

CompressedRow CompressDeltaRow(CHostDraw& draw, Bytes row, Bytes seed, WritableBytes buffer) {
    const int32_t length =
        draw.CompressDeltaRow(row.data(), seed.data(), static_cast<int32_t>(row.size()), buffer.data());
    return Answered(RowMethod::kDeltaRow, length, buffer, row);
}

// Such a delta row is taken without the cost of trying TIFF.
bool IsShort(const CompressedRow& delta, Bytes row) { return delta.data.size() <= row.size() / 4; }

void Transfer(CPcl5cPrinter& printer, const CompressedRow& row) {
    printer.SetCompressionMethod(static_cast<uint8_t>(row.method));
    printer.TransferRasterData(row.data);
}

std::array<uint8_t, kEntryHeaderSize> MakeAdaptiveHeader(RowMethod method, size_t count) {
    // The high byte of the count comes first: 300 becomes 1 and 44.
    return {static_cast<uint8_t>(method), static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count)};
}

}  // namespace

// The buffers take their sizes from m_zeros, which therefore has to be declared before them. Row
// by row, nothing gathers in m_block, so room for one header and one row is enough there.
RasterRows::RasterRows(CPcl5cPrinter& printer, CHostDraw& draw, Coding coding, int64_t rowBytes, int32_t rows,
                       int32_t reserve)
    : m_printer(printer),
      m_draw(draw),
      m_coding(coding),
      m_nRowReserve(static_cast<size_t>(std::max<int64_t>(rowBytes, reserve)) + kRowOverhead),
      m_nRowsLeft(rows),
      m_zeros(static_cast<size_t>(rowBytes)),
      m_keptRow(m_zeros.size()),
      m_seed(m_zeros),
      m_delta(CompressedRoom(m_zeros.size())),
      m_tiff(m_delta.size()),
      m_block(coding == Coding::kAdaptiveBlocks ? kLargestTransfer : kEntryHeaderSize + m_zeros.size()) {}

WritableBytes RasterRows::Row() {
    // Pending duplicates need an entry of their own ahead of this row's. With 10 bytes filled the
    // row is placed at 16, exactly where it belongs after both headers, so a raw row need not be
    // moved.
    const size_t headers = m_nDuplicates > 0 ? 2 : 1;
    return WritableBytes(m_block).subspan(m_nBlockFill + headers * kEntryHeaderSize, m_zeros.size());
}

void RasterRows::Send() {
    // Counted down first, so that 0 marks the last row while it is being handled.
    --m_nRowsLeft;
    if (m_coding == Coding::kAdaptiveBlocks) {
        SendRowAdaptive(Row());
    } else {
        SendRowDeltaTiff(Row());
    }
}

CompressedRow RasterRows::ChooseRowMethod(Bytes row) {
    CompressedRow best = CompressDeltaRow(m_draw, row, m_seed, m_delta);
    // Nothing differs from the seed, so the row needs no data.
    if (best.data.empty()) return {RowMethod::kDuplicate, {}};
    if (IsShort(best, row)) return best;
    const CompressedRow tiff = CompressTiff(m_draw, row, m_tiff);
    if (tiff.data.size() < best.data.size()) best = tiff;
    // On a tie the raw row wins, as it already lies in its place.
    return best.data.size() < row.size() ? best : CompressedRow{RowMethod::kRaw, row};
}

void RasterRows::SendRowDeltaTiff(Bytes row) {
    const CompressedRow delta = CompressDeltaRow(m_draw, row, m_seed, m_delta);
    Transfer(m_printer, IsShort(delta, row) ? delta : CompressTiff(m_draw, row, m_tiff));
    // The next row will be written over this one, so the seed needs a copy.
    KeepAsSeed(row);
}

void RasterRows::SendRowAdaptive(Bytes row) {
    const CompressedRow chosen = ChooseRowMethod(row);
    const bool isDuplicate = chosen.method == RowMethod::kDuplicate;
    const bool isLast = m_nRowsLeft == 0;
    if (isDuplicate) ++m_nDuplicates;
    // The count has 16 bits, so it is written out at 65535 at the latest.
    if (m_nDuplicates > 0 && (!isDuplicate || m_nDuplicates == UINT16_MAX || isLast)) {
        AppendHeader(RowMethod::kDuplicate, std::exchange(m_nDuplicates, 0));
    }
    if (!isDuplicate) {
        AppendHeader(chosen.method, chosen.data.size());
        if (chosen.method == RowMethod::kRaw) {
            // The row stays untouched in the block until SendBlock, which also resets the seed, so
            // no copy is needed.
            m_seed = row;
        } else {
            // Must come before the copy below, which overwrites the row in the block with its
            // compressed form.
            KeepAsSeed(row);
            std::copy(chosen.data.begin(), chosen.data.end(), &m_block[m_nBlockFill]);
        }
        m_nBlockFill += chosen.data.size();
    }
    // Closes the block while a row of the reserved size still fits, since Row() does not check for
    // room.
    if (m_nBlockFill > 0 && (isLast || m_nBlockFill + m_nRowReserve > m_block.size())) SendBlock();
}

void RasterRows::KeepAsSeed(Bytes row) {
    std::copy(row.begin(), row.end(), m_keptRow.begin());
    m_seed = m_keptRow;
}

void RasterRows::AppendHeader(RowMethod method, size_t count) {
    std::ranges::copy(MakeAdaptiveHeader(method, count), &m_block[m_nBlockFill]);
    m_nBlockFill += kEntryHeaderSize;
}

void RasterRows::SendBlock() {
    Transfer(m_printer, {RowMethod::kAdaptive, Bytes(m_block).first(std::exchange(m_nBlockFill, 0))});
    // The printer begins every block with a seed row of zeros.
    m_seed = m_zeros;
}

void CPdlPcl5C::SendRowTiffOrRaw(Bytes row, size_t longestTiff) {
    // Whatever exceeds the largest transfer is cut off.
    row = row.first(std::min<size_t>(row.size(), kLargestTransfer));
    if (m_TiffRow.size() < CompressedRoom(row.size())) m_TiffRow.resize(CompressedRoom(row.size()));
    CompressedRow sent = {RowMethod::kRaw, row};
    if (!row.empty()) {
        const CompressedRow tiff = CompressTiff(*m_pHostDraw, row, m_TiffRow);
        // A TIFF result longer than the caller allows is dropped in favour of the raw row. An
        // empty row is sent raw without asking the compressor.
        if (tiff.data.size() <= longestTiff) sent = tiff;
    }
    Transfer(*m_pPrinter, sent);
}

}  // namespace pcl5c
