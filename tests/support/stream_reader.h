// A strict reader of the languages in a print job: PJL, SCRIVEL, PCL 5c and HP-GL/2. It is written from the
// languages' rules and shares no code with the writer.
//
// ReadStream checks the syntax alone, which suits the output of a single command. For whole jobs and for
// drawing, use ReadJob (printed_job.h), which also follows what the printer does with the commands.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pcl5c::test {

enum class TokenKind { kUniversalExit, kPjl, kScrivel, kEscape, kHpgl, kText, kFormFeed };

// One coordinate pair of a PE command.
struct EncodedMove {
    double x = 0;
    double y = 0;
    bool pen_up = false;
    bool absolute = false;

    bool operator==(const EncodedMove&) const = default;
};

struct Token {
    TokenKind kind = TokenKind::kText;
    std::size_t offset = 0;
    // Escape: prefix and upper-case terminator ("*pX", "(X", "E"). A combined sequence gives one token for
    // each of its commands. HP-GL/2: the mnemonic.
    std::string name;
    // As written: an escape's value, HP-GL/2 parameters, a label, a PJL line without its line end, a whole
    // SCRIVEL block, or the text.
    std::string text;
    double value = 0;                   // of an escape
    std::string data;                   // the bytes that an escape announced
    std::vector<double> parameters;     // of an HP-GL/2 command
    std::vector<EncodedMove> moves;     // of PE
    std::vector<std::string> commands;  // of a SCRIVEL block, without ";" and without the closing EXIT
};

struct TokenStream {
    // Empty for a sound stream. Otherwise the first fault, its offset and what stands around it.
    std::string error;
    // Everything before the first fault of syntax.
    std::vector<Token> tokens;

    // "@PJL SET DUPLEX=ON ": a blank before the line end stays.
    std::vector<std::string> PjlLines() const;
    // Of all blocks, in order: "SEM6", "CMNT Page=1,2".
    std::vector<std::string> ScrivelCommands() const;
    // The escapes of one name, such as "*bW", or their values alone.
    std::vector<Token> Escapes(std::string_view name) const;
    std::vector<double> EscapeValues(std::string_view name) const;
    // The commands of one mnemonic, or all of them.
    std::vector<Token> HpglCommands(std::string_view mnemonic = {}) const;
    // All PCL text, joined.
    std::string Text() const;
};

// Reads a job, or a fragment that starts in PCL mode or with a PJL line. Every command must be complete, so
// close the writer's open escape or HP-GL/2 command first.
TokenStream ReadStream(std::string_view bytes);

// For failing tests: "<ESC>*b2W\x00\xFF\r\n". Different bytes never give the same text.
std::string Printable(std::string_view bytes);

// One token a line, long data abbreviated: EXPECT_EQ(job.pages.size(), 1u) << job;
std::ostream& operator<<(std::ostream& out, const Token& token);
std::ostream& operator<<(std::ostream& out, const TokenStream& stream);

}  // namespace pcl5c::test
