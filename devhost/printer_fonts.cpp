/*
 * Fills the list of printer fonts and lends it to the settings until the destructor takes it back.
 * The order of the additions must agree with PrinterFonts::Number: each family takes four places,
 * so Courier has 1 to 4 and Helvetica starts at 5.
 */
#include "devhost/printer_fonts.h"

#include "base/text.h"

namespace pcl5c::devhost {
namespace {

constexpr uint16_t kLatin1 = 629;    // 19U
constexpr uint16_t kJapanese = 619;  // 19K

}  // namespace

PrinterFonts::PrinterFonts(Settings& settings) : m_settings(settings) {
    AddFamily(u"Courier", 4099, kFixedPitchFamily);
    AddFamily(u"Helvetica", 24580, 0);
    AddFamily(u"Times New Roman", 16901, 0);
    fonts.push_back({u"Mincho", u"Regular", 28752, kJapanese});
    fonts.push_back({u"@Mincho", u"Regular", 28752, kJapanese});
    fonts.push_back({u"SCRIVEL"});

    settings.fontFiles.resize(1);
    SetField(settings.fontFiles.front().wszFdfName, u"ZvAgf14.fdf");
    settings.deviceFonts = this;
}

void PrinterFonts::AddFamily(const std::u16string& name, uint16_t typeface, uint8_t pitchFamily) {
    for (const std::u16string style : {u"Regular", u"Bold", u"Italic", u"Bold Italic"}) {
        PrinterFont& font = fonts.emplace_back(PrinterFont{name, style, typeface, kLatin1});
        // Courier in bold is listed as "Courier Bold", while the regular font keeps the bare name.
        if (style != u"Regular") font.family.append(u" ").append(style);
        font.record.bPitchFamily = pitchFamily;
    }
}

void PrinterFonts::Substitute(std::u16string_view face, std::u16string_view printerFont) const {
    // A stored record is a pair of names of 32 units each, the face first.
    char16_t names[2][32];
    SetField(names[0], face);
    SetField(names[1], printerFont);
    m_settings.namedValues["ZuFontSubW"] += BytesOf(names);
}

}  // namespace pcl5c::devhost
