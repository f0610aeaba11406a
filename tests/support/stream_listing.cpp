// Streams in a form that people can read.
#include <cstdint>

#include "support/stream_reader.h"

namespace pcl5c::test {
namespace {

constexpr std::size_t kShownData = 24;
constexpr std::size_t kShownText = 200;
constexpr std::size_t kShownMoves = 12;

std::string Hex(char c) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    return {kDigits[byte >> 4], kDigits[byte & 15]};
}

std::string Abbreviated(std::string_view text) {
    return Printable(text.substr(0, kShownText)) + (text.size() > kShownText ? "..." : "");
}

void ListEscape(std::ostream& out, const Token& token) {
    out << "ESC " << token.name.substr(0, token.name.size() - 1) << token.text << token.name.back();
    for (const char c : token.data.substr(0, kShownData)) out << ' ' << Hex(c);
    if (token.data.size() > kShownData) out << " ...";
}

void ListMoves(std::ostream& out, const std::vector<EncodedMove>& moves) {
    for (std::size_t i = 0; i < moves.size() && i < kShownMoves; ++i) {
        out << ' ' << (moves[i].pen_up ? "<" : "") << (moves[i].absolute ? "=" : "")
            << static_cast<std::int64_t>(moves[i].x) << ',' << static_cast<std::int64_t>(moves[i].y);
    }
    if (moves.size() > kShownMoves) out << " ...";
}

}  // namespace

std::string Printable(std::string_view bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        switch (const char c = bytes[i]) {
            case '\x1B': text += "<ESC>"; break;
            case '\r': text += "\\r"; break;
            case '\n': text += "\\n"; break;
            case '\f': text += "\\f"; break;
            case '\\': text += "\\\\"; break;
            default:
                if (c >= ' ' && c <= '~' && !bytes.substr(i).starts_with("<ESC>")) {
                    text += c;
                } else {
                    text += "\\x" + Hex(c);
                }
        }
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, const Token& token) {
    switch (token.kind) {
        case TokenKind::kUniversalExit: out << "universal exit"; break;
        case TokenKind::kFormFeed: out << "form feed"; break;
        case TokenKind::kPjl:
        case TokenKind::kScrivel: out << Abbreviated(token.text); break;
        case TokenKind::kText: out << "text " << Abbreviated(token.text); break;
        case TokenKind::kEscape: ListEscape(out, token); break;
        case TokenKind::kHpgl:
            out << token.name << (token.moves.empty() ? Abbreviated(token.text) : "");
            ListMoves(out, token.moves);
            break;
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const TokenStream& stream) {
    for (const Token& token : stream.tokens) out << token.offset << ": " << token << '\n';
    return out << stream.error;
}

}  // namespace pcl5c::test
