/*
 * Splits HP-GL/2 text into tokens, one command for each call of Read. The two-letter mnemonic
 * decides how the rest is read: as label text, encoded moves, a new label terminator or a plain
 * list of numbers. The label terminator is carried from one call to the next, so one reader has to
 * see the commands in stream order.
 */
#include "support/hpgl_reader.h"

#include <cstdint>

namespace pcl5c::test::reader {
namespace {

// Text that lands in HP-GL/2 mode may well begin with two capitals, so only real mnemonics pass.
constexpr std::string_view kMnemonics =
    " AA AC AD AR AT BR BZ CF CI CP CR DF DI DR DT DV EA EP ER ES EW FI FN FP FT IN IP IR IW LA LB LM LO LT"
    " MC NP PA PC PD PE PM PP PR PU PW RA RF RO RR RT SA SB SC SD SI SL SP SR SS SV TD TR UL WG WU ";

// Base 64, least significant digit first, the last digit from a range of its own, the sign in bit 0.
double TakeEncodedNumber(Scanner& in) {
    std::uint64_t bits = 0;
    for (int shift = 0;; shift += 6) {
        const unsigned byte = static_cast<unsigned char>(in.TakeInCommand());
        const bool last = byte >= 191 && byte <= 254;
        // At most six digits are accepted, which keeps the shift well inside 64 bits.
        Require((last || (byte >= 63 && byte <= 126)) && shift < 36, "malformed number in PE");
        // For -40 the bits are 40 * 2 + 1 = 81, or 17 + 1 * 64, so the bytes are 63 + 17 = 80 and,
        // as the last digit, 191 + 1 = 192.
        bits |= std::uint64_t{byte - (last ? 191 : 63)} << shift;
        if (last) break;
    }
    const auto magnitude = static_cast<std::int64_t>(bits >> 1);
    return static_cast<double>(bits & 1 ? -magnitude : magnitude);
}

std::vector<EncodedMove> TakeMoves(Scanner& in) {
    std::vector<EncodedMove> moves;
    while (in.Peek() != ';') {
        EncodedMove move;
        // The flags hold for one move only and are accepted in this order, `<` before `=`.
        move.pen_up = in.Skip("<");
        move.absolute = in.Skip("=");
        move.x = TakeEncodedNumber(in);
        move.y = TakeEncodedNumber(in);
        moves.push_back(move);
    }
    return moves;
}

std::vector<double> TakeParameters(Scanner& in) {
    std::vector<double> parameters;
    // A command without numbers is valid and gives an empty list; after a comma a number must
    // follow.
    if (!in.SeesNumber()) return parameters;
    do {
        parameters.push_back(in.TakeNumber());
    } while (in.Skip(","));
    return parameters;
}

}  // namespace

Token HpglReader::Read(Scanner& in) {
    Token token;
    token.kind = TokenKind::kHpgl;
    token.offset = in.Offset();
    Require(!in.Sees("!R!"), "a SCRIVEL block in HP-GL/2 mode");
    token.name = in.Rest().substr(0, 2);
    Require(IsListed(kMnemonics, token.name), "text or an unknown command in HP-GL/2 mode");
    in.Skip(token.name);

    if (token.name == "LB") {
        // The terminator is consumed but not stored. Semicolons before it are part of the label.
        for (char c; (c = in.TakeInCommand()) != label_end_;) token.text += c;
        in.Skip(";");
        return token;
    }

    const std::size_t start = in.Offset();
    if (token.name == "PE") {
        token.moves = TakeMoves(in);
    } else if (token.name == "DT") {
        // DT without a character brings back the default terminator.
        label_end_ = in.Peek() == ';' ? kDefaultLabelEnd : in.TakeInCommand();
        if (in.Skip(",")) token.parameters = TakeParameters(in);
    } else {
        token.parameters = TakeParameters(in);
    }
    if (token.name == "IN" || token.name == "DF") label_end_ = kDefaultLabelEnd;
    // Taken before the semicolon is skipped, so the text holds just the parameters as they were
    // written.
    token.text = in.Since(start);
    // The semicolon may be left out when the next command follows at once, as in `SP1PD;`.
    Require(in.Skip(";") || IsUpper(in.Peek()), "unfinished HP-GL/2 command or malformed number");
    return token;
}

}  // namespace pcl5c::test::reader
