/*
 * Checks the table that pairs installed faces with the printer's own fonts: how it is read from a
 * named value in the settings, built by default and written back. The tests change settings, job
 * options or installed fonts first and then call the list, often through Table, which resets it
 * before each read. Stored gives the raw value that both reading and writing use, and further
 * tests cover the font numbers and the metric files.
 */
#include "render/font_substitution.h"

#include <gmock/gmock.h>

#include "devhost/printer_fonts.h"
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

using devhost::PrinterFonts;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;
using Result = CFontSubList::Result;

class FontSubstitutionTest : public HostTest {
protected:
    std::vector<std::pair<std::string, int>> Table(bool buildDefault = false) {
        // Resetting first keeps a table from an earlier call out of the rows. In a row, the number
        // 0 means that no printer font was matched.
        list.Reset(&settings);
        std::vector<std::pair<std::string, int>> rows;
        for (const FontSubEntry& entry : list.GetFontSubData(buildDefault)) {
            rows.emplace_back(Narrow(FieldText(entry.name)), entry.deviceFont);
        }
        return rows;
    }

    // Indexing creates a missing value, so a test of the missing key must not call this first.
    std::string& Stored() { return settings.namedValues["ZuFontSubW"]; }

    PrinterFonts printer{settings};
    CFontSubList list{&settings};
};

TEST_F(FontSubstitutionTest, StoredNamesBecomeFontNumbersFromEitherStore) {
    printer.Substitute(u"Arial", u"Helvetica");
    printer.Substitute(u"Gone", u"Palatino");
    printer.Substitute(u"Commands", u"SCRIVEL");
    const auto expected = ElementsAre(Pair("Arial", 5), Pair("Gone", 0), Pair("Commands", 0));
    EXPECT_THAT(Table(), expected);

    std::swap(settings.namedValues, settings.namedValuesAlt);
    EXPECT_THAT(Table(), expected);

    settings.deviceFonts = nullptr;
    EXPECT_THAT(Table(), IsEmpty());
}

TEST_F(FontSubstitutionTest, TheSizeOfTheValueTellsItsFormat) {
    SwitchDebugOn();
    EXPECT_THAT(Table(), IsEmpty());
    EXPECT_THAT(system.debuggerText, HasSubstr("GetRegData(): Warning - Registry key not found!\n"));

    // An entry takes 66 bytes and a record of two names 128. These two entries make 132, no
    // multiple of 128, so they are read as entries.
    Stored() = devhost::BytesOf(FontSubEntry{u"A", 3}) + devhost::BytesOf(FontSubEntry{u"B", 9});
    EXPECT_THAT(Table(), ElementsAre(Pair("A", 3), Pair("B", 9)));

    Stored().assign(33 * 128, '\0');  // as large as 64 entries
    // 33 * 128 = 64 * 66 = 4224 fits both formats, and 33 rows show that records win.
    EXPECT_EQ(Table().size(), 33u);

    Stored().resize(100);
    EXPECT_THAT(Table(), IsEmpty());
    EXPECT_THAT(system.debuggerText, HasSubstr("Error - Invalid Font Substitution Table!\n"));
}

TEST_F(FontSubstitutionTest, StoredNamesNeedNoTerminator) {
    FontSubRecord record;
    std::ranges::fill(record.face, u'f');
    std::ranges::fill(record.deviceFont, u'd');
    Stored() = devhost::BytesOf(record);
    EXPECT_THAT(Table(), ElementsAre(Pair(std::string(31, 'f'), 0)));
}

TEST_F(FontSubstitutionTest, AFamilyIsListedOnceUnderItsFirstNumber) {
    // Fonts are numbered from 1 in this order. A style is cut only from the end of a name:
    // Zeta-Bold becomes Zeta and keeps number 1, the second font is then a duplicate, and Bold
    // Face stays whole. SCRIVEL is left out.
    printer.fonts = {
        {u"Zeta-Bold", u"Bold"}, {u"Zeta"}, {u"SCRIVEL"}, {u"Bold Face", u"Bold"}, {u"Alpha", u""}};
    ASSERT_EQ(list.LoadDeviceFonts(), Result::kOk);
    EXPECT_EQ(list.GetDeviceNames(), (std::vector<std::u16string>{u"Alpha", u"Bold Face", u"Zeta"}));
    // Index 0 is kept for no font in both lists. Alpha is first by name and fifth by number, so
    // one list has 5 at 1 and the other 1 at 5.
    EXPECT_THAT(list.GetSortedToFontNumber(), ElementsAre(0, 5, 4, 1));
    EXPECT_THAT(list.GetFontNumberToSorted(), ElementsAre(0, 3, 0, 0, 2, 1));
}

TEST_F(FontSubstitutionTest, ABitmapMetricFileHidesMostFlaggedStyles) {
    printer.fonts = {{u"ITC Zapf Chancery SWA", u"SWA"}, {u"Other Bold", u"Bold"}, {u"Plain"}};
    for (devhost::PrinterFont& font : printer.fonts) font.record.wFlags = 1;
    list.LoadDeviceFonts();
    EXPECT_EQ(list.GetDeviceNames(), (std::vector<std::u16string>{u"ITC Zapf Chancery", u"Other", u"Plain"}));

    SetField(settings.fontFiles[0].wszFdfName, u"ZvBitPCL.fdf");
    list.LoadDeviceFonts();
    EXPECT_EQ(list.GetDeviceNames(), (std::vector<std::u16string>{u"ITC Zapf Chancery SWA", u"Plain"}));
}

TEST_F(FontSubstitutionTest, ARegionalModelHasAnotherMetricFileOutsideJapan) {
    // Clearing the item gives the names their terminating zeros, as put copies none. The offsets
    // are odd, so the text goes in as bytes and not through a char16_t pointer.
    auto* item = reinterpret_cast<char*>(&(settings.fontFiles[0] = {}));
    const auto put = [&](size_t pointerAt, uint8_t offset, std::u16string_view name) {
        item[pointerAt] = static_cast<char>(offset);
        std::memcpy(item + offset, name.data(), name.size() * 2);
    };
    put(0x10, 0x21, u"ZvBitPS.fdf");
    put(0x16, 0x81, u"Another.FDF");
    model.dwModelCaps1.regional = 1;
    const CDeviceFonts fonts(settings);
    // The failure shows that the second name was taken; below, language 17 loads with the same two
    // names.
    EXPECT_FALSE(fonts.LoadModelData());

    settings.uiLanguage = 17;
    EXPECT_TRUE(fonts.LoadModelData());

    settings.uiLanguage = 9;
    // A second name that does not end in .fdf is passed over, so loading succeeds.
    put(0x16, 0x81, u"Another.txt");
    EXPECT_TRUE(fonts.LoadModelData());
}

TEST_F(FontSubstitutionTest, TheDefaultTablePairsInstalledFacesWithPrinterFonts) {
    EXPECT_EQ(list.Initialize(false), Result::kFailed);
    system.installedFonts = {{u"Times New Roman", true}, {u"Mincho", true}, {u"@Mincho", true},
                             {u"Arial", true},           {u"Arial", true},  {u"Courier", false}};
    EXPECT_THAT(Table(true), ElementsAre(Pair("Mincho", 13), Pair("Times New Roman", 9)));
    // The face with @, the repeated Arial and the font that is not TrueType do not count.
    EXPECT_EQ(list.GetTrueTypeCount(), 3u);

    jobOption.bVariantCode = 3;
    EXPECT_EQ(list.Initialize(false), Result::kOk);
    EXPECT_EQ(Stored(), devhost::BytesOf(FontSubRecord{u"Arial", u"Helvetica"}) +
                            devhost::BytesOf(FontSubRecord{u"Times New Roman", u"Times New Roman"}));

    jobOption.bVariantCode = 0;
    // With false a stored table is kept, so the rows of variant 3 survive the change; true builds
    // it anew.
    list.Initialize(false);
    EXPECT_THAT(Table(), ElementsAre(Pair("Arial", 5), Pair("Times New Roman", 9)));
    list.Initialize(true);
    EXPECT_THAT(Table(), ElementsAre(Pair("Mincho", 13), Pair("Times New Roman", 9)));
}

TEST_F(FontSubstitutionTest, SavingWritesNamesAndNoTableIsAnEmptyValue) {
    const FontSubEntry table[] = {{u"A", PrinterFonts::kCourier}, {u"B", 999}};
    EXPECT_EQ(list.SetFontSubData(table), Result::kOk);
    EXPECT_EQ(Stored(),
              devhost::BytesOf(FontSubRecord{u"A", u"Courier"}) + devhost::BytesOf(FontSubRecord{u"B", u""}));
    // The list holds no table of its own here, so saving replaces the records just written by an
    // empty value.
    EXPECT_EQ(list.SaveTable(), Result::kNotDone);
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(CFontSubList().Initialize(true), Result::kNotDone);
}

TEST_F(FontSubstitutionTest, NamesAreCopiedInTheCodePageOfTheSettings) {
    // The size includes the terminating zero, so 3 leaves room for two bytes. U+0141 is reduced to
    // its low byte 0x41, an A.
    EXPECT_EQ(list.CopyString(3, u"\u0141bc", false), "Ab");
    settings.codePage = 932;
    EXPECT_EQ(list.CopyString(3, u"\u3042", false), "\x82\xA0");
    // The character needs two bytes and the zero, so it is dropped whole rather than cut in half.
    EXPECT_EQ(list.CopyString(2, u"\u3042", false), "");
}

}  // namespace
}  // namespace pcl5c::test
