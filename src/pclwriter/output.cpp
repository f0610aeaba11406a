/*
 * Gathers printer commands in a fixed buffer and tracks the one still open at its end. A PCL
 * escape keeps its terminator back in m_chPending until the next escape shows whether the two can
 * be joined. An HP-GL/2 command is left without its semicolon, with m_byGlState and m_bPeOpen
 * telling how far it got. Switching between the languages closes the open command of the one being
 * left, and the Begin methods switch by themselves.
 */
#include <charconv>
#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "host/lent.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {
namespace {

constexpr int kDecimals = 6;

}  // namespace

// Without a host the gathered bytes are dropped.
void CPcl5cPrinter::Flush() {
    const size_t count = std::exchange(m_pOut, 0);
    if (count > 0 && m_pHost) WriteText(*m_pHost, {m_abOut.data(), count});
}

void CPcl5cPrinter::FlushIfHalfFull() {
    if (m_pOut > m_abOut.size() / 2) Flush();
}

void CPcl5cPrinter::WriteDirect(std::string_view bytes) {
    // The held-back terminator has to reach the printer before the raw bytes that it announces.
    CloseEscape();
    Flush();
    if (!bytes.empty() && m_pHost) WriteText(*m_pHost, bytes);
}

void CPcl5cPrinter::WriteDirect(std::span<const uint8_t> bytes) {
    WriteDirect(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void CPcl5cPrinter::Put(char byte) {
    if (m_pOut == m_abOut.size()) Flush();
    m_abOut[m_pOut++] = byte;
}

void CPcl5cPrinter::Put(std::string_view bytes) {
    // Text that fits an empty buffer is not split between writes; longer text is split by the
    // single-byte Put.
    if (bytes.size() > m_abOut.size() - m_pOut) Flush();
    for (char byte : bytes) Put(byte);
}

void CPcl5cPrinter::PutInteger(int32_t value) {
    // Eleven characters hold the longest value, -2147483648.
    char digits[11];
    Put({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void CPcl5cPrinter::PutNumber(float value) {
    // Infinity and NaN have no form in a command, so they go out as 0. Whole values lose the
    // point: 12.0 becomes 12, while 0.5 becomes 0.500000.
    if (!std::isfinite(value)) value = 0;
    if (value == std::trunc(value)) return PutInteger(TruncateToInt32(value));
    char digits[24];  // a float with a fraction has at most seven digits before the point
    Put({digits,
         std::to_chars(digits, std::end(digits), double{value}, std::chars_format::fixed, kDecimals).ptr});
}

void CPcl5cPrinter::PutEscapePrefix(LetterPair prefix) {
    Put(kEscape);
    Put(prefix.first);
    if (prefix.second != 0) Put(prefix.second);
}

// Sending 1 with 'P' and then 12 with 'V' under the prefix "(s" gives (s1p12V once closed. Another
// prefix closes the first escape with its capital letter.
void CPcl5cPrinter::BeginEscape(LetterPair prefix) {
    LeaveHPGL();
    FlushIfHalfFull();
    // A lower-case terminator tells the printer that another parameter of the family follows.
    if (m_chPending != 0 && m_wOpenPrefix == prefix) return Put(LowerAscii(std::exchange(m_chPending, 0)));
    CloseEscape();
    PutEscapePrefix(prefix);
    m_wOpenPrefix = prefix;
}

bool CPcl5cPrinter::CloseEscape() {
    if (m_chPending == 0) return false;
    Put(std::exchange(m_chPending, 0));
    Flush();
    return true;
}

void CPcl5cPrinter::SendEscape(LetterPair prefix, int32_t value, char terminator) {
    BeginEscape(prefix);
    PutInteger(value);
    m_chPending = terminator;
}

void CPcl5cPrinter::SendRealEscape(LetterPair prefix, float value, char terminator) {
    BeginEscape(prefix);
    PutNumber(value);
    m_chPending = terminator;
}

bool CPcl5cPrinter::SendCached(CachedInt& entry, LetterPair prefix, int32_t value, char terminator) {
    if (!entry.Update(value)) return false;
    SendEscape(prefix, value, terminator);
    return true;
}

void CPcl5cPrinter::SendData(LetterPair prefix, std::span<const uint8_t> data,
                             std::span<const uint8_t> moreData) {
    // The count covers both spans, because the printer takes that many bytes as data whatever they
    // contain.
    SendEscape(prefix, static_cast<int32_t>(data.size() + moreData.size()), 'W');
    WriteDirect(data);
    WriteDirect(moreData);
}

void CPcl5cPrinter::EnterHPGL() {
    if (m_bInHpgl) return;
    CloseEscape();
    Put("\x1B%1B");
    m_bInHpgl = true;
    // The lowered flag is left as it is, since SendHPGL_PenUpPE needs it to know whether a pen
    // must be raised.
    m_page.hpgl.pen.down = false;
}

void CPcl5cPrinter::LeaveHPGL() {
    if (!m_bInHpgl) return;
    EndHPGLCommand();
    Put("\x1B%1A");
    m_bInHpgl = false;
}

void CPcl5cPrinter::PutMnemonic(LetterPair mnemonic) {
    Put(mnemonic.first);
    Put(mnemonic.second);
}

void CPcl5cPrinter::BeginHPGLCommand(LetterPair mnemonic) {
    EnterHPGL();
    FlushIfHalfFull();
    // The next mnemonic ends a list of numbers, but it would be read as more of PE's encoded data.
    const bool isPe = mnemonic == "PE";
    // A mnemonic without parameters needs a semicolon before the next one. A PE that follows a PE
    // with points writes no mnemonic and goes on with the same data.
    if (m_byGlState == GlState::kMnemonic || (m_bPeOpen && !isPe)) EndHPGLCommand();
    if (!m_bPeOpen) PutMnemonic(mnemonic);
    m_byGlState = GlState::kMnemonic;
    m_bPeOpen = isPe;
}

void CPcl5cPrinter::PutSeparator() {
    // The first parameter after a mnemonic changes the state and gets no comma; later ones find
    // the state already changed.
    if (std::exchange(m_byGlState, GlState::kParameters) == GlState::kParameters) Put(',');
}

bool CPcl5cPrinter::EndHPGLCommand() {
    if (m_byGlState == GlState::kClosed) return false;
    Put(';');
    m_byGlState = GlState::kClosed;
    m_bPeOpen = false;
    Flush();
    return true;
}

void CPcl5cPrinter::CloseCommand() {
    EndHPGLCommand();
    CloseEscape();
    // Closing flushes only if something was open, so this sends what is left otherwise.
    Flush();
}

}  // namespace pcl5c
