// No text from a document, a user or the registry adds a line or a command to a job.
#include "support/host_test.h"
#include "support/stream_reader.h"

namespace pcl5c::test {
namespace {

using devhost::Host;
using Text = std::u16string_view;

constexpr Text kTameText = u"Tame";
// Between them the texts try to end a line, close a quoted value, leave the language with an
// escape sequence and finish a Scrivel command. Narrowing keeps the low byte, so U+010D becomes a
// carriage return, U+010A a line feed, U+0122 a double quote and U+013B a semicolon.
constexpr Text kHostileTexts[] = {
    u"a\r\n@PJL RESET",
    u"a\nb",
    u"a\" PASSWORD=\"1",
    u"\x1B%-12345X",
    u"\";RES;EXIT;",
    u"a;RES;",
    u"it's",
    u"!R;!!RES",  // starts a block once it has lost the semicolon
    u"a\\\"",
    u"a\u010D\u010A@PJL RESET",  // these two turn hostile when they are narrowed
    u"a\u0122\u013BRES\u013B",
};

// One place that text can come from. The setter is a plain function pointer, so the lambdas below
// cannot capture anything.
struct Source {
    const char* name;
    void (*set)(Host&, Text);
};

// Each setter stores the text and also turns on whatever that text needs to be printed. A new
// source belongs in this table; the test fails if its harmless text does not show up in the
// output.
constexpr Source kSources[] = {
    {"document name", [](Host& host, Text text) { host.documentName = text; }},
    {"custom job name",
     [](Host& host, Text text) {
         host.settings.priv.dwCustomJobName.on = 1;
         SetField(host.settings.priv.szCustomJobName, Narrow(text));
     }},
    {"fixed job name",
     [](Host& host, Text text) { SetField(host.settings.priv.szJobNameOverride, Narrow(text)); }},
    {"stamp text",
     [](Host& host, Text text) {
         host.settings.priv.wProfileCode = 7;
         host.settings.job.wJobStampText.on = 1;
         SetField(host.settings.job.szJobStampText, Narrow(text));
     }},
    {"status job name",
     [](Host& host, Text text) { SetField(host.settings.priv.szStatusJobName, Narrow(text)); }},
    {"operator message",
     [](Host& host, Text text) { SetField(host.settings.priv.szPanelMessage, Narrow(text)); }},
    {"ready message",
     [](Host& host, Text text) {
         host.settings.job.wRdyMsgKind = 2;
         SetField(host.settings.job.szUserNameAlt, Narrow(text));
     }},
    {"user name",
     [](Host& host, Text text) {
         host.settings.job.wRdyMsgKind = 1;
         SetField(host.settings.job.szUserName, Narrow(text));
     }},
    {"system user name",
     [](Host& host, Text text) {
         host.settings.job.wRdyMsgKind = 1;
         host.settings.model.dwModelCaps4.systemUserName = 1;
         // The system object outlives the host, so this name would stay for later sources if
         // PrintedWith did not reset it.
         platform::System().userName = text;
     }},
    {"login user name",
     [](Host& host, Text text) {
         host.settings.job.bLoginUserName = 1;
         SetField(host.settings.job.wszLoginUserName, text);
     }},
    {"domain",
     [](Host&, Text text) {
         // The text stands in front of the backslash, as the domain part of a qualified name; the
         // user part stays fixed.
         platform::System().qualifiedNames[platform::NameFormat::kDnsDomain].text = Narrow(text) + "\\ann";
     }},
    {"notice address", [](Host& host, Text text) { SetField(host.settings.job.wszNoticeAddress, text); }},
    {"stored notice address",
     [](Host&, Text text) {
         platform::System().currentUser.SetBytes(u"SOFTWARE\\Talvora Brenn\\Demo Printer",
                                                 u"QnJobEmailClient", Narrow(text));
     }},
    {"paper name", [](Host& host, Text text) { host.settings.strings[host.settings.form.wNameId] = text; }},
    {"print-management comment",
     [](Host& host, Text text) {
         host.settings.job.bPmClient = host.settings.job.bPmLogin = 1;
         // Both halves of the comment get the text, so a break in either one shows.
         SetField(host.settings.job.wszPmValueA, text);
         SetField(host.settings.job.wszPmValueB, text);
     }},
};

// The ways in which a name is converted before it is sent.
struct Conversion {
    const char* name;
    uint32_t codePage;
    bool isNt;
    bool unicodeModel;
};

// The path a name takes depends on the code page, the kind of Windows and the model together. A
// text that is harmless on one path can turn hostile on another, so the test runs every
// combination of these rows and the sources.
constexpr Conversion kConversions[] = {{"none", 1252, true, false},
                                       {"to UTF-8", 1252, true, true},
                                       {"by code page", 932, true, true},
                                       {"by narrowing", 1252, false, false}};

// A printer that is sent every line that can hold such a text.
void AskForEveryLine(devhost::Settings& settings) {
    settings.model.dwModelCaps4.anyReadyMessage = 1;
    settings.model.dwModelCaps6.finishNotice = settings.model.dwModelCaps6.pageComments = 1;
    settings.job.dwJobOpt1.readyMessage = 1;
    settings.job.bFinishNotice = settings.job.bNoticeAddressFromUser = 1;
    settings.priv.dwStatusSend.on = 1;
    SetField(settings.priv.szStatusAddr, "192000002010");
}

// Prints one page and returns the whole output. The system is reset and set up before the host is
// created, and the source comes last, so that its own switches override the general ones.
std::string PrintedWith(const Conversion& conversion, const Source& source, Text text) {
    // Sources and conversions write to this shared object, and a leftover would mix one case with
    // the next.
    platform::System() = {};
    platform::System().ansiCodePage = conversion.codePage;
    platform::System().version.isNt = conversion.isNt;
    Host host(devhost::Model::kFinisher);
    host.settings.model.dwModelCaps4.unicodeNames = conversion.unicodeModel;
    AskForEveryLine(host.settings);
    source.set(host, text);

    const devhost::PrintJob job(host, GetClass);
    job.StartDoc();
    job.StartPage();
    job.EndPage();
    job.EndDoc();
    return host.output;
}

// Reduces a line to its structure: NAME="a" becomes NAME="". A text that closes its quote early
// leaves more behind, since a\" PASSWORD=\"1 in that place gives NAME="" PASSWORD="".
std::string WithoutQuotedText(std::string_view line) {
    std::string rest;
    bool quoted = false;
    for (const char byte : line) {
        if (byte == '"') quoted = !quoted;
        // Control bytes stay even between quotes, because a line end there would still end the PJL
        // line.
        if (!quoted || byte == '"' || static_cast<uint8_t>(byte) < 0x20) rest += byte;
    }
    return rest;
}

// What the printer is told to do, without the names.
std::vector<std::string> CommandsOf(const std::string& output) {
    const TokenStream stream = ReadStream(output);
    EXPECT_EQ(stream.error, "");
    std::vector<std::string> commands;
    for (const Token& token : stream.tokens) {
        if (token.kind == TokenKind::kScrivel) {
            // Only the word before the first space is kept, as the parameters may contain the
            // name; a command without a space is kept whole.
            for (const std::string& command : token.commands)
                commands.push_back(command.substr(0, command.find(' ')));
        } else if (!token.text.starts_with("@PJL OPMSG")) {
            // The operator message is not added to the list, because its absence in a hostile run
            // would otherwise count as a difference.
            commands.push_back(token.name + WithoutQuotedText(token.text));
        } else {
            // A hostile operator message is left out, so only its form can be compared.
            EXPECT_EQ(WithoutQuotedText(token.text), "@PJL OPMSG DISPLAY=\"\"");
        }
    }
    return commands;
}

class HostileNames : public SystemTest {};

// The output for a harmless text is the standard, and a hostile text in the same place must give
// the same sequence of commands. Names may be changed or emptied on the way, since only the
// structure is compared.
TEST_F(HostileNames, LeaveTheCommandsOfAJobAsTheyAre) {
    for (const Conversion& conversion : kConversions) {
        for (const Source& source : kSources) {
            SCOPED_TRACE(std::string(source.name) + ", conversion: " + conversion.name);
            const std::string tame = PrintedWith(conversion, source, kTameText);
            // Without this check a source that is never printed would pass, because its hostile
            // texts could not change anything.
            ASSERT_NE(tame.find(Narrow(kTameText)), std::string::npos)
                << "the text does not reach the printer";
            const std::vector<std::string> expected = CommandsOf(tame);
            for (const Text text : kHostileTexts)
                EXPECT_EQ(CommandsOf(PrintedWith(conversion, source, text)), expected)
                    << Printable(Narrow(text));
        }
    }
}

}  // namespace
}  // namespace pcl5c::test
