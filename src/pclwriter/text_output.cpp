// The characters of a run, as PCL text or as HP-GL/2 labels.
#include <algorithm>
#include <bitset>

#include "base/numbers.h"
#include "base/table.h"
#include "base/text.h"
#include "pclwriter/pcl5c_printer.h"
#include "platform/code_page.h"

namespace pcl5c {
namespace {

constexpr uint32_t kFontWithoutLabels = 81;
constexpr int16_t kHorizontalTextPath = 0;
constexpr int16_t kVerticalTextPath = -1;
constexpr char kSpareLabelTerminator = '0';
constexpr size_t kCharactersAtOnce = 62;

// The escapements, in tenths of a degree, that a Japanese printer font gets through the print direction.
constexpr Mapping<int32_t, uint16_t> kPrintDirections[] = {{900, 90}, {-900, 270}, {1800, 180}, {-1800, 180}};

bool IsShiftJisDeviceFont(const CSoftFont& font) {
    return font.flags.deviceFont && font.charset == kCharsetShiftJis;
}

std::optional<uint16_t> PrintDirectionOf(const CSoftFont& font) {
    return IsShiftJisDeviceFont(font) ? Lookup(kPrintDirections, font.escapement) : std::nullopt;
}

bool PrintsAsLabel(const CSoftFont& font) {
    return font.flags.deviceFont && font.deviceFontNumber != 0 &&
           font.deviceFontNumber != kFontWithoutLabels && font.escapement != 0;
}

// Nothing for a character of the document that the printer would obey instead of printing it: an escape, a
// form feed or a change of font.
CharBytes PrintableBytesOf(const CSoftFont& font, char16_t code) {
    const CharBytes printed = CBasePrinter::GetDeviceCharCode(&font, code);
    return printed.size == 1 && IsOneOf(printed.bytes[0], {kEscape, '\f', 0x0E, 0x0F}) ? CharBytes{}
                                                                                       : printed;
}

// A character that cannot be converted passes as its own two bytes.
CharBytes PassedBytesOf(const CSoftFont* font, char16_t code) {
    const CharBytes printed = CBasePrinter::GetDeviceCharCode(font, code);
    return printed.size > 0
               ? printed
               : CharBytes{{static_cast<char>(HighByte(code)), static_cast<char>(LowByte(code))}, 2};
}

// The first byte from ETX on that the label does not hold and that DT accepts.
std::optional<char> FindLabelTerminator(const CSoftFont& font, std::u16string_view text) {
    std::bitset<256> barred;
    for (const uint8_t byte : {'\0', '\n', kEscape, ';'}) barred[byte] = true;
    for (const char16_t code : text) {
        const CharBytes passed = PassedBytesOf(&font, code);
        for (const uint8_t byte : passed.View()) barred[byte] = true;
    }
    for (int step = 0; step < 256; ++step) {
        const uint8_t candidate = LowByte(kDefaultLabelTerminator + step);
        if (!barred[candidate]) return static_cast<char>(candidate);
    }
    return std::nullopt;
}

}  // namespace

void CPcl5cPrinter::SetTextPath(int16_t path) {
    SendCached(m_page.textPath, "&c", path, 'T');
    m_job.verticalText = path != kHorizontalTextPath;
}

bool CPcl5cPrinter::IsVerticalFont(const CSoftFont& font) const {
    CHostDeviceFontList* list = IsShiftJisDeviceFont(font) ? ListHolding(font.deviceFontNumber) : nullptr;
    return list && TextOrEmpty(list->GetFamilyName(font.deviceFontNumber - 1)).starts_with(u'@');
}

void CPcl5cPrinter::EndVerticalText() {
    if (m_job.verticalText && !(m_pCurrentFont && IsVerticalFont(*m_pCurrentFont)))
        SetTextPath(kHorizontalTextPath);
}

// In HP-GL/2 mode the printer would take the text for commands.
void CPcl5cPrinter::BeginPclText() {
    LeaveHPGL();
    CloseCommand();
    m_page.position.Forget();
}

// A terminator holds until the next DT or IN, so ETX too has to be asked for once another was in force.
void CPcl5cPrinter::SetLabelTerminator(char terminator) {
    const char before = std::exchange(m_page.hpgl.labelTerminator, terminator);
    if (terminator == kDefaultLabelTerminator && before == terminator) return;
    BeginHPGLCommand("DT");
    if (terminator != kDefaultLabelTerminator) Put(terminator);
}

// The move before each character is all that keeps a document from spelling "!R!" to the printer, so not
// even a position of kUnset may leave it out.
void CPcl5cPrinter::MoveToCharacter(Point position) {
    MoveCursor(std::max(position.x, kUnset + 1), position.y);
}

void CPcl5cPrinter::SendRotatedText(std::u16string_view text, std::span<const Point> positions) {
    if (!m_pCurrentFont || text.empty()) return;
    const CSoftFont& font = *m_pCurrentFont;
    const bool vertical = IsVerticalFont(font);
    EndVerticalText();
    if (PrintsAsLabel(font) && !vertical && !PrintDirectionOf(font))
        return SendLabelCharacters(font, text, positions);

    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && i < positions.size()) MoveToCharacter(positions[i]);
        SendPclCharacter(font, PrintableBytesOf(font, text[i]).View(), vertical);
    }
}

void CPcl5cPrinter::SendPclCharacter(const CSoftFont& font, std::string_view bytes, bool vertical) {
    if (vertical) SetTextPath(kVerticalTextPath);
    if (const std::optional<uint16_t> direction = PrintDirectionOf(font)) SetPrintDirection(*direction);
    BeginPclText();
    WriteDirect(bytes);
    if (IsShiftJisDeviceFont(font) && font.escapement != 0) SetPrintDirection(0);
}

void CPcl5cPrinter::SendLabelCharacters(const CSoftFont& font, std::u16string_view text,
                                        std::span<const Point> positions) {
    SendHPGL_IWDefault();
    SetLabelTerminator(kDefaultLabelTerminator);
    const char& terminator = m_page.hpgl.labelTerminator;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && i < positions.size()) {
            MovePenTo(positions[i]);
            EndHPGLCommand();
        }
        const CharBytes printed = PrintableBytesOf(font, text[i]);
        if (printed.View().find(terminator) != std::string_view::npos) {
            SetLabelTerminator(terminator == kDefaultLabelTerminator ? kSpareLabelTerminator
                                                                     : kDefaultLabelTerminator);
        }
        BeginHPGLCommand("LB");
        Put(printed.View());
        Put(terminator);
    }
    m_page.position.Forget();
}

void CPcl5cPrinter::SendHPGLLabel(std::u16string_view text) {
    EndVerticalText();
    if (m_pCurrentFont && PrintsAsLabel(*m_pCurrentFont)) return SendLabel(*m_pCurrentFont, text);
    // A soft font's bytes are numbers of downloaded characters, and none was sent for this text.
    const CSoftFont* font = m_pCurrentFont && m_pCurrentFont->HasOwnCodes() ? nullptr : m_pCurrentFont;
    BeginPclText();
    for (const char16_t code : text) Put(PassedBytesOf(font, code).View());
    Flush();
}

void CPcl5cPrinter::SendLabel(const CSoftFont& font, std::u16string_view text) {
    // A text that holds every byte gives up its ETX, which prints nothing.
    const char terminator = FindLabelTerminator(font, text).value_or(kDefaultLabelTerminator);
    SetLabelTerminator(terminator);
    BeginHPGLCommand("LB");
    for (const char16_t code : text) {
        const CharBytes passed = PassedBytesOf(&font, code);
        for (const char byte : passed.View()) {
            if (byte != terminator && byte != kEscape) Put(byte);  // an escape would break the label off
        }
    }
    Put(terminator);
    EndHPGLCommand();
    m_page.position.Forget();
}

void CPcl5cPrinter::ConvertText(std::u16string_view text) {
    EndVerticalText();
    BeginPclText();
    while (!text.empty()) {
        std::u16string_view piece = text.substr(0, kCharactersAtOnce);
        if (piece.size() < text.size() && IsHighSurrogate(piece.back())) piece.remove_suffix(1);
        char bytes[3 * kCharactersAtOnce];  // the OEM code page may be UTF-8
        WriteDirect(std::string_view(bytes, platform::ToMultiByte(platform::kSystemOem, piece, bytes)));
        text.remove_prefix(piece.size());
    }
}

}  // namespace pcl5c
