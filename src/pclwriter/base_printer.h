// The caches of downloaded fonts and patterns: what the printer holds, and what has to go when it is full.
// The bytes that download or delete something are the derived writer's.
//
// An operation that cannot allocate throws before it changes a cache or writes a byte that depends on the
// allocation, so the caches always say what the printer really holds.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "host/fonts.h"
#include "host/host_print.h"
#include "pclwriter/ptr_array.h"
#include "pclwriter/soft_font.h"
#include "pclwriter/user_pattern.h"

namespace pcl5c {

inline constexpr uint32_t kSymbolCodePage = 42;  // the low byte of each character as it is
inline constexpr uint32_t kWesternCodePage = 1252;

// Soft fonts get the upper half of the PCL font ids, which end at 32767.
inline constexpr uint32_t kFirstSoftFontId = 16384;
inline constexpr int32_t kFontSerials = 16384;

// The bytes that print one character; none when its code page cannot convert it.
struct CharBytes {
    std::string_view View() const { return {bytes, size}; }

    char bytes[2] = {};
    size_t size = 0;
};

struct MissingGlyph {
    char16_t code;
    size_t firstIndex;  // of its first occurrence in the text
    bool operator==(const MissingGlyph&) const = default;
};

class CBasePrinter {
public:
    enum class Commit { kNothingPending, kDownloaded, kAlreadyHeld };

    CBasePrinter() = default;
    CBasePrinter(const CBasePrinter&) = delete;
    CBasePrinter& operator=(const CBasePrinter&) = delete;
    virtual ~CBasePrinter() = default;

    // Without a host nothing is written.
    void SetHost(CHostPrint* host) { m_pHost = host; }

    // font_cache.cpp
    // The record lives until a font is evicted or the printer is reset.
    CSoftFont& FindOrAddFont(const FontInfo& font, bool noEvict = false);
    bool EvictFont();
    void EnsureFontMemory(uint64_t request);
    // Makes the font current, and answers whether it already was.
    bool TouchFont(CSoftFont& font);
    bool AddFontBytes(uint64_t count);
    // Each code that the printer lacks counts once. Code 0 counts only as a glyph index.
    size_t CountMissingGlyphs(const FontInfo& font, std::u16string_view text);
    std::vector<MissingGlyph> ListMissingGlyphs(const FontInfo& font, std::u16string_view text);

    // char_codes.cpp
    static uint32_t CharsetToCodePage(uint8_t charset);
    static uint32_t GetFontCodePage(const CSoftFont* font);
    static uint32_t GetObjCodePage(const FontInfo* font);
    // Answers the bytes written; 0 on failure.
    static size_t WideToCodePage(uint32_t codePage, std::u16string_view text, std::span<char> out);
    static CharBytes GetDeviceCharCode(const CSoftFont* font, char16_t code);

    // pattern_cache.cpp
    CUserPattern& BeginPattern(const PatternKey& key);
    bool AddPatternData(uint32_t word0, uint32_t word1, std::span<const uint8_t> data);
    Commit CommitPattern();
    CUserPattern* FindLruPattern() const;
    bool FindPatternById(uint16_t id);
    // The device id, or kUnknownPatternId.
    uint16_t MapPatternId(uint16_t id);

    // base_printer_uncalled.cpp
    bool ClearFonts(bool deleteInPrinter);
    bool ClearPatterns();
    void BeginPatternWithData(const PatternKey& key, std::span<const uint8_t> extraData);
    static uint32_t GetFontAnsiCodePage(const CSoftFont* font);
    static uint32_t GetObjAnsiCodePage(const FontInfo* font);

protected:
    virtual bool ComparePattern(const CUserPattern& a, const CUserPattern& b) const = 0;
    virtual bool CompareFont(const CSoftFont& record, uint32_t hash, const FontInfo& font) const = 0;
    virtual void DeleteFont(const CSoftFont& font) = 0;
    virtual uint32_t HashFont(const FontInfo& font) const = 0;
    virtual uint32_t HashPattern(const CUserPattern& pattern) const = 0;
    virtual void DownloadPattern(const CUserPattern& pattern) = 0;

    // The printer has dropped everything that was downloaded.
    void ForgetDownloads();
    void ForgetFontSelection() { m_pCurrentFont = m_pDownloadFont = m_pLastFont = nullptr; }

    CHostPrint* m_pHost = nullptr;
    uint64_t m_dwBytesUsed = 0;
    CSoftFont* m_pCurrentFont = nullptr;   // selected for printing
    CSoftFont* m_pDownloadFont = nullptr;  // taking a header or characters

private:
    static constexpr uint64_t m_dwBudget = 2000000;

    bool IsInUse(const CSoftFont& font) const { return &font == m_pCurrentFont || &font == m_pDownloadFont; }
    CSoftFont& AddFont(const FontInfo& font, uint32_t hash, bool noEvict);
    CSoftFont* FindLruFont() const;
    void MakeRoomForFont();
    void RemoveFont(CSoftFont& font);
    uint32_t TakeFontSerial();
    CUserPattern* PatternWithId(uint16_t id);
    CUserPattern& StorePattern(CUserPattern pattern);
    void NamePattern(CUserPattern& pattern, uint16_t id);

    CPtrArray<CSoftFont> m_Fonts;
    CSoftFont* m_pLastFont = nullptr;  // tried before the scan
    uint64_t m_dwFontClock = 0;
    uint32_t m_dwFontSerial = 0;

    CPtrArray<CUserPattern> m_Patterns;
    // Every brush is defined anew for each drawing call. The draft keeps its memory from one to the next, and
    // is copied into the cache only when the printer lacks the pattern.
    CUserPattern m_draft;
    CUserPattern* m_pPendingPattern = nullptr;  // the draft, from BeginPattern to CommitPattern
    CUserPattern* m_pLastPattern = nullptr;     // tried before the scan
    uint64_t m_dwPatternClock = 0;
};

}  // namespace pcl5c
