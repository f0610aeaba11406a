// Which way up a page is printed, so that binding, staples and holes land on the edge that the user chose.
//
// The tables hold the values of the PCL orientation command: 0 is portrait, 1 landscape, 2 and 3 the same
// turned by 180 degrees.
#include "base/table.h"
#include "jobsetup/duplex_terms.h"
#include "jobsetup/finishing_terms.h"
#include "jobsetup/job_terms.h"
#include "jobsetup/pdl_init.h"

namespace pcl5c {
namespace {

// For feed-edge modes 0 to 3: the orientation by how the sheet is fed and laid out. The first that fits
// holds.
struct ByLayout {
    uint8_t longEdgeFeed, onePage, turnedSheet, severalPages;
};
constexpr ByLayout Always(uint8_t code) { return {code, code, code, code}; }

// For the mixed-paper mode: the binding positions (bit n for position n) that turn the page.
struct TurnAt {
    unsigned longEdgeFeed, shortEdgeFeed;
};
constexpr TurnAt TurnAtPositions(unsigned positions) { return {positions, positions}; }
constexpr unsigned kAt0 = 1, kAt1 = 2, kAt2 = 4, kAt3 = 8;

// A rule, and its exceptions for edge selectors 1 and 2.
template <class Rule>
struct ByEdge {
    Rule usual;
    Rule edge1 = usual;
    Rule edge2 = usual;

    const Rule& For(unsigned selector) const {
        if (selector == 1) return edge1;
        return selector == 2 ? edge2 : usual;
    }
};

struct FeedEdgeRules {
    ByEdge<ByLayout> modes[kMixedPaperMode];
    ByEdge<TurnAt> mixedPaper;
    uint8_t otherModes;
    bool turnsForBinding = true;
};

struct RulesByOrientation {
    FeedEdgeRules portrait, landscape;
};

// clang-format off
constexpr RulesByOrientation kWithoutFinishing = {
    .portrait = {
        .modes = {{.usual = {0, 0, 0, 2}},
                  {.usual = Always(2), .edge1 = {2, 0, 2, 0}},
                  {.usual = Always(0)},
                  {.usual = Always(0), .edge1 = Always(2)}},
        .mixedPaper = {.usual = {kAt1 | kAt3, kAt3}},
        .otherModes = 0},
    .landscape = {
        .modes = {{.usual = {1, 3, 3, 1}},
                  {.usual = Always(1), .edge2 = {3, 1, 1, 3}},
                  {.usual = Always(3)},
                  {.usual = Always(1)}},
        .mixedPaper = {.usual = {kAt1 | kAt2, kAt2}},
        .otherModes = 1}};

constexpr RulesByOrientation kPunched = {
    .portrait = {
        .modes = {{.usual = {0, 0, 0, 2}},
                  {.usual = Always(0), .edge1 = {0, 0, 0, 2}},
                  {.usual = Always(0)},
                  {.usual = Always(0), .edge1 = Always(2)}},
        .mixedPaper = {.usual = TurnAtPositions(kAt3)},
        .otherModes = 0},
    .landscape = {
        .modes = {{.usual = {3, 3, 3, 1}},
                  {.usual = Always(1), .edge2 = {3, 1, 1, 3}},
                  {.usual = Always(3)},
                  {.usual = Always(1)}},
        .mixedPaper = {.usual = TurnAtPositions(kAt2)},
        .otherModes = 1}};

constexpr RulesByOrientation kStapledUpperLeft = {
    .portrait = kPunched.portrait,
    .landscape = {
        .modes = {{.usual = {1, 3, 3, 1}, .edge2 = {3, 3, 3, 1}},
                  {.usual = Always(1), .edge1 = Always(3), .edge2 = {3, 1, 1, 3}},
                  {.usual = Always(3)},
                  {.usual = Always(1)}},
        .mixedPaper = {.usual = TurnAtPositions(kAt1 | kAt2), .edge2 = TurnAtPositions(kAt0 | kAt1 | kAt2)},
        .otherModes = 1}};

constexpr RulesByOrientation kStapledUpperRight = {
    .portrait = {
        .modes = {{.usual = {2, 0, 0, 2}},
                  {.usual = Always(0), .edge1 = {2, 0, 0, 2}},
                  {.usual = Always(0)},
                  {.usual = Always(0), .edge1 = Always(2)}},
        .mixedPaper = {.usual = TurnAtPositions(kAt0 | kAt1 | kAt3)},
        .otherModes = 0},
    .landscape = {
        .modes = {{.usual = {3, 3, 3, 1}, .edge2 = {1, 3, 3, 1}},
                  {.usual = Always(1), .edge2 = {1, 1, 1, 3}},
                  {.usual = Always(3)},
                  {.usual = Always(1)}},
        .mixedPaper = {.usual = TurnAtPositions(kAt0), .edge2 = TurnAtPositions(kAt2)},
        .otherModes = 1}};

constexpr RulesByOrientation kStapledAlongEdge = {
    .portrait = {
        .modes = {{Always(0)}, {Always(0)}, {Always(0)}, {Always(2)}},
        .mixedPaper = {.usual = TurnAtPositions(kAt3)},
        .otherModes = 0,
        .turnsForBinding = false},
    .landscape = {
        .modes = {{Always(3)}, {Always(3)}, {Always(3)}, {Always(1)}},
        .mixedPaper = {.usual = TurnAtPositions(kAt2)},
        .otherModes = 3,
        .turnsForBinding = false}};
// clang-format on

constexpr uint8_t TurnedIf(bool turn, uint8_t code) { return turn ? code ^ 2 : code; }

// The page being printed, as the rules see it.
class Page {
public:
    Page(CHostPrint& host, const JobRecords& records)
        : m_records(records),
          m_priv(records.priv),
          m_landscape(PageOrientationOf(host) != kPortrait),
          m_longEdgeFeed(CPDLInit::IsLongEdgeFeedPaper(host)) {}

    uint8_t Unfinished() const {
        if (UsesFeedEdgeLayout(m_records)) return TurnedIf(LeavesTurned(), ByFeedEdge(kWithoutFinishing));
        const bool inverted = m_landscape ? IsFlippedLargePaper() : IsStapledAcrossFeed();
        return TurnedIf(m_priv.dwJobFlags.rotate180 != inverted, Upright());
    }

    uint8_t Punched() const { return Finished(kPunched, true); }

    uint8_t Stapled(int stapleOrientation) const {
        switch (m_priv.wStaple.position) {
            case staple::kUpperLeft:
                return Finished(kStapledUpperLeft,
                                m_records.model.Series() != 3 || m_records.model.Number() != 56);
            case staple::kUpperRight:
                return Finished(kStapledUpperRight, m_priv.wFeedEdge.edgeSelector == 2
                                                        ? stapleOrientation == kPortrait
                                                        : stapleOrientation != kLandscape);
            case staple::kTwo:
                if (UsesFeedEdgeLayout(m_records)) return ByFeedEdge(kStapledAlongEdge);
                return TurnedIf(IsOneUp() && m_priv.dwJobFlags.rotate180, TurnedIf(m_landscape, Upright()));
            default: return 0;
        }
    }

private:
    uint8_t Upright() const { return m_landscape ? 1 : 0; }
    bool IsOneUp() const { return m_priv.wPagesPerSheet < 2; }

    // `turnsLandscape` counts only for a model or job without feed-edge rules.
    uint8_t Finished(const RulesByOrientation& rules, bool turnsLandscape) const {
        if (UsesFeedEdgeLayout(m_records)) return ByFeedEdge(rules);
        const bool turn = m_priv.dwJobFlags.bindingTurn ? TurnsWhenBoundOn(kBindShortEdge)
                                                        : IsOneUp() && m_priv.dwJobFlags.rotate180;
        return TurnedIf(turn, TurnedIf(m_landscape && turnsLandscape, Upright()));
    }

    bool TurnsWhenBoundOn(unsigned edge) const {
        return m_priv.dwJobFlags.bindingTurn && IsOneUp() && IsDuplexOn(m_records) &&
               m_priv.wBinding.edge == edge;
    }

    uint8_t ByFeedEdge(const RulesByOrientation& both) const {
        const FeedEdgeRules& rules = m_landscape ? both.landscape : both.portrait;
        const FeedEdgeWord feed = m_priv.wFeedEdge;
        if (feed.mode > kMixedPaperMode) return rules.otherModes;
        const bool mixed = feed.mode == kMixedPaperMode;
        const uint8_t code = mixed ? ByPosition(rules.mixedPaper.For(feed.edgeSelector))
                                   : ByFeedAndLayout(rules.modes[feed.mode].For(feed.edgeSelector));
        const unsigned turningEdge = (mixed ? Position() : feed.mode) <= 1 ? kBindLongEdge : kBindShortEdge;
        return TurnedIf(rules.turnsForBinding && TurnsWhenBoundOn(turningEdge), code);
    }

    uint8_t ByFeedAndLayout(const ByLayout& rule) const {
        if (m_longEdgeFeed) return rule.longEdgeFeed;
        if (IsOneUp() || m_priv.wBooklet.LaidOutByHost()) return rule.onePage;
        return m_priv.dwLayoutFlags.turned ? rule.turnedSheet : rule.severalPages;
    }

    uint8_t ByPosition(const TurnAt& rule) const {
        const unsigned turns =
            m_longEdgeFeed ? rule.longEdgeFeed >> Position() : rule.shortEdgeFeed >> MixedPosition();
        return TurnedIf((turns & 1) != 0, Upright());
    }

    unsigned Position() const { return m_landscape ? m_priv.wFeedEdge.landscape : m_priv.wFeedEdge.portrait; }
    unsigned MixedPosition() const {
        return m_landscape ? m_priv.wMixedBind.landscape : m_priv.wMixedBind.portrait;
    }

    // On these models the option sub-trays and the mailbox take the sheet the other way round.
    bool LeavesTurned() const {
        const MdBase& model = m_records.model;
        const bool affected = (model.Series() == 2 && model.Number() == 25) ||
                              (model.Series() == 1 && IsOneOf(model.Number(), {28, 29}));
        const OutputInfo* output = m_records.settings.GetOutputInfo();
        return affected && output && IsOneOf(output->wOutputCode, {0x3e, 0x47, 0x48});
    }

    bool IsFlippedLargePaper() const {
        const PaperItem* item = OutputPaperItem(m_records);
        return m_records.job.dwLargePaperFlip.on && item &&
               IsOneOf(item->wPaperCode,
                       {paper::kTabloid, paper::kLedger, paper::kA3, paper::kB4, paper::k8K});
    }

    bool IsStapledAcrossFeed() const {
        return m_longEdgeFeed && m_priv.wStaple.on && m_priv.wStaple.position == staple::kUpperRight &&
               !m_priv.wFeedEdge.on;
    }

    const JobRecords& m_records;
    const DmPrivate& m_priv;
    const bool m_landscape;
    const bool m_longEdgeFeed;
};

}  // namespace

uint8_t CPDLInit::GetOrientationOfPage(CHostPrint& host) const {
    const auto records = RecordsOf(host);
    const bool finished =
        records && records->settings.HasFinishingPositions() && records->priv.AsksForFinishing();
    return finished ? GetPageOrientationEx(host) : GetPageOrientation(host);
}

uint8_t CPDLInit::GetPageOrientation(CHostPrint& host) {
    const auto records = RecordsOf(host);
    return records && records->priv.bForcePortrait == 0 ? Page(host, *records).Unfinished() : 0;
}

uint8_t CPDLInit::GetPageOrientationEx(CHostPrint& host) const {
    const auto records = RecordsOf(host);
    if (!records || records->priv.bForcePortrait != 0) return 0;
    const Page page(host, *records);
    if (records->priv.IsStapling()) return page.Stapled(m_sStapleOrientation);
    // Finishing that is asked for but not available does not take place.
    return records->priv.IsPunching() ? page.Punched() : page.Unfinished();
}

}  // namespace pcl5c
