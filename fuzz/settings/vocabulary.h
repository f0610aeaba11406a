// The forms of all PJL lines and SCRIVEL commands that a job without drawing may hold. A text that breaks out
// of its value either leaves something of another form, or is one of the well-formed attacks in
// hostile_text.h, which all give a line or command the name INJECTED.
#pragma once

#include <algorithm>
#include <string_view>

#include "support/stream_scanner.h"

namespace pcl5c::fuzz {

inline constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_";
inline constexpr std::string_view kWordBytes = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";
inline constexpr std::string_view kPlainValueBytes = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789-.,% ";

inline constexpr std::string_view kPjlCommands = " COMMENT ENTER EOJ JOB OPMSG RDYMSG SET USTATUS ";
// Codes and passwords may hold double quotes.
inline constexpr std::string_view kQuotedCodes =
    " HOLDKEY QJOBMANAGERCODE QLOGINID QLOGINPWD QUSERBOXPASSWORD SITESERVERIP ";
inline constexpr std::string_view kUnquotedTexts =
    " AVAILPHYSICALMEMORY DRIVERVERSION IEVERSION OSVERSION PAGEORIENTATION PAGESIZE PDLSELECTION "
    "PRINTERMODEL"
    " PRINTINGPORT PRINTSIZE REGIONALSETTING SERVICEPACKS TOTALPHYSICALMEMORY WBOX WJOBMANAGERCODE ";

inline constexpr std::string_view kScrivelCommands =
    " BKLT CASS CMOD CRES CSTK FOLD F_OF F_ON GLOS GRAY HUE JOBP JOBS JOBT JOG LGHT MCLR MSTK MTYP PNCH PSRC"
    " QCLR RES RGBL RGST RPG SATU SCG SEM SIR SMNT SPSZ SSTK STAK STM STPC STPL ";
inline constexpr std::string_view kCommentKeys =
    " Binding Booklet Color Colormode Duplex MediaType Orje Page Paper PaperSize Punch Staple ";

inline bool IsListed(std::string_view list, std::string_view name) {
    return test::reader::IsListed(list, std::string(name));
}

inline bool Skip(std::string_view& text, std::string_view start) {
    if (!text.starts_with(start)) return false;
    text.remove_prefix(start.size());
    return true;
}

inline std::string_view TakeAll(std::string_view& text, std::string_view wanted) {
    const std::string_view taken = text.substr(0, text.find_first_not_of(wanted));
    text.remove_prefix(taken.size());
    return taken;
}

inline bool HasControlByte(std::string_view text) {
    return std::ranges::any_of(text, [](uint8_t byte) { return byte < ' '; });
}

inline bool SkipQuotedName(std::string_view& text) {
    if (!Skip(text, "\"")) return false;
    text.remove_prefix(std::min(text.find('"'), text.size()));
    return Skip(text, "\"");
}

// @PJL COMMAND [VARIABLE]=value
inline bool IsKnownPjlLine(std::string_view line) {
    if (HasControlByte(line) || !Skip(line, "@PJL ") || !IsListed(kPjlCommands, TakeAll(line, kCapitals)))
        return false;
    const std::string_view variable = Skip(line, " ") ? TakeAll(line, kWordBytes) : "";
    Skip(line, " ");
    if (variable == "INJECTED" || !Skip(line, "=")) return false;
    if (IsListed(kUnquotedTexts, variable)) return true;
    if (IsListed(kQuotedCodes, variable)) return Skip(line, "\"") && line.ends_with('"');
    if (line.starts_with('"')) return SkipQuotedName(line) && line.empty();
    return !TakeAll(line, kPlainValueBytes).empty() && line.empty();
}

// CMNT Key=text, or a mnemonic and its numbers.
inline bool IsKnownScrivelCommand(std::string_view command) {
    if (HasControlByte(command)) return false;
    if (Skip(command, "CMNT "))
        return IsListed(kCommentKeys, command.substr(0, command.find('='))) &&
               command.find_first_of(";\"'") == std::string_view::npos;

    const std::string_view mnemonic = TakeAll(command, kCapitals);
    TakeAll(command, "0123456789-., ");
    if (mnemonic == "SCSZ") return command == "m" || command == "i";
    if (mnemonic == "JOBS" && !command.empty())  // document, user and date
        return SkipQuotedName(command) && Skip(command, ",") && SkipQuotedName(command) &&
               Skip(command, ",") && SkipQuotedName(command) && command.empty();
    return IsListed(kScrivelCommands, mnemonic) && command.empty();
}

}  // namespace pcl5c::fuzz
