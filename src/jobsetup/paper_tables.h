// From the host's paper, source and media codes to the printer's own codes and names.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/table.h"
#include "host/lent.h"
#include "jobsetup/job_terms.h"

namespace pcl5c {

// These envelopes are fed with the flap open, which makes them longer than their listed size.
constexpr bool HasEnvelopeFlap(int code) {
    return IsOneOf(code, {paper::kKakugata2, paper::kNagagata3, paper::kNagagata4});
}
inline constexpr float kEnvelopeFlapMm = 60;
inline constexpr double kEnvelopeFlapInches = 2.36;

// Only newer models know these by code and name.
constexpr bool IsJapaneseEnvelope(int code) { return HasEnvelopeFlap(code) || code == paper::kYounaga3; }

// paper_codes.cpp

// The host's source, after the administrator's remapping.
int RemappedSource(const JobRecords& records);

inline constexpr int kScrivelAutomaticSource = 100;
int ScrivelSourceOf(const MdBase& model, int source);

// A3 when the page is put together from two halves on different paper, else the code given.
int PaperOfSheet(CHostPrint& host, int code);

inline constexpr int kScrivelA4 = 8;
inline constexpr int kScrivelCustomSize = 19;
struct ScrivelPaper {
    int value;
    int second = 0;  // 0: none
};
ScrivelPaper ScrivelPaperOf(const JobRecords& records, int code, bool knowsJapaneseEnvelopes);

// paper_names.cpp

struct PaperNames {
    int code;
    std::string_view comment;
    std::string_view pjl;
};
const PaperNames& PaperNamesOf(int code);

struct MediaType {
    uint32_t code;
    int scrivelValue;
    std::string_view comment;
    std::string_view pjl;
};
// Automatic when the job has covers or inserted sheets, which come from other media.
const MediaType& MediaTypeOfJob(const JobRecords& records);

inline bool HasMediaList(const JobRecords& records) {
    return records.settings.GetListItem(ListKind::kMedia, 0) != nullptr;
}

}  // namespace pcl5c
