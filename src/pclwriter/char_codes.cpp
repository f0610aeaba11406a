// From a character of a font to the bytes that print it.
#include <algorithm>

#include "base/table.h"
#include "pclwriter/base_printer.h"
#include "platform/code_page.h"

namespace pcl5c {
namespace {

constexpr Mapping<uint8_t, uint32_t> kCodePages[] = {
    {2, kSymbolCodePage}, {128, 932},  {129, 949},  {130, 1361}, {134, 936}, {136, 950}, {162, 1254},
    {163, 1258},          {178, 1256}, {186, 1257}, {204, 866},  {222, 874}, {238, 1250}};

constexpr int kFirstLeadByte = 128;
constexpr int kFirstTrailByte = 32;

}  // namespace

uint32_t CBasePrinter::CharsetToCodePage(uint8_t charset) {
    return Lookup(kCodePages, charset).value_or(kWesternCodePage);
}

uint32_t CBasePrinter::GetFontCodePage(const CSoftFont* font) {
    return font ? CharsetToCodePage(font->charset) : kWesternCodePage;
}

uint32_t CBasePrinter::GetObjCodePage(const FontInfo* font) {
    return font ? CharsetToCodePage(font->chCharset) : kWesternCodePage;
}

size_t CBasePrinter::WideToCodePage(uint32_t codePage, std::u16string_view text, std::span<char> out) {
    if (codePage != kSymbolCodePage) return platform::ToMultiByte(codePage, text, out);
    text = text.substr(0, out.size());
    std::ranges::transform(text, out.begin(), [](char16_t unit) { return static_cast<char>(unit); });
    return text.size();
}

CharBytes CBasePrinter::GetDeviceCharCode(const CSoftFont* font, char16_t code) {
    if (font && font->HasOwnCodes()) {
        const int number = font->CharNumber(code);
        return {{static_cast<char>(kFirstLeadByte + number / CSoftFont::kCodesPerLeadByte),
                 static_cast<char>(kFirstTrailByte + number % CSoftFont::kCodesPerLeadByte)},
                2};
    }
    CharBytes converted;
    converted.size = WideToCodePage(GetFontCodePage(font), {&code, 1}, converted.bytes);
    return converted;
}

}  // namespace pcl5c
