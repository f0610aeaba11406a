#include <utility>

#include "pclwriter/base_printer.h"

namespace pcl5c {
namespace {

constexpr int32_t kMaxPatterns = 300;
// What a pattern is taken to cost the printer beyond its bits.
constexpr uint64_t kKeyBytes = 14;
constexpr uint64_t kBlockHeaderBytes = 12;

}  // namespace

CUserPattern& CBasePrinter::BeginPattern(const PatternKey& key) {
    m_draft.blocks.clear();
    m_draft.bytes.clear();
    m_draft.extraData.clear();
    m_draft.key = key;
    m_draft.size = kKeyBytes;
    m_pPendingPattern = &m_draft;
    return m_draft;
}

bool CBasePrinter::AddPatternData(uint32_t word0, uint32_t word1, std::span<const uint8_t> data) {
    if (!m_pPendingPattern) return false;
    CUserPattern& pattern = *m_pPendingPattern;
    pattern.blocks.reserve(pattern.blocks.size() + 1);  // so that no bytes are left without their block
    pattern.bytes.insert(pattern.bytes.end(), data.begin(), data.end());
    pattern.blocks.push_back({{word0, word1}, data.size()});
    pattern.size += kBlockHeaderBytes + data.size();
    return true;
}

CBasePrinter::Commit CBasePrinter::CommitPattern() {
    CUserPattern* pending = std::exchange(m_pPendingPattern, nullptr);
    if (!pending || pending->blocks.empty()) return Commit::kNothingPending;
    pending->hash = HashPattern(*pending);
    const uint16_t id = pending->key.patternId;

    if (CUserPattern* same =
            m_Patterns.Find([&](const CUserPattern& held) { return ComparePattern(held, *pending); })) {
        NamePattern(*same, id);
        return Commit::kAlreadyHeld;
    }
    CUserPattern& stored = StorePattern(*pending);
    DownloadPattern(stored);
    NamePattern(stored, id);
    return Commit::kDownloaded;
}

// In a full cache the pattern takes the place and the device id of another, which its download overwrites.
CUserPattern& CBasePrinter::StorePattern(CUserPattern pattern) {
    CUserPattern* place = m_Patterns.GetCount() >= kMaxPatterns ? FindLruPattern() : nullptr;
    if (!place) {
        place = m_Patterns.Add();
        place->deviceId = static_cast<uint16_t>(m_Patterns.GetCount());
    }
    m_dwBytesUsed = m_dwBytesUsed - place->size + pattern.size;
    pattern.deviceId = place->deviceId;
    return *place = std::move(pattern);
}

void CBasePrinter::NamePattern(CUserPattern& pattern, uint16_t id) {
    // Callers' ids have 16 bits and come round again; an id means the pattern that was last defined under it.
    const auto isNamesake = [&](const CUserPattern& other) {
        return &other != &pattern && other.key.patternId == id;
    };
    if (CUserPattern* namesake = m_Patterns.Find(isNamesake)) namesake->key.patternId = 0;
    pattern.key.patternId = id;
    pattern.useStamp = m_dwPatternClock++;
    m_pLastPattern = &pattern;
}

CUserPattern* CBasePrinter::FindLruPattern() const {
    return m_Patterns.FindLeastRecentlyUsed([](const CUserPattern& pattern) { return pattern.size > 0; });
}

CUserPattern* CBasePrinter::PatternWithId(uint16_t id) {
    const auto hasId = [id](const CUserPattern& pattern) { return pattern.key.patternId == id; };
    if (m_pLastPattern && hasId(*m_pLastPattern)) return m_pLastPattern;
    CUserPattern* found = m_Patterns.Find(hasId);
    if (found) m_pLastPattern = found;
    return found;
}

bool CBasePrinter::FindPatternById(uint16_t id) { return PatternWithId(id) != nullptr; }

uint16_t CBasePrinter::MapPatternId(uint16_t id) {
    const CUserPattern* pattern = PatternWithId(id);
    return pattern ? pattern->deviceId : kUnknownPatternId;
}

}  // namespace pcl5c
