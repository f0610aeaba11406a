// The printer's codes for the paper source and the paper size, and the printable area.
#include <utility>

#include "base/numbers.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/paper_tables.h"

namespace pcl5c {
namespace {

// The host's own maps of source codes, which go before the table.
constexpr uint32_t kMapOfUnsentSources = 2;
constexpr uint32_t kMapOfScrivelSources = 4;

constexpr int kEnvelopeFeeder = 99;

// Codes up to 15 are the Windows bin codes; the rest are the host's own.
constexpr Mapping<int, int> kSources[] = {{1, 1},
                                          {2, 3},
                                          {3, 2},
                                          {4, 0},
                                          {5, kEnvelopeFeeder},
                                          {11, 5},
                                          {14, 1},
                                          {257, 4},
                                          {258, 5},
                                          {259, 6},
                                          {260, kEnvelopeFeeder},
                                          {261, 6},
                                          {262, 0},
                                          {263, 3},
                                          {264, 3},
                                          {265, 4},
                                          {266, 5},
                                          {267, 6},
                                          {268, 2},
                                          {269, 3},
                                          {270, 4},
                                          {271, 5},
                                          {272, 7},
                                          {273, 3},
                                          {274, 4},
                                          {275, 6},
                                          {276, 7},
                                          {279, 12},
                                          {280, 13}};

// By series and number: the models on which sources 261 and 267 are the fifth, not the sixth.
constexpr std::pair<int, int> kFiveSourceModels[] = {{1, 46}, {2, 39}, {2, 42}, {2, 43}, {2, 44}, {2, 53},
                                                     {2, 54}, {2, 55}, {2, 56}, {2, 92}, {2, 93}, {2, 94},
                                                     {2, 95}, {3, 34}, {3, 51}, {3, 52}, {3, 58}, {3, 59},
                                                     {3, 61}, {3, 62}, {3, 63}, {3, 64}, {3, 65}};

constexpr Mapping<int, int> kCassetteOfSource[] = {{kEnvelopeFeeder, 4}, {kScrivelAutomaticSource, 1}};

constexpr int kOptionalOficio = 291;

constexpr Mapping<int, ScrivelPaper> kPapers[] = {
    {1, {6}},      {3, {12}},     {4, {12}},     {5, {7}},    {6, {50}},
    {7, {5}},      {8, {10}},     {9, {8}},      {11, {13}},  {12, {11}},
    {13, {9}},     {14, {51}},    {19, {16}},    {20, {2}},   {27, {3}},
    {28, {4}},     {30, {30}},    {31, {52}},    {37, {1}},   {38, {17}},
    {43, {31}},    {71, {45}},    {73, {46}},    {74, {48}},  {82, {32}},
    {91, {53}},    {256, {19}},   {257, {14}},   {258, {15}}, {259, {18}},
    {260, {17}},   {267, {31}},   {268, {32}},   {269, {21}}, {270, {10, 7}},
    {271, {20}},   {272, {22}},   {273, {23}},   {274, {24}}, {275, {11, 5}},
    {276, {8, 5}}, {277, {9, 6}}, {278, {8, 7}}, {279, {52}}, {280, {53}},
    {281, {33}},   {283, {36}},   {284, {37}},   {285, {38}}, {286, {39}},
    {287, {40}},   {288, {19}},   {289, {19}},   {290, {19}}, {kOptionalOficio, {33}},
    {292, {42}},   {299, {44}},   {300, {54}},   {301, {55}}, {302, {54}},
    {303, {49}},   {304, {43}},   {540, {47}}};

int32_t ToDecipoints(int32_t pixels, int dpi) {
    return TruncateToInt32(static_cast<float>(pixels) * (720.0F / static_cast<float>(dpi)));
}

}  // namespace

int RemappedSource(const JobRecords& records) {
    const int16_t source = records.devmode.dmDefaultSource;
    return records.job.dwJobOpt0.remapSource ? records.settings.RemapSource(source) : source;
}

int ScrivelSourceOf(const MdBase& model, int source) {
    if (IsOneOf(source, {258, 259}) && model.dwModelCaps3.modelClass == 12) return 4;
    if (IsOneOf(source, {261, 267}) &&
        std::ranges::count(kFiveSourceModels, std::pair(model.Series(), model.Number())) != 0)
        return 5;
    return Lookup(kSources, source).value_or(kScrivelAutomaticSource);
}

int PaperOfSheet(CHostPrint& host, int code) {
    CHostPageContent* content = host.GetPageContent();
    if (!content || content->IsActive() == 0) return code;
    const uint32_t firstHalf = content->GetPaperPair() & 0xFFFF;
    const uint32_t secondHalf = content->GetPaperPair() >> 16;
    return firstHalf == secondHalf ? code : paper::kA3;
}

ScrivelPaper ScrivelPaperOf(const JobRecords& records, int code, bool knowsJapaneseEnvelopes) {
    const bool takesLargePaper = records.model.dwModelCaps1.takesA3 && !records.priv.dwPaperFlags.largeAsA4;
    if (IsOneOf(code, {paper::kA3, paper::kB4}) && !takesLargePaper) return {kScrivelA4};
    if (code >= paper::kCustom || (IsJapaneseEnvelope(code) && !knowsJapaneseEnvelopes) ||
        (code == kOptionalOficio && !records.settings.HasPaperFeature()))
        return {kScrivelCustomSize};
    return Lookup(kPapers, code).value_or(ScrivelPaper{kScrivelA4});
}

void CPDLInit::SendScrivel_PSRC(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !IsScrivel(host)) return;
    const int16_t requested = records->devmode.dmDefaultSource;
    int32_t mapped = 0;
    if (records->settings.MapValue(kMapOfUnsentSources, 1, requested, &mapped, 0)) return;
    const bool isMapped = records->settings.MapValue(kMapOfScrivelSources, 1, requested, &mapped, 0);
    const int source = RemappedSource(*records);
    const int code = isMapped ? mapped & 0xFF : ScrivelSourceOf(records->model, source);
    if (records->model.dwModelCaps2.cassetteSources) {
        WriteScrivel(host, "CASS%d;", Lookup(kCassetteOfSource, code).value_or(code));
    } else {
        WriteScrivel(host, "PSRC%d;", code);
    }
}

void CPDLInit::SendScrivel_SPSZ(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !IsScrivel(host)) return;
    SetModelFlags(host);
    const ScrivelPaper size =
        ScrivelPaperOf(*records, PaperOfSheet(host, OutputPaperCode(*records)), m_bJapaneseEnvelopes);
    if (size.second != 0) {
        WriteScrivel(host, "SPSZ%d,%d;", size.value, size.second);
    } else {
        WriteScrivel(host, "SPSZ%d;", size.value);
    }
}

int32_t CPDLInit::GetPaperWidthDecipoints(CHostPrint& host, int dpi) {
    return ToDecipoints(PrintableSizeOf(host).cx, dpi);
}

int32_t CPDLInit::GetPaperHeightDecipoints(CHostPrint& host, int dpi) {
    return ToDecipoints(PrintableSizeOf(host).cy, dpi);
}

}  // namespace pcl5c
