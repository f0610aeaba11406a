#include <algorithm>

#include "base/numbers.h"
#include "base/table.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {
namespace {

// The bytes of a long image configuration that count, by colour space.
constexpr Mapping<uint8_t, size_t> kReferenceBytes[] = {{0, 12}, {1, 12}, {2, 80}, {3, 24}, {4, 116}};

constexpr uint8_t kDriverConfigDevice = 6;
constexpr uint8_t kTwoValueFunction = 5;

}  // namespace

void CPcl5cPrinter::NotePaletteChange() {
    m_page.foreground.Forget();
    m_page.lastColor.index = kUnset;
}

void CPcl5cPrinter::SetPaletteControl(uint8_t control, uint16_t paletteId) {
    SendCached(m_page.paletteId, "&p", paletteId, 'I');
    SendEscape("&p", control, 'C');
    NotePaletteChange();
}

void CPcl5cPrinter::SelectPalette(int32_t paletteId) {
    SendEscape("&p", paletteId, 'S');
    NotePaletteChange();
}

bool CPcl5cPrinter::UpdateCidCache(CidRecord& cache, const CidRecord& record) {
    const size_t compared = Lookup(kReferenceBytes, record.header.colorSpace).value_or(0);
    if (cache.kind == record.kind && cache.header == record.header &&
        std::equal(record.reference.begin(), record.reference.begin() + compared, cache.reference.begin())) {
        return false;
    }
    cache = record;
    return record.kind != CidRecord::Kind::kNone;
}

void CPcl5cPrinter::SendCid(const CidRecord& record, size_t referenceBytes) {
    if (!UpdateCidCache(m_page.cid, record)) return;
    const auto& [colorSpace, encoding, indexBits, primaryBits] = record.header;
    const uint8_t header[] = {colorSpace,     encoding,       indexBits,
                              primaryBits[0], primaryBits[1], primaryBits[2]};
    SendData("*v", header, std::span(record.reference).first(referenceBytes));
    NotePaletteChange();
}

void CPcl5cPrinter::ConfigureImageData6(const CidHeader& header) {
    SendCid({CidRecord::Kind::kShort, header}, 0);
}

void CPcl5cPrinter::SendDriverConfig(uint8_t function, int16_t a, int16_t b) {
    const uint8_t bytes[] = {kDriverConfigDevice, function, LowByte(a), LowByte(b)};
    if (function == kTwoValueFunction) {
        if (AnyChanged(m_page.driverConfig[function].Update(a), m_page.driverConfigSecond.Update(b))) {
            SendData("*o", bytes);
        }
    } else if (IsOneOf(function, {0, 1, 3, 4}) && m_page.driverConfig[function].Update(a)) {
        SendData("*o", std::span(bytes).first(3));
    }
}

void CPcl5cPrinter::SetRenderAlgorithm(uint8_t algorithm) {
    SendCached(m_page.renderAlgorithm, "*t", algorithm, 'J');
}

void CPcl5cPrinter::SetForegroundColor(int32_t index) { SendCached(m_page.foreground, "*v", index, 'S'); }

bool CPcl5cPrinter::UpdateColorCache(const AssignedColor& color) {
    return std::exchange(m_page.lastColor, color) != color && color.index != kUnset;
}

void CPcl5cPrinter::AssignColorIndex(int32_t index, float red, float green, float blue) {
    if (!UpdateColorCache({red, green, blue, index})) return;
    SendRealEscape("*v", red, 'A');
    SendRealEscape("*v", green, 'B');
    SendRealEscape("*v", blue, 'C');
    SendEscape("*v", index, 'I');
    // The printer copies the colour when the foreground is chosen, so it has to be chosen again.
    m_page.foreground.Forget();
}

void CPcl5cPrinter::RestorePaletteState() {
    // The printer no longer has the saved colour if its index has been given another one since.
    const bool overwritten = m_page.lastColor.index == m_SavedColor.index && m_page.lastColor != m_SavedColor;
    m_page.lastColor = overwritten ? AssignedColor{} : m_SavedColor;
}

void CPcl5cPrinter::SendHPGL_PC(int32_t pen, float red, float green, float blue) {
    SendHPGL("PC", pen, red, green, blue);
    NotePaletteChange();
}

}  // namespace pcl5c
