// The host's interface language. It is a Windows language id, whose low byte keys the module's tables.
#pragma once

#include <cstdint>

namespace pcl5c::language {

// The Windows primary languages, and the host's own codes for the two Chinese scripts.
enum Code : uint8_t {
    kArabic = 1,
    kBulgarian = 2,
    kCatalan = 3,
    kCzech = 5,
    kDanish = 6,
    kGerman = 7,
    kGreek = 8,
    kEnglish = 9,
    kSpanish = 10,
    kFinnish = 11,
    kFrench = 12,
    kHebrew = 13,
    kHungarian = 14,
    kItalian = 16,
    kJapanese = 17,
    kKorean = 18,
    kDutch = 19,
    kNorwegian = 20,
    kPolish = 21,
    kPortuguese = 22,
    kRussian = 25,
    kSlovak = 27,
    kSwedish = 29,
    kThai = 30,
    kTurkish = 31,
    kLithuanian = 39,
    kFarsi = 41,
    kVietnamese = 42,
    kSimplifiedChinese = 192,
    kTraditionalChinese = 193,
};

constexpr Code CodeOf(uint32_t languageId) { return static_cast<Code>(languageId & 0xFF); }

constexpr bool ReadsRightToLeft(Code code) { return code == kArabic || code == kHebrew || code == kFarsi; }

}  // namespace pcl5c::language
