// Text runs in fuzzed fonts, through every text mode. The stream must pass the strict reader, and no run may
// give the printer a job command, unless it is raw text, which is there to do so.
#include <deque>
#include <limits>
#include <numeric>

#include "base/text.h"
#include "devhost/clip.h"
#include "devhost/printer_fonts.h"
#include "devhost/text_line.h"
#include "fuzzed_font.h"
#include "module/exports.h"
#include "support/printed_job.h"

namespace pcl5c::fuzz {
namespace {

using devhost::Brush;
using devhost::Model;

constexpr int kMostSteps = 32;
constexpr size_t kMostFonts = 8;
constexpr int kMoreFontsThanTheCacheHolds = 260;
constexpr uint32_t kPageExtent = 5000;
constexpr uint32_t kMaskRop = 0x00A803A9;

// Each edge is drawn on its own and nothing sorts them, so left may lie right of right and top
// below bottom.
Rect TakeRect(Input& in) {
    return {TakeNumber(in, kPageExtent), TakeNumber(in, kPageExtent), TakeNumber(in, kPageExtent),
            TakeNumber(in, kPageExtent)};
}

Brush TakeBrush(Input& in) {
    const uint32_t color = in.OneOf({0x000000U, 0xFFFFFFU, 0x808080U, 0x2020C0U, 0xFF000000U});
    switch (in.Below(8)) {
        case 6: return {devhost::Hatch::kCross, color};
        case 7: return Brush(devhost::Bitmap(8, 8, in.OneOf<uint16_t>({1, 24})));
        default: return Brush(color);
    }
}

// Draws 0 to 14 give two characters and only 15 gives the rare length, so long runs come up
// without slowing down most inputs.
size_t TakeLength(Input& in, size_t rare) { return in.Below(16) == 15 ? rare : 2; }

// A long one has more characters than a soft font has codes under one lead byte.
std::u16string TakeRange(Input& in) {
    std::u16string text(TakeLength(in, 260), u'\0');
    // The codes count up from the start: 'a' with length 2 gives "ab". A start at 1 with length
    // 260 runs through all control codes up to U+0104, and U+6FFF changes its high byte at the
    // second character.
    std::iota(text.begin(), text.end(), in.OneOf({u'\1', u'a', u'\u0430', u'\u3042', u'\u6FFF'}));
    return text;
}

std::u16string TakeText(Input& in) {
    std::u16string text;
    for (uint32_t pieces = in.Below(4); pieces > 0; --pieces) {
        switch (in.Below(8)) {
            case 0:
                // The escape literals are split because a hex escape takes every hex digit after
                // it, so "\x1BE" would be the single character 0x1BE. Likewise "\30" would be one
                // octal code instead of code 3 and a zero.
                text +=
                    in.OneOf({u"!R!RES;EXIT;", u"\x1B%-12345X@PJL RESET\r\n",
                              u"\x1B"
                              u"E",
                              u"\f",
                              u"\3"
                              u"0;IN;",
                              u" ", u"\u3000", u"\u3042\u8868", u"\u00E9\u03A9", u"\U0001F600", u"\uFFFF"});
                break;
            case 1: text += in.Below(4) == 3 ? in.Take<char16_t>() : u'\u03A9'; break;
            case 2: text.append(TakeLength(in, 70), FuzzedFont::kLargeCode); break;
            case 3: text += TakeRange(in); break;
            default: text += in.Take<uint8_t>();
        }
    }
    return text;
}

// The printer reads raw text as it stands, so it has to be a sound command for the stream to be one.
std::u16string AsComment(std::u16string text) {
    // A quote would close the comment's string and an escape byte would begin a new command. Both
    // halves of the code are tested, since either can hold such a byte: U+2241 goes because its
    // high byte is 0x22, the quote.
    std::erase_if(text, [](char16_t code) {
        const auto ends = [](int byte) { return byte == '"' || byte == '\x1B'; };
        return ends(code >> 8) || ends(code & 0xFF);
    });
    return u"!R!CMNT \"" + text + u"\";EXIT;";
}

// The bounds stay where the line was laid out.
void MovePositions(Input& in, std::vector<Point>& positions) {
    // front() and back() below need at least one position.
    if (positions.empty()) return;
    switch (in.Below(8)) {
        case 4: std::ranges::fill(positions, Point{INT32_MIN, INT32_MIN}); break;
        case 5: std::ranges::fill(positions, TakePoint(in, kPageExtent)); break;
        case 6: positions.front() = TakePoint(in, kPageExtent); break;
        case 7: positions.back() = TakePoint(in, kPageExtent); break;
        default: break;
    }
}

std::optional<devhost::Clip> TakeClip(Input& in, Rect bounds) {
    // Added in 64 bits, since two edges of 2,000,000,000 sum to more than an int32_t holds, while
    // their middle fits again.
    const auto middle = static_cast<int32_t>((int64_t{bounds.left} + bounds.right) / 2);
    switch (in.Below(8)) {
        case 3: return devhost::Clip({bounds});
        case 4: return devhost::Clip({{middle, bounds.top, bounds.right, bounds.bottom}});
        case 5: return devhost::Clip({TakeRect(in)});
        case 6: return devhost::Clip({bounds, TakeRect(in)});
        // A clip that is given nothing differs from no clip at all, for which PrintRun passes a
        // null pointer.
        case 7: return devhost::Clip({});
        default: return std::nullopt;
    }
}

// At most one pointer is cleared per run, and draws 0 to 24 leave the record as it is. PrintRun
// calls this last, or its own assignments would put the pointer back.
void WithholdOnePart(Input& in, TextOutRecord& record) {
    switch (in.Below(32)) {
        case 25: record.pTarget = nullptr; break;
        case 26: record.pFont = nullptr; break;
        case 27: record.pForeBrush = nullptr; break;
        case 28: record.pOpaqueBrush = nullptr; break;
        case 29: record.pwText = nullptr; break;
        case 30: record.pPositions = nullptr; break;
        case 31: record.pGlyphIndices = nullptr; break;
        default: break;
    }
}

bool IsJobCommand(const test::Token& token) {
    using enum test::TokenKind;
    // Of the escape sequences only the reset counts, since text needs others to choose fonts and
    // move the cursor.
    return token.kind == kUniversalExit || token.kind == kPjl || token.kind == kScrivel ||
           token.kind == kFormFeed || (token.kind == kEscape && token.name == "E");
}

class TextJob {
public:
    // The order matters: the substitution table holds the command font's number, which is the
    // length of the font list, so TakePrinterFonts has to fill that list first.
    explicit TextJob(Input& in) : m_in(in), m_host(in.OneOf({Model::kColor, Model::kMonochrome})) {
        TakeSettings();
        TakeLayout();
        TakePrinterFonts();
        TakeSubstitutionTable();
        TakeTextOptions();
    }

    void Print() {
        m_job.StartDoc();
        m_job.StartPage();
        // The steps use m_font and draw an index below the number of fonts, so one font must exist
        // before the first step.
        AddFont();
        for (int step = 0; step < kMostSteps && !m_in.IsEmpty(); ++step) TakeStep();
        m_job.EndPage();
        m_job.EndDoc();
    }

    void Check() const {
        Require(m_host.drawing->openCalls == 0 && m_host.openSizeQueries == 0, "a host call is left open");
        const test::PrintedJob printed = test::ReadJob(m_host.output, {.max_pixel_bytes = 0});
        Require(printed.error.empty(), printed.error);
        for (const test::Token& token : printed.tokens) {
            // Commands between runs are expected, as pages and documents begin and end there. Each
            // range excludes its end: if a run wrote bytes 100 to 139, a command at 140 belongs to
            // what came after it. The offsets count from the start of the output, so nothing may
            // take the output away before this check.
            if (!IsJobCommand(token)) continue;
            for (const auto& [start, end] : m_documentText) {
                Require(token.offset < start || token.offset >= end, "text became a command: " + token.text);
            }
        }
    }

private:
    void TakeSettings() {
        platform::SystemModel& system = platform::System();
        // Code page 1252 has one byte per character, while 932 mixes one and two.
        system.ansiCodePage = m_in.OneOf({1252U, 932U});
        system.oemCodePage = m_in.OneOf({437U, 932U, 65001U});
        m_settings.SetResolution(m_in.OneOf<int16_t>({600, 300, 1200}));
        m_settings.devmode.dmOrientation = m_in.OneOf<int16_t>({kPortrait, kLandscape});
        if (m_in.Flag()) m_settings.platformKind = kAnsiPlatform;
        m_settings.model.dwModelCaps1.regional = m_in.Flag();
        m_settings.priv.dClampTextStart = m_in.Flag();
        if (m_in.Below(8) == 7) m_settings.withheld.insert(&m_settings.form);
    }

    void TakeLayout() {
        using Limits = std::numeric_limits<float>;
        ScaleInfo& layout = m_host.scale;
        layout.dwScaleFlags.rotated = m_in.Below(4) == 3;
        layout.dwScaleFlags.scaled = m_in.Below(4) == 3;
        // Not a number fails every ordered comparison, so a test that only rejects values below or
        // above a limit lets it through.
        layout.fScale =
            m_in.OneOf({0.5F, 1.0F, 1.5F, 0.0F, -1.0F, 1e9F, Limits::infinity(), Limits::quiet_NaN()});
        // Scaling and turning go pixel by pixel.
        if (layout.dwScaleFlags.scaled || layout.dwScaleFlags.rotated) m_largeGlyphsLeft = 1;
    }

    // The command font stays the last of the list.
    void TakePrinterFonts() {
        std::vector<devhost::PrinterFont>& fonts = m_printerFonts.fonts;
        devhost::PrinterFont extra = {TakeName(m_in), TakeStyleName(m_in), m_in.Take<uint16_t>(),
                                      m_in.Take<uint16_t>()};
        if (extra.family == kFaceForCommandFont) extra.family.clear();  // its text would turn raw unnoticed
        extra.record.wFlags = m_in.Flag();
        // Inserting before the last entry needs a list that is not empty. The copies are all
        // alike, so the list may hold 70 fonts of the same name.
        fonts.insert(fonts.end() - 1, m_in.OneOf<size_t>({0, 1, 70}), extra);
        SetField(m_settings.fontFiles.front().wszFdfName,
                 m_in.OneOf({u"ZvAgf14.fdf", u"ZvBitPCL.fdf", u"Other.fdf"}));
        // The file list is cleared only after front() has been used above. Without deviceFonts,
        // m_printerFonts still holds its list, so CommandFont keeps its number.
        const uint32_t missing = m_in.Below(16);
        if (missing == 14) m_settings.fontFiles.clear();
        if (missing == 15) m_settings.deviceFonts = nullptr;
    }

    // A name that is too long fills its field, without a terminator.
    static std::string StoredName(std::u16string name) {
        // The field is always 64 bytes: a name of 5 characters gets 27 zero characters after it,
        // and one of 40 is cut to 32.
        name.resize(32);
        return {reinterpret_cast<const char*>(name.data()), name.size() * sizeof(char16_t)};
    }

    // Any number but the command font's, which would make the text raw.
    uint16_t TakeSubstitute() {
        // Cut to 16 bits before the comparison, or a wider number could pass it and then wrap
        // round to the command font's.
        const auto number = static_cast<uint16_t>(TakeFontNumber(m_in));
        return number == CommandFont() ? 0 : number;
    }

    // The rows name their printer fonts, or else number them.
    void TakeSubstitutionTable() {
        const bool numbered = m_in.Flag();
        std::string table;
        for (uint32_t rows = m_in.Below(4); rows > 0; --rows) {
            table += StoredName(TakeName(m_in));
            table += numbered ? devhost::BytesOf(TakeSubstitute()) : StoredName(TakeName(m_in));
        }
        // TakeSubstitute keeps the command font's number out of the other rows, so this row alone
        // brings it in, under the face that MayBeRawText knows.
        if (numbered) table += StoredName(kFaceForCommandFont) + devhost::BytesOf(CommandFont());
        // One odd byte makes the size of the value no whole number of rows.
        if (m_in.Below(16) == 15) table += '\0';
        (m_in.Flag() ? m_settings.namedValuesAlt : m_settings.namedValues)["ZuFontSubW"] = table;
    }

    void TakeTextOptions() {
        m_settings.devmode.dmTTOption =
            m_in.OneOf<int16_t>({kSubstitutePrinterFonts, kPrintAsBitmaps, kSubstitutePrinterFonts,
                                 kDownloadTrueType, kDownloadOutlines, -1});
        m_settings.priv.wTextClipTest.on = m_in.Flag();
    }

    // Font numbers start at 1 and the command font is last, so its number equals the size of the
    // list: 70 fonts added to a list of 2 make it 72.
    uint16_t CommandFont() const { return static_cast<uint16_t>(m_printerFonts.fonts.size()); }

    // Covers the number and both faces by which a run can turn raw. A wrong yes only costs a
    // check, as Send then records no range, but a wrong no would make Check report a command that
    // raw text may well give.
    bool MayBeRawText(const FontInfo& info) const {
        const std::u16string_view face = TextOrEmpty(info.pwszFaceName);
        return info.dwDeviceFont == CommandFont() || face == kRawFace || face == kFaceForCommandFont;
    }

    void TakeStep() {
        switch (m_in.Below(16)) {
            case 0: AddFont(); break;
            case 1: m_font = &m_fonts[m_in.Below(static_cast<uint32_t>(m_fonts.size()))]; break;
            case 2: TakeTextOptions(); break;
            case 3: TurnPage(); break;
            case 4:
                if (m_in.Below(64) == 63) PrintInManyFonts();
                break;
            case 5:
            case 6:
            case 7:
            case 8: m_font->ChangeOneTrait(m_in); break;
            default: PrintRun();
        }
    }

    void AddFont() {
        // With the list full, the current font stays in use.
        if (m_fonts.size() < kMostFonts) m_font = &m_fonts.emplace_back(m_host, m_in);
    }

    // Leaves a page open on every path, since the next step may print at once.
    void TurnPage() {
        m_job.EndPage();
        if (m_in.Flag()) {
            m_job.EndDoc();
            m_job.StartDoc();
        }
        m_job.StartPage();
    }

    void PrintInManyFonts() {
        // The flag is set even if the font then proves unfit, so this long loop is tried once per
        // job. Raw fonts are left out because Send is told below that the text is not raw.
        if (std::exchange(m_printedManyFonts, true) || MayBeRawText(m_font->font.info)) return;
        devhost::TextLine line(m_host, m_font->font, u"a", {100, 200});
        for (int i = 0; i < kMoreFontsThanTheCacheHolds; ++i) {
            // The key grows by 8 per pass and so never repeats within the loop, while the glyphs
            // stay the same. The font keeps its last key afterwards.
            m_font->font.info.dwFontKey += kMostFonts;
            Send(line.record, false);
        }
    }

    void PrintRun() {
        std::u16string text = TakeText(m_in);
        // The allowance is shared by all runs of the job. With 40 left, a run of 70 large glyphs
        // keeps 40 of them, and later runs lose all of theirs.
        std::erase_if(
            text, [&](char16_t code) { return code == FuzzedFont::kLargeCode && --m_largeGlyphsLeft < 0; });
        const bool raw = MayBeRawText(m_font->font.info);
        devhost::TextLine line(m_host, m_font->font, raw ? AsComment(text) : text,
                               TakePoint(m_in, kPageExtent));
        MovePositions(m_in, line.positions);

        TextOutRecord& record = line.record;
        // The module reads from copies, which end at their last element, so that a memory checker
        // can notice a read beyond it. They are made after MovePositions, or the moved positions
        // would not reach the module, and must live until Send returns.
        const std::vector codes(line.codes.begin(), line.codes.end());
        const std::vector positions = line.positions;
        const std::vector glyphIndices = line.glyphIndices;
        record.pwText = codes.data();
        record.pPositions = positions.data();
        record.pGlyphIndices = glyphIndices.data();

        Brush ink = TakeBrush(m_in);
        Brush paper = TakeBrush(m_in);
        record.pForeBrush = &ink;
        if (m_in.Flag()) {
            line.SetBackground(paper);
            record.dwOpaqueMix = m_in.Below(18);
        }
        // Taken before the bounds may be replaced below, so the clip is built around the bounds of
        // the laid-out line. The record points into this local, which has to outlive the call.
        std::optional<devhost::Clip> clip = TakeClip(m_in, record.rcBounds);
        record.pClip = clip ? &*clip : nullptr;
        if (m_in.Below(8) == 7) record.rcBounds = TakeRect(m_in);
        if (m_in.Below(4) == 3) record.dwRop = kMaskRop;
        record.pFont = m_font;
        WithholdOnePart(m_in, record);
        Send(record, raw);
    }

    void Send(TextOutRecord& record, bool raw) {
        // A call that writes nothing leaves an empty range, which no token can fall into.
        const size_t start = m_host.output.size();
        m_job.module->EmitTextOut(0, &record);
        if (!raw) m_documentText.emplace_back(start, m_host.output.size());
    }

    Input& m_in;
    // Members are built in this order and destroyed in reverse: the settings reference, the
    // printer fonts and the job all refer to the host, so it has to come before them.
    devhost::Host m_host;
    devhost::Settings& m_settings = m_host.settings;
    devhost::PrinterFonts m_printerFonts{m_settings};
    // A deque, because adding at its end leaves the existing elements in place. In a vector,
    // growth would leave earlier pointers to a font dangling.
    std::deque<FuzzedFont> m_fonts;
    FuzzedFont* m_font = nullptr;
    devhost::PrintJob m_job{m_host, GetClass};
    std::vector<std::pair<size_t, size_t>> m_documentText;  // what each run wrote, as offsets in the stream
    int m_largeGlyphsLeft = 40;                             // enough to overrun the printer's memory
    bool m_printedManyFonts = false;
};

}  // namespace
}  // namespace pcl5c::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Comes before the job, whose constructor writes code pages into the global system, so that
    // one input does not affect the next.
    pcl5c::fuzz::FreshSystem();
    pcl5c::fuzz::Input in(data, size);
    pcl5c::fuzz::TextJob job(in);
    job.Print();
    job.Check();
    return 0;
}
