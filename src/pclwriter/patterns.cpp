// Selecting and downloading patterns.
#include <algorithm>

#include "base/numbers.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {
namespace {

constexpr uint8_t kFirstTypeWithId = 2;  // solid black and solid white have none
// Without resolutions the header ends after the width: format, 0, encoding, 0 and two bytes each
// of height and width make 8.
constexpr size_t kShortHeaderSize = 8;

}  // namespace

// Ids below kFirstUserPatternId go to the printer as they are. Others are the caller's own and are
// looked up in the cache, which answers kUnknownPatternId when it holds no such pattern.
uint16_t CPcl5cPrinter::GetDevicePatternId(uint16_t id) {
    return id < kFirstUserPatternId ? id : MapPatternId(id);
}

uint16_t CPcl5cPrinter::CurrentDevicePatternId() {
    if (!m_page.patternId.IsSet()) return kUnknownPatternId;
    return GetDevicePatternId(static_cast<uint16_t>(m_page.patternId.Value()));
}

// Sends both commands without asking the cache, then records them. The id has to go first, because
// ESC*v#T selects by the id last given with ESC*c#G.
void CPcl5cPrinter::SendPatternSelection(uint16_t deviceId, uint8_t type) {
    SendEscape("*c", deviceId, 'G');
    SendEscape("*v", type, 'T');
    m_page.patternIdSent.Set(deviceId);
    m_page.patternSelected.Set(deviceId);
    m_page.patternType.Set(type);
}

void CPcl5cPrinter::SelectPattern(uint8_t type) {
    const uint16_t deviceId = CurrentDevicePatternId();
    // A rectangle fill sends an id without making it the current pattern.
    const bool otherSelected = type >= kFirstTypeWithId && m_page.patternSelected.Value() != deviceId;
    // Say pattern 3 is selected and FillRect has since sent id 5. Selecting 3 again finds the type
    // and the selection unchanged, but the id sent is 5, so both commands go out.
    if (otherSelected || m_page.patternType.Value() != type || m_page.patternIdSent.Value() != deviceId) {
        SendPatternSelection(deviceId, type);
    }
}

// Leaves patternSelected alone, so that SelectPattern can still tell the current pattern from the
// id sent here.
void CPcl5cPrinter::FillRect(uint8_t kind) {
    m_page.patternIdSent.Set(CurrentDevicePatternId());
    SendEscape("*c", m_page.patternIdSent.Value(), 'G');
    SendEscape("*c", kind, 'P');
}

void CPcl5cPrinter::DefineUserPattern(uint8_t format, uint8_t pixelEncoding, uint16_t width, uint16_t height,
                                      uint16_t xResolution, uint16_t yResolution,
                                      std::span<const uint8_t> bits) {
    const auto id = static_cast<uint16_t>(m_page.patternId.Value());
    // CommitPattern then either calls DownloadPattern or, when ComparePattern finds the same bits
    // in the cache, only moves the id to that pattern.
    BeginPattern({id, width, height, pixelEncoding, format, xResolution, yResolution});
    AddPatternData(0, 0, bits);
    CommitPattern();
}

// Neither the caller's id nor the device id counts, so equal bits match under a new id. The hash
// comes first as a cheap way out. Block sizes are compared as well, because blocks of 4 and 4
// bytes hold the same bytes as one of 8.
bool CPcl5cPrinter::ComparePattern(const CUserPattern& a, const CUserPattern& b) const {
    const PatternKey& x = a.key;
    const PatternKey& y = b.key;
    return a.hash == b.hash && x.width == y.width && x.height == y.height && x.format == y.format &&
           x.pixelEncoding == y.pixelEncoding &&
           (!x.HasResolution() || (x.xResolution == y.xResolution && x.yResolution == y.yResolution)) &&
           std::ranges::equal(a.blocks, b.blocks, {}, &PatternBlock::size, &PatternBlock::size) &&
           a.bytes == b.bytes;
}

// Width 8, height 8, encoding 1 and format 0 without resolution give 0x01080008; a first byte of
// 0xAA makes that 0x010800A2 and, added, 0x0108014C. The shifts run 0, 7, 14, 21, 28, 3 and start
// over with each block.
uint32_t CPcl5cPrinter::HashPattern(const CUserPattern& pattern) const {
    const PatternKey& key = pattern.key;
    uint32_t hash = (uint32_t{key.pixelEncoding} << 24) ^ (uint32_t{key.height} << 16) ^
                    (uint32_t{key.format} << 8) ^ key.width;
    if (key.HasResolution()) hash ^= (uint32_t{key.yResolution} << 20) ^ (uint32_t{key.xResolution} << 4);
    std::span<const uint8_t> rest = pattern.bytes;
    for (const PatternBlock& block : pattern.blocks) {
        uint32_t shift = 0;
        for (const uint32_t byte : rest.first(block.size)) {
            hash = ((byte << (shift % 32)) ^ hash) + byte;
            shift += 7;
        }
        rest = rest.subspan(block.size);
    }
    return hash;
}

void CPcl5cPrinter::DownloadPattern(const CUserPattern& pattern) {
    const PatternKey& key = pattern.key;
    // clang-format off
    const uint8_t header[] = {key.format, 0, key.pixelEncoding, 0,
                              HighByte(key.height), LowByte(key.height),
                              HighByte(key.width), LowByte(key.width),
                              HighByte(key.xResolution), LowByte(key.xResolution),
                              HighByte(key.yResolution), LowByte(key.yResolution)};
    // clang-format on
    SendCached(m_page.patternIdSent, "*c", pattern.deviceId, 'G');
    // front() needs at least one block; CommitPattern turns away a pattern that has none.
    SendData("*c", {header, key.HasResolution() ? sizeof header : kShortHeaderSize},
             std::span(pattern.bytes).first(pattern.blocks.front().size));
    // Selecting also fills the cache entries, so a SelectPattern for the same id and type that
    // follows sends nothing.
    SendPatternSelection(pattern.deviceId, kUserDefinedPatternType);

    // The download deletes whatever had this id, and HP-GL/2 loses its selection of that with it.
    HpglCache& hpgl = m_page.hpgl;
    // A full cache gives the device id of an evicted pattern to the new one, so an equal id here
    // may stand for other bits.
    if (hpgl.fillType.Value() == kPclPatternFill && hpgl.fillOption1.Value() == pattern.deviceId)
        hpgl.fillOption1.Forget();
    if (hpgl.screenType.Value() == kPclPatternFill && hpgl.screenOption.Value() == pattern.deviceId)
        hpgl.screenOption.Forget();
}

}  // namespace pcl5c
