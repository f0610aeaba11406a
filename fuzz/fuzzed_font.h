// A font of the stand-in host whose description, glyph images and TrueType data come from the fuzzer.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devhost/font.h"
#include "devhost/host.h"
#include "fuzzing.h"

namespace pcl5c::fuzz {

// Mostly below `usual`; now and then a value at an edge, or any at all.
inline int32_t TakeNumber(Input& in, uint32_t usual) {
    switch (in.Below(32)) {
        case 30: return in.OneOf({-1, -2, INT32_MIN, INT32_MAX, INT16_MIN, INT16_MAX, 32768, 65535, 65536});
        case 31: return in.Take<int32_t>();
        default: return static_cast<int32_t>(in.Take<uint16_t>() % usual);
    }
}

inline Point TakePoint(Input& in, uint32_t usual) { return {TakeNumber(in, usual), TakeNumber(in, usual)}; }

inline std::string TakeBytes(Input& in, size_t size) {
    std::string bytes(size, '\0');
    in.Fill(bytes.data(), size);
    return bytes;
}

// Raw text is told by these two faces, so a name that the fuzzer makes up never spells them.
inline constexpr char16_t kRawFace[] = u"SCRIVEL";
inline constexpr char16_t kFaceForCommandFont[] = u"Commands";

inline std::u16string TakeName(Input& in) {
    std::u16string name = in.OneOf({u"Sample", u"Arial", u"Arial Bold", u"Courier", u"Helvetica",
                                    u"Times New Roman", u"Mincho", u"@Mincho", u"Meiryo UI",
                                    u"ITC Zapf Chancery SWA", u"", kRawFace, kFaceForCommandFont, u"~"});
    if (name != u"~") return name;
    const auto unit = in.Take<char16_t>();
    return name.append(in.Below(80), unit);
}

inline uint32_t TakeFontNumber(Input& in) {
    return static_cast<uint32_t>(TakeNumber(in, in.Flag() ? 90 : 17));
}

inline const char16_t* TakeStyleName(Input& in) {
    return in.OneOf({u"Regular", u"Bold", u"Italic", u"Bold Italic", u"Demi", u""});
}

// Lends each table and glyph from a block of its exact size, and only until it is asked again.
class ExactTables final : public CHostTrueTypeTables {
public:
    explicit ExactTables(CHostTrueTypeTables& tables) : m_tables(tables) {}

    std::optional<uint32_t> largestGlyph;  // an estimate that makes the module clear the printer's memory

    const uint8_t* GetTable(uint32_t tag, uint32_t* size) override {
        return Lend(m_tables.GetTable(tag, size), size);
    }
    const uint8_t* GetGlyph(uint16_t glyphIndex, uint32_t* size) override {
        return Lend(m_tables.GetGlyph(glyphIndex, size), size);
    }
    bool EnumTable(uint32_t index, uint32_t* tag, uint32_t* length, uint32_t* checksum) override {
        return m_tables.EnumTable(index, tag, length, checksum);
    }
    uint32_t GetVersion() override { return m_tables.GetVersion(); }
    uint32_t GetMaxGlyphSize(const uint16_t* glyphIndices, uint32_t count) override {
        return largestGlyph.value_or(m_tables.GetMaxGlyphSize(glyphIndices, count));
    }

private:
    const uint8_t* Lend(const uint8_t* bytes, const uint32_t* size) {
        m_lent = std::vector(bytes, bytes + *size);
        return m_lent.data();
    }

    CHostTrueTypeTables& m_tables;
    std::vector<uint8_t> m_lent;
};

class FuzzedFont final : public CHostFont {
public:
    // Every other code has a small image, which keeps the target fast.
    static constexpr char16_t kLargeCode = u'W';
    static constexpr char16_t kCodeWithoutImage = u'\u00A4';

    FuzzedFont(devhost::Host& host, Input& in) : font(host, TakeName(in), 12) {
        FontInfo& info = font.info;
        info.pwszStyleName = TakeStyleName(in);
        const uint32_t missing = in.Below(16);
        if (missing == 12) info.pwszFaceName = nullptr;
        if (missing == 13) info.pwszAltName = nullptr;
        if (missing == 14) info.pwszStyleName = nullptr;
        m_hasFile = missing != 15;
        if (in.Below(4) == 3) UsePrinterFont(TakeFontNumber(in));
        TakeImages(in);
        if (in.Flag()) TakeOutlines(in);
    }

    // The host's record lives as long as its font, and may differ from run to run.
    void ChangeOneTrait(Input& in) {
        FontInfo& info = font.info;
        FontFlags& flags = info.dwFontFlags;
        switch (in.Below(12)) {
            case 0: UsePrinterFont(TakeFontNumber(in)); break;
            case 1:
                info.chCharset = in.OneOf<uint8_t>({0, 2, 128, 129, 130, 134, 136, 163, 178, 204, 255});
                break;
            case 2: Turn(in.OneOf({0, 900, -900, 1800, -1800, 2700, 450, INT32_MIN, INT32_MAX})); break;
            case 3: flags.glyphIndices ^= 1; break;
            case 4: flags.bold ^= 1; break;
            case 5: flags.italic ^= 1; break;
            case 6: flags = in.Take<FontFlags>(); break;
            case 7: info.fPointSize = in.Flag() ? in.Take<float>() : static_cast<float>(in.Below(256)); break;
            case 8: in.Fill(info.fTransform, sizeof info.fTransform); break;
            case 9: info.nWeight = TakeNumber(in, 1000); break;
            case 10: info.bPitchFamily ^= kFixedPitchFamily; break;
            default:
                info.nCellWidth = TakeNumber(in, 200);
                info.nCellHeight = TakeNumber(in, 200);
                info.nUnitsPerEm = TakeNumber(in, 4096);
        }
    }

    devhost::Font font;

    FontInfo* GetFontInfo() override { return &font.info; }
    CHostFontFile* GetFontFile() override { return m_hasFile ? &font : nullptr; }
    CHostTrueTypeTables* GetTrueTypeTables() override { return font.outlines ? &m_tables : nullptr; }

private:
    static constexpr uint32_t kGlyphCount = 8;

    void UsePrinterFont(uint32_t number) {
        font.info.dwFontFlags.deviceFont = 1;
        font.info.dwDeviceFont = number;
    }

    void Turn(int32_t escapement) {
        font.info.nEscapement = escapement;
        const float turned = escapement != 0;
        std::ranges::copy(std::initializer_list<float>{1 - turned, -turned, turned, 1 - turned},
                          font.info.fTransform);
    }

    // One repeated byte gives rows that compress; a step between the bytes gives rows that do not.
    static devhost::GlyphImage Image(Size size, Point origin, uint8_t first, uint8_t step) {
        // The module must refuse a size that no image can have before it asks for the bits.
        const bool possible = size.cx >= 0 && size.cy >= 0 && size.cx <= UINT16_MAX && size.cy <= UINT16_MAX;
        devhost::GlyphImage image(possible ? size : Size{}, origin);
        image.info.size = size;
        for (uint8_t& byte : image.bits) byte = std::exchange(first, static_cast<uint8_t>(first + step));
        return image;
    }

    void TakeImages(Input& in) {
        const Size usual = {static_cast<int32_t>(in.Below(40)), static_cast<int32_t>(in.Below(12))};
        // Around the limits of a block and of a soft-font character, and beyond those of a header's fields.
        const Size large = in.Below(8) != 7 ? Size{300, 3}
                                            : in.OneOf<Size>({{9, 300},
                                                              {8, 32751},
                                                              {8, 32752},
                                                              {512, 520},
                                                              {1000, 520},
                                                              {1000, 521},
                                                              {65535, 1},
                                                              {0, 65535},
                                                              {65536, 1},
                                                              {-1, 5},
                                                              {INT32_MAX, INT32_MAX},
                                                              {INT32_MIN, INT32_MIN}});
        const Point origin = TakePoint(in, 40);
        const auto first = in.Take<uint8_t>();
        const auto step = in.Take<uint8_t>();
        font.render = [=](uint16_t code) -> std::optional<devhost::GlyphImage> {
            if (code == kCodeWithoutImage) return std::nullopt;
            return Image(code == kLargeCode ? large : usual, origin, static_cast<uint8_t>(first + code),
                         step);
        };
    }

    static devhost::Outlines::Table TakeTable(Input& in) {
        devhost::Outlines::Table table;
        table.tag =
            in.OneOf({"head", "OS/2", "hhea", "hmtx", "maxp", "cvt ", "fpgm", "prep", "gdir", "name", ""});
        table.bytes = TakeBytes(in, in.Below(8));
        table.bytes.insert(0, in.Below(32) == 31 ? 33000 : in.OneOf<size_t>({0, 36, 40, 54}), '\x80');
        if (in.Flag()) table.listedLength = static_cast<uint32_t>(TakeNumber(in, 64));
        return table;
    }

    // Its records name other glyphs or itself, and may be shorter or longer than their flags say.
    static std::string TakeComposite(Input& in) {
        std::string glyph = std::string(2, '\xFF') + std::string(8, '\0');
        for (uint32_t records = in.Below(4); records > 0; --records) {
            glyph += {'\0', in.Take<char>(), '\0', static_cast<char>(in.Below(kGlyphCount + 1))};
            glyph.append(in.OneOf<size_t>({2, 4, 6, 8, 10, 12, 0, 1}), '\0');
        }
        return glyph;
    }

    static std::string TakeGlyph(Input& in) {
        const uint32_t kind = in.Below(32);
        if (kind == 31) return std::string(in.OneOf<size_t>({32760, 65525, 65531, 65532}), '\1');
        return kind < 20 ? TakeBytes(in, in.Below(12)) : TakeComposite(in);
    }

    void TakeOutlines(Input& in) {
        const auto outlines = std::make_shared<devhost::Outlines>();
        for (uint32_t count = in.Below(11); count > 0; --count) outlines->tables.push_back(TakeTable(in));
        for (uint32_t count = in.Below(kGlyphCount + 1); count > 0; --count) {
            outlines->glyphs.push_back(TakeGlyph(in));
        }
        font.outlines = outlines;
        font.glyphIndexOf = [](uint16_t code) { return static_cast<uint16_t>(code % (kGlyphCount + 1)); };
        if (in.Flag()) m_tables.largestGlyph = in.OneOf({700000U, UINT32_MAX});
    }

    bool m_hasFile = true;
    ExactTables m_tables{font};
};

}  // namespace pcl5c::fuzz
