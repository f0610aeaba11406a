/*
 * Selects the font for the text that follows, turning a host font into PCL escapes and, for device
 * fonts at an angle that PCL text cannot take, into an HP-GL/2 label font. SelectFont drives the
 * rest: it compares the request with the page state and, on a change, sends the characteristics,
 * the parsing method and the symbol set, then the soft font's id or the device font's typeface.
 * Neighbouring escapes with the same prefix are joined by SendEscape, so the order of the calls
 * also shapes the byte stream.
 */
#include <algorithm>

#include "base/numbers.h"
#include "base/table.h"
#include "host/lent.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {
namespace {

constexpr uint8_t kCharsetArabic = 178;
constexpr uint16_t kArabicSymbolSet = 2;  // 0B

// ESC&t#P says which bytes start a two-byte character. Soft fonts have their lead bytes from 128 up.
constexpr int32_t kParseOneByte = 0;
constexpr int32_t kParseHighLeadBytes = 38;
constexpr Mapping<uint8_t, int32_t> kParsingByCharset[] = {
    {kCharsetShiftJis, 31}, {129, 21}, {134, 21}, {136, kParseHighLeadBytes}};

// The kinds of an SD command's parameters.
enum FontAttribute : int32_t { kSymbolSet = 1, kSpacing, kPitch, kHeight, kPosture, kWeight, kTypeface };
constexpr int32_t kBoldWeight = 3;

bool IsFixedPitch(const FontInfo& font) { return font.bPitchFamily == kFixedPitchFamily; }

// Characters per inch of a fixed-pitch printer font.
float PitchOf(uint16_t height) { return std::max(140.0F / std::max<float>(height, 1), 1.0F); }

// A missing host or devmode counts as no substitution.
bool SubstitutesDeviceFonts(CHostPrint* host) {
    const DEVMODEW* devmode = host ? DevmodeOf(*host) : nullptr;
    return devmode && devmode->dmTTOption == kSubstitutePrinterFonts;
}

}  // namespace

// Device font numbers count from 1. A list comes back only if it reaches the number, so the caller
// may index it with the number less 1: in a list of 5, numbers 1 to 5 pass, while 0 and 6 give
// null.
CHostDeviceFontList* CPcl5cPrinter::ListHolding(uint32_t deviceFontNumber) const {
    CHostDeviceFontList* list = m_pHost ? AskSettings(*m_pHost, &CHostSettings::GetDeviceFontList) : nullptr;
    return list && deviceFontNumber >= 1 && deviceFontNumber <= list->GetCount() ? list : nullptr;
}

bool CPcl5cPrinter::SelectFont(const FontInfo& font, uint16_t height, uint16_t symbolSet, uint16_t style,
                               int16_t strokeWeight) {
    CSoftFont& record = FindOrAddFont(font);
    // The arguments are all evaluated before AnyChanged runs, so every Update records its value.
    // Joining them with || would stop at the first change and leave the later entries stale.
    if (!AnyChanged(m_page.fontHeight.Update(height), m_page.escapement.Update(font.nEscapement),
                    m_page.fontStyle.Update(style), m_page.strokeWeight.Update(strokeWeight),
                    !TouchFont(record))) {
        return false;
    }
    // This must come before SelectSymbolSet and SendLabelFont, which both take the replaced value.
    if (font.chCharset == kCharsetArabic) symbolSet = kArabicSymbolSet;
    SendFontCharacteristics(font, height, style, strokeWeight);
    SetTextParsingMethod(font);
    SelectSymbolSet(symbolSet);

    // The id comes last, because a characteristic sent after it would make the printer choose by
    // characteristics again.
    if (!font.dwFontFlags.deviceFont || font.dwDeviceFont == 0) {
        SendEscape("(", GetPclFontId(record), 'X');
    } else if (CHostDeviceFontList* list = ListHolding(font.dwDeviceFont)) {
        const uint16_t typeface = list->GetTypeface(font.dwDeviceFont - 1);
        SendEscape("(s", typeface, 'T');
        // Escapement is in tenths of a degree. A Shift-JIS font at 900 stays with PCL, but at 450
        // or 1800 it needs the label font, as does a font of another charset at 900.
        const bool turnedByPcl = font.chCharset == kCharsetShiftJis && IsOneOf(font.nEscapement, {900, -900});
        if (font.nEscapement != 0 && !turnedByPcl) SendLabelFont(font, height, symbolSet, typeface);
    }
    return true;
}

// The parameters share one prefix and leave as a single escape. A proportional soft font of height
// 12, style 0 and weight 0 gives (s1p12v0s0B after the escape character.
void CPcl5cPrinter::SendFontCharacteristics(const FontInfo& font, uint16_t height, uint16_t style,
                                            int16_t strokeWeight) {
    const FontFlags flags = font.dwFontFlags;
    const bool shiftJis = font.chCharset == kCharsetShiftJis;
    const bool substituted = shiftJis && SubstitutesDeviceFonts(m_pHost);
    if (flags.sentAsBitmap && !substituted) return;

    const bool japanese = substituted || (shiftJis && flags.deviceFont);
    SendEscape("(s", japanese || IsFixedPitch(font) ? 0 : 1, 'P');
    // Japanese device fonts are asked for as fixed pitch, yet sized by height. Other fixed-pitch
    // device fonts are sized by pitch: height 10 gives 140 / 10 = 14, and height 200 gives 0.7,
    // which is raised to 1.
    if (!japanese && flags.deviceFont && IsFixedPitch(font)) {
        SendRealEscape("(s", PitchOf(height), 'H');
    } else {
        SendEscape("(s", height, 'V');
    }
    SendEscape("(s", style, 'S');
    SendEscape("(s", strokeWeight, 'B');
}

// PCL turns text by quarters only. HP-GL/2 labels take any direction, and a font selection of their own.
void CPcl5cPrinter::SendLabelFont(const FontInfo& font, uint16_t height, uint16_t symbolSet,
                                  uint16_t typeface) {
    const bool fixed = IsFixedPitch(font);
    // clang-format off
    const int32_t attributes[] = {kSymbolSet, symbolSet,
                                  kSpacing, fixed ? 0 : 1,
                                  fixed ? kPitch : kHeight, fixed ? TruncateToInt32(PitchOf(height)) : height,
                                  kPosture, font.dwFontFlags.italic ? 1 : 0,
                                  kWeight, font.dwFontFlags.bold ? kBoldWeight : 0,
                                  kTypeface, typeface};
    // clang-format on
    BeginHPGLCommand("SD");
    // The values go out as pairs of kind and value. The pitch is cut to a whole number here, so
    // height 12 sends 11, not 11.666667 as in the PCL escape.
    PutIntList(attributes);
    SendHPGL("DI", font.fTransform[0], -font.fTransform[1]);
}

// Only a device font addressed by character codes follows its charset, and a charset outside the
// table is read one byte at a time. Soft fonts and glyph indices take the high lead bytes whatever
// the charset is.
void CPcl5cPrinter::SetTextParsingMethod(const FontInfo& font) {
    const bool byCharset = font.dwFontFlags.deviceFont && !font.dwFontFlags.glyphIndices;
    SendEscape(
        "&t",
        byCharset ? Lookup(kParsingByCharset, font.chCharset).value_or(kParseOneByte) : kParseHighLeadBytes,
        'P');
}

// A symbol set code is its number times 32 plus the letter's place after '@'. Code 277 splits into
// 8 and 21, which is 8U.
void CPcl5cPrinter::SelectSymbolSet(uint16_t code) {
    LeaveHPGL();
    CloseEscape();
    // ESC(#X would select a font by its id, and "_" cannot end an escape. No symbol set has either letter.
    const auto letter = static_cast<char>('@' + code % 32);
    if (letter == 'X' || letter == '_') return;
    SendEscape("(", code / 32, letter);
    // Closing at once keeps the font id, which SelectFont may send next under the same prefix,
    // from being joined to this escape.
    CloseEscape();
}

}  // namespace pcl5c
