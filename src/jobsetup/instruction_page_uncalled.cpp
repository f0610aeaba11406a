// The instruction page of manual duplex in SCRIVEL, for the printer to draw. Nothing calls it.
#include "base/format.h"
#include "base/table.h"
#include "jobsetup/instruction_texts.h"
#include "jobsetup/job_terms.h"
#include "jobsetup/outside_text.h"
#include "jobsetup/pdl_init.h"

namespace pcl5c {
namespace {

using namespace instructions;

// The printer's fonts can write these languages. Every other one gets the host's stand-in texts.
constexpr Mapping<int, FontSizes> kFontSizes[] = {
    {language::kGerman, {20, 45, 20, 20}}, {language::kSpanish, {24, 27, 22, 19}},
    {language::kFrench, {28, 40, 18, 20}}, {language::kItalian, {28, 40, 18, 20}},
    {language::kDutch, {26, 35, 21, 20}},  {language::kPortuguese, {28, 37, 18, 18}}};
constexpr uint32_t kStandInTitle = 8920;

struct Arrows {
    std::string_view path;
    std::string_view tips[6];  // in centimetres
};
constexpr Arrows kUpArrows = {
    "PDRP 1,  1.5,  -0.5, 0,"
    "0,  1.5,    -1, 0,"
    "0, -1.5,  -0.5, 0,"
    "1, -1.5;",
    {"10.5, 9", "7, 12", "14, 12", "4, 15", "10.5, 15", "16.5, 15"}};
constexpr Arrows kDownArrows = {
    "PDRP 1.25,  -1.5, -0.75, 0,"
    "0,  -1.5, -1,    0,"
    "0,   1.5, -0.75, 0,"
    "1.25,   1.5;",
    {"10.5, 12.5", "7, 15", "14, 15", "4, 18", "10.5, 18", "16.5, 18"}};
constexpr std::string_view kArrowGrays[] = {"0.875", "0.625", "0.625", "0.375", "0.375", "0.375"};

std::string Font(int points) { return Format("SFNT 'Arial', %d;", points); }

std::string Pyramid(const Arrows& arrows) {
    std::string commands;
    for (size_t i = 0; i < std::size(arrows.tips); ++i) {
        commands += Format("NEWP;PMZP %s;%sGPAT %s;%sFILL;", arrows.tips[i], arrows.path, kArrowGrays[i],
                           arrows.tips[i] == "4, 18" ? "  " : " ");
    }
    return commands;
}

}  // namespace

void CPDLInit::SendScrivel_InstructionPage(CHostPrint& host) const {
    const std::optional<JobRecords> records = RecordsOf(host);
    if (!records) return;
    const std::optional<FontSizes> ownSizes = Lookup(kFontSizes, LanguageOf(*records));
    const FontSizes sizes = ownSizes.value_or(FontSizes{});
    const bool shortEdge = IsBoundAtShortEdge(*records);
    const auto text = [&](uint32_t id) {
        const uint32_t hostId = ownSizes ? id : id - kTitle + kStandInTitle;
        const std::string narrow = CopyString(LocalizedString(records->settings, hostId, kLongestText));
        return SafeQuotedScrivelCode(CutAtCharacter(narrow, kLongestText - 1, m_uCodePage));
    };

    std::string page =
        Format("!R! RES; UNIT C;CSET  9U;MZP 3.5, 3;%sTEXT \"%s \";", Font(sizes.title), text(kTitle));
    page += "MZP 1, 3.25;BOX 18.5, 0.3; BLK 18.5, 0.5; PAT 9;";
    page += "MZP 1, 4.5;BOX 18.5, 4;MZP 1.1, 8.5; SPD 0.15; DRP 18.5, 0, 0, -3.9;";
    page += Format("MZP 3, 6.5; %sTEXT \"%s\";", Font(sizes.heading),
                   text(shortEdge ? kShortEdgeHeading : kLongEdgeHeading));
    page += Format("MZP 6, 7.5;%sTEXT \"%s\";", Font(sizes.secondLine),
                   text(shortEdge ? kShortEdgeSecondLine : kSecondLine));
    page += Pyramid(shortEdge ? kUpArrows : kDownArrows);
    page += Format("SLS 0.8;%sMZP \t1, 20; SPD 0.02; BOX 18.5, 5;", Font(sizes.steps));
    page += "MZP 1.1, 25; SPD 0.15;DRP 18.45, 0, 0, -4.9;";
    for (uint32_t step = 0; step < kStepCount; ++step) {
        page += Format("MZP 1.8, %d; TEXT \"%s\";", 21 + step, text(kFirstStep + step));
    }
    WriteText(host, page + "PAGE; EXIT; ");
}

}  // namespace pcl5c
