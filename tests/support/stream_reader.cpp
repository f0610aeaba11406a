#include "support/stream_reader.h"

#include <cmath>
#include <utility>

#include "support/hpgl_reader.h"
#include "support/stream_scanner.h"

namespace pcl5c::test {
namespace reader {
namespace {

constexpr std::string_view kUniversalExit = "\x1B%-12345X";
constexpr std::string_view kScrivelStart = "!R!";
constexpr std::size_t kMaxBlockSize = 32767;
constexpr unsigned kTrueTypeCharacter = 15;

// Text that lands in an open escape ends it with some letter, so only real commands pass.
constexpr std::string_view kEscapes =
    " %A %B &aC &aG &aH &aL &aM &aP &aR &aV &bM &cT &fS &kH &lA &lC &lD &lE &lF &lG &lH &lL &lM &lO &lS &lU"
    " &lX &lZ &pC &pI &pS &tP &uD (sB (sH (sP (sS (sT (sV (sW )sW *bM *bW *bY *cA *cB *cD *cE *cF *cG *cH"
    " *cK *cL *cP *cQ *cT *cV *cW *cX *cY *lO *lR *oW *pP *pR *pX *pY *rA *rB *rC *rF *rS *rT *rU *tH *tJ"
    " *tK *tR *tV *vA *vB *vC *vI *vN *vO *vS *vT *vW ";

bool IsLowerCaseRange(char c) { return c >= '`' && c <= '~'; }

class StreamReader {
public:
    StreamReader(Scanner& in, std::vector<Token>& tokens)
        : in_(in), tokens_(tokens), mode_(in.Sees("@PJL") ? Mode::kPjl : Mode::kPcl) {}

    void ReadNext() {
        const std::size_t start = in_.Offset();
        if (in_.Skip(kUniversalExit)) {
            Add(TokenKind::kUniversalExit, start);
            Reset(Mode::kPjl);
        } else if (in_.Peek() == kEsc) {
            ReadEscape();
        } else if (mode_ == Mode::kHpgl) {
            tokens_.push_back(hpgl_.Read(in_));
        } else if (in_.Sees(kScrivelStart)) {
            ReadScrivel();
        } else if (mode_ == Mode::kPjl) {
            ReadPjl();
        } else if (in_.Skip("\f")) {
            Add(TokenKind::kFormFeed, start);
        } else {
            while (!AtEndOfText()) in_.Take();
            Add(TokenKind::kText, start).text = in_.Since(start);
        }
    }

private:
    enum class Mode { kPjl, kPcl, kHpgl };

    Token& Add(TokenKind kind, std::size_t offset) {
        Token& token = tokens_.emplace_back();
        token.kind = kind;
        token.offset = offset;
        return token;
    }

    void Reset(Mode mode) {
        mode_ = mode;
        hpgl_ = {};
    }

    bool AtEndOfText() const { return in_.AtEnd() || in_.SeesOneOf("\x1B\f") || in_.Sees(kScrivelStart); }

    // Quotes mean nothing here: a line feed ends the line wherever it stands.
    void ReadPjl() {
        const std::size_t start = in_.Offset();
        Require(in_.Sees("@PJL"), "text where a PJL line must start");
        std::string line;
        while (!in_.Skip("\r\n") && !in_.Skip("\n")) {
            Require(in_.Peek() != '\r' && in_.Peek() != '\0', "a control byte inside a PJL line");
            line += in_.TakeInCommand();
        }
        if (line.starts_with("@PJL ENTER LANGUAGE")) mode_ = Mode::kPcl;
        Add(TokenKind::kPjl, start).text = std::move(line);
    }

    std::string TakeScrivelCommand() {
        in_.SkipBlanks();
        Require(IsUpper(in_.Peek()), "no mnemonic where a SCRIVEL command must start");
        std::string command;
        bool quoted = false;
        while (quoted || !in_.Skip(";")) {
            Require(quoted || !in_.Sees(kScrivelStart), "a SCRIVEL block inside another");
            command += in_.TakeInCommand();
            if (command.back() == '"') quoted = !quoted;
        }
        return command;
    }

    void ReadScrivel() {
        const std::size_t start = in_.Offset();
        in_.Skip(kScrivelStart);
        std::vector<std::string> commands;
        for (std::string command; (command = TakeScrivelCommand()) != "EXIT";) commands.push_back(command);
        in_.Skip("\n");
        Token& token = Add(TokenKind::kScrivel, start);
        token.text = in_.Since(start);
        token.commands = std::move(commands);
    }

    void ReadEscape() {
        std::size_t start = in_.Offset();
        in_.Take();
        if (in_.Skip("E")) {
            Add(TokenKind::kEscape, start).name = "E";
            Reset(Mode::kPcl);
            return;
        }
        Require(in_.SeesOneOf("%&()*"), "unfinished or unknown escape");
        std::string prefix(1, in_.Take());
        if (IsLowerCaseRange(in_.Peek())) prefix += in_.Take();
        while (ReadEscapeCommand(prefix, start)) start = in_.Offset();
    }

    // True when the sequence goes on with another command.
    bool ReadEscapeCommand(const std::string& prefix, std::size_t start) {
        Token token;
        token.kind = TokenKind::kEscape;
        token.offset = start;
        const std::size_t value_start = in_.Offset();
        if (in_.SeesNumber()) token.value = in_.TakeNumber();
        token.text = in_.Since(value_start);

        Require(!in_.Sees(kScrivelStart), "a SCRIVEL block inside an unfinished escape");
        const bool goes_on = IsLowerCaseRange(in_.Peek());
        Require(goes_on || (in_.Peek() >= '@' && in_.Peek() <= '_'), "unfinished escape");
        token.name = prefix + static_cast<char>(in_.Take() & ~0x20);
        Require(!token.text.empty() || token.name == "*rC" || token.name == "*rB",
                "malformed number, or text inside an escape");
        // Any letter may name a symbol set.
        Require(prefix == "(" || IsListed(kEscapes, token.name), "unknown command, or text inside an escape");
        Require(mode_ != Mode::kHpgl || token.name == "%A", "a PCL escape in HP-GL/2 mode");

        if (prefix != "(" && token.name.back() == 'W') ReadData(token, goes_on);
        mode_ = token.name == "%B" ? Mode::kHpgl : Mode::kPcl;
        tokens_.push_back(std::move(token));
        return goes_on;
    }

    void ReadData(Token& token, bool goes_on) {
        Require(token.value >= 0 && token.value == std::floor(token.value), "wrong data length");
        token.data = in_.TakeData(token.value);
        if (token.data.size() > kMaxBlockSize) {
            Require(token.name != "*bW", "a raster block over 32767 bytes");
            Require(token.name != "(sW" || ByteAt(token.data, 0) == kTrueTypeCharacter,
                    "a bitmap character block over 32767 bytes");
        }
        // No text belongs straight after these, so what looks like text is left over from a wrong count.
        if (!goes_on && IsListed(" *bW *cW )sW ", token.name)) {
            Require(AtEndOfText(), "wrong data length: stray bytes follow");
        }
    }

    Scanner& in_;
    std::vector<Token>& tokens_;
    Mode mode_;
    HpglReader hpgl_;
};

std::vector<Token> Select(const std::vector<Token>& tokens, TokenKind kind, std::string_view name = {}) {
    std::vector<Token> found;
    for (const Token& token : tokens) {
        if (token.kind == kind && (name.empty() || token.name == name)) found.push_back(token);
    }
    return found;
}

}  // namespace
}  // namespace reader

TokenStream ReadStream(std::string_view bytes) {
    TokenStream stream;
    reader::Scanner in(bytes);
    try {
        reader::StreamReader splitter(in, stream.tokens);
        while (!in.AtEnd()) splitter.ReadNext();
    } catch (const reader::Fault& fault) {
        constexpr std::size_t kContext = 48;
        const std::size_t before = std::min(in.Offset(), kContext);
        stream.error = "offset " + std::to_string(in.Offset()) + ": " + fault.what +
                       "\n  after:  " + Printable(bytes.substr(in.Offset() - before, before)) +
                       "\n  before: " + Printable(in.Rest().substr(0, kContext));
    }
    return stream;
}

std::vector<std::string> TokenStream::PjlLines() const {
    std::vector<std::string> lines;
    for (const Token& token : reader::Select(tokens, TokenKind::kPjl)) lines.push_back(token.text);
    return lines;
}

std::vector<std::string> TokenStream::ScrivelCommands() const {
    std::vector<std::string> all;
    for (const Token& token : tokens) all.insert(all.end(), token.commands.begin(), token.commands.end());
    return all;
}

std::vector<Token> TokenStream::Escapes(std::string_view name) const {
    return reader::Select(tokens, TokenKind::kEscape, name);
}

std::vector<double> TokenStream::EscapeValues(std::string_view name) const {
    std::vector<double> values;
    for (const Token& token : Escapes(name)) values.push_back(token.value);
    return values;
}

std::vector<Token> TokenStream::HpglCommands(std::string_view mnemonic) const {
    return reader::Select(tokens, TokenKind::kHpgl, mnemonic);
}

std::string TokenStream::Text() const {
    std::string text;
    for (const Token& token : reader::Select(tokens, TokenKind::kText)) text += token.text;
    return text;
}

}  // namespace pcl5c::test
