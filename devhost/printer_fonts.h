// The stand-in host's list of the fonts that are built into the printer.
#pragma once

#include <string>
#include <vector>

#include "devhost/settings.h"
#include "host/fonts.h"

namespace pcl5c::devhost {

struct PrinterFont {
    std::u16string family;  // with the style word at its end, unless that is "Regular"
    std::u16string style = u"Regular";
    uint16_t typeface = 0;
    uint16_t symbolSet = 0;
    CHostDeviceFontRecord record = {};
};

// An index outside the list ends the program: a real host would read beyond its tables.
class PrinterFonts final : public CHostDeviceFontList {
public:
    // The numbers of the fonts that the list starts with. Bold, italic and bold italic follow each of the
    // first three.
    enum Number : uint32_t {
        kCourier = 1,
        kHelvetica = 5,
        kTimes = 9,
        kMincho = 13,
        kVerticalMincho,
        kScrivel
    };

    // The settings lend this list, and name a metric file for it, for as long as it lives.
    explicit PrinterFonts(Settings& settings);
    ~PrinterFonts() { m_settings.deviceFonts = nullptr; }
    PrinterFonts(const PrinterFonts&) = delete;
    PrinterFonts& operator=(const PrinterFonts&) = delete;

    // Adds a record to the stored substitution table.
    void Substitute(std::u16string_view face, std::u16string_view printerFont) const;

    std::vector<PrinterFont> fonts;

    uint16_t GetCount() override { return static_cast<uint16_t>(fonts.size()); }
    const CHostDeviceFontRecord* GetFontRecord(uint32_t index) override { return &At(index).record; }
    const char16_t* GetStyleName(uint32_t index) override { return At(index).style.c_str(); }
    const char16_t* GetFamilyName(uint32_t index) override { return At(index).family.c_str(); }
    uint16_t GetTypeface(uint32_t index) override { return At(index).typeface; }
    const uint16_t* GetCodeTable(uint32_t index) override { return &At(index).symbolSet; }

private:
    const PrinterFont& At(uint32_t index) const noexcept { return fonts.at(index); }
    void AddFamily(const std::u16string& name, uint16_t typeface, uint8_t pitchFamily);

    Settings& m_settings;
};

}  // namespace pcl5c::devhost
