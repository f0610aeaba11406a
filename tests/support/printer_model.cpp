// ReadJob: a printer that follows the tokens of a stream and notes what it would draw.
#include <sstream>
#include <utility>

#include "support/color_model.h"
#include "support/download_decoder.h"
#include "support/font_model.h"
#include "support/pen_model.h"
#include "support/printed_job.h"
#include "support/raster_decoder.h"
#include "support/stream_scanner.h"

namespace pcl5c::test {
namespace reader {
namespace {

constexpr int kUserPattern = 4;       // of ESC*v#T and ESC*c#P
constexpr int kCurrentPattern = 5;    // of ESC*c#P
constexpr int kHpglUserPattern = 22;  // of FT and SV

// Everything that a reset forgets, temporary fonts and patterns among it.
struct Memory {
    PrintState state;
    ColorModel colors;
    FontModel fonts;
    PenModel pen;
    // Shared with the marks, so a pattern that is deleted or replaced lives on in what it painted.
    std::map<int, std::shared_ptr<const DownloadedPattern>> patterns;
    std::map<std::string, double> values;  // the last one of each escape
};

std::optional<int> UserPatternOf(const std::vector<double>& parameters) {
    if (parameters.size() < 2 || parameters[0] != kHpglUserPattern) return std::nullopt;
    return ToInt(parameters[1]);
}

// Runs the tokens in order and adds their marks to the job. now_ is what a reset clears; the open
// raster, the open page and the pixel budget are kept outside it.
class Printer {
public:
    Printer(PrintedJob& job, const ReadOptions& options)
        : job_(job), options_(options), pixel_budget_(options.max_pixel_bytes) {}

    // While a raster is open, its tokens bypass everything else. Otherwise fonts and colours take
    // the token first, so that the code below sees their new state.
    void Run(std::size_t index) {
        index_ = index;
        const Token& token = job_.tokens[index];
        if (rows_) return RunInRaster(token);
        if (auto font = now_.fonts.Run(token)) job_.fonts.push_back(std::move(font));
        now_.colors.Run(token);
        switch (token.kind) {
            case TokenKind::kUniversalExit: Reset(); break;
            case TokenKind::kEscape: RunEscape(token); break;
            case TokenKind::kHpgl: RunHpgl(token); break;
            case TokenKind::kText: Print(now_.fonts.Print(token.text)); break;
            case TokenKind::kFormFeed:
                // Opens a page if none is open, so that a form feed alone still gives an empty
                // page; the other page ends do not.
                Page();
                EndPage();
                break;
            case TokenKind::kPjl:
            case TokenKind::kScrivel: break;
        }
    }

    void Finish() {
        Require(!rows_, "a raster is left open");
        now_.fonts.FinishCharacter();
    }

private:
    PrintedPage& Page() {
        if (!std::exchange(page_open_, true)) job_.pages.emplace_back();
        return job_.pages.back();
    }

    // Adds no page itself; the next call of Page does. The cursor is NaN until both coordinates
    // are set again.
    void EndPage() {
        page_open_ = false;
        now_.state.cursor = {};
    }

    void Reset() {
        EndPage();
        now_ = {};
    }

    double Value(const std::string& escape, double initial = 0) const {
        const auto found = now_.values.find(escape);
        return found == now_.values.end() ? initial : found->second;
    }

    // Throws rather than giving null, so callers may use the result unchecked, or call this for
    // the fault alone.
    std::shared_ptr<const DownloadedPattern> HeldPattern(int id) const {
        const auto found = now_.patterns.find(id);
        if (found == now_.patterns.end())
            throw Fault{"the printer does not hold pattern " + std::to_string(id)};
        return found->second;
    }

    // Takes a snapshot for one mark. The user pattern is looked up now and not at its selection,
    // so a mark drawn after its deletion is a fault.
    PrintState State() const {
        PrintState state = now_.state;
        state.offset = job_.tokens[index_].offset;
        state.foreground = now_.colors.Foreground();
        if (state.pattern_type == kUserPattern) state.pattern = HeldPattern(state.pattern_id);
        return state;
    }

    void RunEscape(const Token& token) {
        const std::string& name = token.name;
        const int value = ToInt(token.value);
        // Stays valid after Reset, which assigns to now_ in place.
        PrintState& state = now_.state;
        // Stored before the command acts, since later commands read their operands back with
        // Value; a reset then wipes this entry too.
        now_.values[name] = token.value;

        if (name == "E") Reset();
        if (IsListed(" &lA &lH &lO &lS ", name)) EndPage();
        if (name == "*pX") Move(state.cursor.x, token);
        if (name == "*pY") Move(state.cursor.y, token);
        // The cursor passes to the pen with %1B and back with %1A; with another value each side
        // keeps its own place.
        if (name == "%B" && value == 1) now_.pen.position = state.cursor;
        if (name == "%A" && value == 1) state.cursor = now_.pen.position;
        // Otherwise lines of the next HP-GL/2 section would join a path that was begun in this
        // one.
        if (name == "%A") now_.pen.EndStroke();
        if (name == "*lO") state.logical_operation = value;
        if (name == "*lR") state.pixel_placement = value;
        if (name == "*vN") state.source_transparency = value;
        if (name == "*vO") state.pattern_transparency = value;
        if (name == "&aP") state.print_direction = value;
        if (name == "*vT") SelectPattern(value);
        if (name == "*cW") DefinePattern(token.data);
        if (name == "*cQ" && (value == 0 || value == 1)) now_.patterns.clear();
        // Deletes just the pattern whose id ESC*c#G gave last.
        if (name == "*cQ" && value == 2) now_.patterns.erase(ToInt(Value("*cG")));
        if (name == "*cP") FillRectangle(value);
        if (name == "(X") CheckFont(value);
        if (name == "*rA") StartRaster(value);
        // The next raster starts with compression method 0 again.
        if (name == "*rC") now_.values.erase("*bM");
        // Transfers in an open raster are handled in RunInRaster, so one that arrives here has no
        // raster.
        Require(name != "*bW", "raster data outside a raster");
    }

    // A relative move from an open coordinate leaves it NaN.
    static void Move(double& coordinate, const Token& token) {
        const bool relative = token.text[0] == '+' || token.text[0] == '-';
        coordinate = relative ? coordinate + token.value : token.value;
    }

    void SelectPattern(int type) {
        now_.state.pattern_type = type;
        now_.state.pattern_id = ToInt(Value("*cG"));
        // Called only for its fault, so that a bad selection is reported even if nothing is drawn
        // with it.
        if (type == kUserPattern) HeldPattern(now_.state.pattern_id);
    }

    void DefinePattern(std::string_view bytes) {
        const auto pattern = std::make_shared<DownloadedPattern>(DecodePattern(bytes, now_.colors.Coding()));
        pattern->id = ToInt(Value("*cG"));
        // Puts a new object under the id instead of changing the old one, which earlier marks may
        // still hold.
        now_.patterns[pattern->id] = pattern;
        job_.patterns.push_back(pattern);
    }

    void FillRectangle(int type) {
        PrintedRectangle rectangle{State(), Value("*cA"), Value("*cB"), type, ToInt(Value("*cG"))};
        // State() has filled in the current pattern, which is right for type 5 alone. Type 4 takes
        // the pattern of ESC*c#G instead, and other types have none.
        if (type != kCurrentPattern) {
            rectangle.state.pattern = type == kUserPattern ? HeldPattern(rectangle.fill_id) : nullptr;
        }
        Page().rectangles.push_back(std::move(rectangle));
    }

    // Looks ahead past cursor moves: ESC(9X, ESC*p1X and then a SCRIVEL block is accepted, but the
    // same font before plain text is a fault.
    void CheckFont(int id) const {
        if (now_.fonts.Holds(id) || options_.ignore_unknown_fonts) return;
        std::size_t next = index_ + 1;
        while (next < job_.tokens.size() && IsListed(" *pX *pY ", job_.tokens[next].name)) ++next;
        if (next < job_.tokens.size() && job_.tokens[next].kind == TokenKind::kScrivel) return;
        throw Fault{"the printer does not hold font " + std::to_string(id)};
    }

    void Print(std::vector<PrintedCharacter> characters) {
        for (PrintedCharacter& character : characters) {
            character.state = State();
            Page().characters.push_back(std::move(character));
            // The width of a character is not modelled, so after the first one x is open while y
            // stays.
            now_.state.cursor.x = Position().x;
        }
    }

    void StartRaster(int mode) {
        PrintedRaster raster;
        raster.state = State();
        raster.start_mode = mode;
        // Modes 0 and 2 start at the left edge; 1 and 3 keep the cursor's x.
        if (mode == 0 || mode == 2) raster.state.cursor.x = 0;
        raster.resolution = ToInt(Value("*tR", raster.resolution));
        raster.width = ToInt(Value("*rS"));
        raster.height = ToInt(Value("*rT"));
        if (mode >= 2) {
            raster.destination_width = Value("*tH");
            raster.destination_height = Value("*tV");
        }
        // Without a configure-image-data command the raster keeps the default coding, one bit with
        // 1 as black.
        if (now_.values.contains("*vW")) raster.coding = now_.colors.Coding();
        // The decoder gets the raster in its place on the page, so that rows sent later land
        // there. No second raster can be added while rows_ is set, so that place does not move.
        rows_.emplace(Page().rasters.emplace_back(std::move(raster)), pixel_budget_);
    }

    // The printer would ignore any other command here, or end the raster for it.
    void RunInRaster(const Token& token) {
        if (token.name == "*bW") return rows_->Transfer(ToInt(Value("*bM")), token.data);
        if (token.name == "*bY") return rows_->SkipRows(ToInt(token.value));
        Require(IsListed(" *bM *rB *rC ", token.name), "a raster is left open");
        if (token.name != "*bM") {
            // The raster is closed before RunEscape sees the token, and the cursor is left open
            // because the end of a raster does not fix it.
            rows_.reset();
            now_.state.cursor = {};
        }
        RunEscape(token);
    }

    void RunHpgl(const Token& token) {
        const std::vector<double>& given = token.parameters;
        if (token.name == "MC") {
            const bool merges = !given.empty() && given[0] == 1;
            // MC1,90 gives 90, MC1 gives 168, and MC0 or a bare MC goes back to 252.
            now_.state.logical_operation = !merges ? 252 : given.size() > 1 ? ToInt(given[1]) : 168;
        }
        if (token.name == "FT" || token.name == "SV") {
            // Checks the pattern at the command itself, even if nothing is painted afterwards.
            if (const auto id = UserPatternOf(given)) HeldPattern(*id);
        }
        // Has to come before the pen runs the token, since LB leaves the pen position open.
        if (token.name == "LB") PrintLabel(token.text);
        for (PrintedPath& path : now_.pen.Run(token)) Draw(std::move(path));
    }

    void PrintLabel(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            PrintedCharacter character;
            character.state = State();
            // The first byte stands at the pen; where the later ones stand is unknown.
            character.state.cursor = i == 0 ? now_.pen.position : Position();
            character.code = static_cast<int>(ByteAt(text, i));
            character.typeface = ToInt(Value("(sT"));
            character.in_label = true;
            Page().characters.push_back(std::move(character));
        }
    }

    void Draw(PrintedPath path) {
        path.state = State();
        // The pattern of ESC*v#T does not paint paths. Fills look at FT and lines at SV, in the
        // settings that the path was given.
        path.state.pattern = nullptr;
        path.pen_color = now_.colors.PenColor();
        const auto paint = path.settings.find(IsListed(" FP WG RA RR ", path.command) ? "FT" : "SV");
        if (paint != path.settings.end()) {
            if (const auto id = UserPatternOf(paint->second)) path.state.pattern = HeldPattern(*id);
        }
        Page().paths.push_back(std::move(path));
    }

    PrintedJob& job_;
    const ReadOptions& options_;
    std::size_t pixel_budget_;
    std::size_t index_ = 0;
    bool page_open_ = false;
    Memory now_;
    std::optional<RasterDecoder> rows_;  // while a raster is open
};

// The fault, then the tokens that lead up to it.
std::string Report(const Fault& fault, const std::vector<Token>& tokens, std::size_t index) {
    constexpr std::size_t kContext = 8;
    std::ostringstream out;
    out << "offset " << tokens[index].offset << ": " << fault.what;
    // The min keeps the unsigned start from wrapping: index 3 starts at 0, index 20 at 12.
    for (std::size_t i = index - std::min(index, kContext); i <= index; ++i) {
        out << (i == index ? "\n> " : "\n  ") << tokens[i];
    }
    return out.str();
}

}  // namespace
}  // namespace reader

PrintedJob ReadJob(std::string_view bytes, const ReadOptions& options) {
    PrintedJob job{ReadStream(bytes), {}, {}, {}};
    reader::Printer printer(job, options);
    // Declared outside the try block so that the handler knows which token failed.
    std::size_t index = 0;
    try {
        for (; index < job.tokens.size(); ++index) printer.Run(index);
        // If ReadStream already found a fault, the stream stops short and a raster left open says
        // nothing new.
        if (job.error.empty()) printer.Finish();
    } catch (const reader::Fault& fault) {
        // A fault from Finish comes with index one past the end, so the report points at the last
        // token.
        job.error = reader::Report(fault, job.tokens, std::min(index, job.tokens.size() - 1));
    }
    return job;
}

}  // namespace pcl5c::test
