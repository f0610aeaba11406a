/*
 * Checks how paper sources, sizes, names and media types are written in SCRIVEL, PCL, PCL XL and
 * PJL. The helpers set one value in the device mode and put its codes into one string, so a table
 * row compares several languages at once. Maps, model numbers and flags set along a test add up,
 * and each expectation shows what the latest of them changes.
 */
#include "base/format.h"
#include "support/host_test.h"
#include "support/page_content.h"

namespace pcl5c::test {
namespace {

class PaperCodes : public SenderTest {
protected:
    PaperCodes() : SenderTest(devhost::Model::kMonochrome) { model.dwModelCaps2.numberInModelId = 1; }

    void SetModel(unsigned series, uint16_t number) {
        model.dwModelCaps1.series = series;
        model.wModelId = number;
    }
    std::string Source(int16_t source) {
        devmode.dmDefaultSource = source;
        // Passed without &, which the language allows only because the method is static; a
        // non-static one has to be given as &CPDLInit::Name.
        return Sent(CPDLInit::SendScrivel_PSRC);
    }
    // In SCRIVEL and in the two forms of PCL XL.
    std::string Size(int16_t paper) {
        devmode.dmPaperSize = paper;
        model.wPclXlClass = 19;
        // Both calls read the same wPclXlClass, so the result for 19 is stored before the class
        // changes. The class stays at 20 afterwards.
        const int older = setup.GetPaperSizeXL(host);
        model.wPclXlClass = 20;
        return Format("%s %d %d", Sent(&CPDLInit::SendScrivel_SPSZ), older, setup.GetPaperSizeXL(host));
    }
};

TEST_F(PaperCodes, SourcesInEachLanguage) {
    priv.dwCoverSheet.on = 1;
    for (const auto& [source, codes] : {std::pair{1, "PSRC1; PSRC100; 101 0"},
                                        {4, "PSRC0; PSRC0; 100 100"},
                                        {5, "PSRC99; PSRC99; 199 199"},
                                        {6, "PSRC100; PSRC100; 0 0"},
                                        {15, "PSRC100; PSRC100; 1 1"},
                                        {259, "PSRC6; PSRC6; 106 106"},
                                        {260, "PSRC99; PSRC99; 0 0"},
                                        {267, "PSRC6; PSRC6; 0 106"},
                                        {280, "PSRC13; PSRC13; 111 111"},
                                        {999, "PSRC100; PSRC100; 0 0"}}) {
        // The same source goes to the cover sheet and the page. The second and fourth codes are
        // the cover's and can differ: source 1 gives PSRC1 and 101 for the page but PSRC100 and 0
        // for the cover.
        priv.wCoverSource.source = source;
        const std::string page = Source(static_cast<int16_t>(source));
        CPDLInit::SendScrivel_PSRCEx(host, false);
        EXPECT_EQ(Format("%s %s %d %d", page, host.output, CPDLInit::GetPclPaperSource(host),
                         setup.GetPclPaperSourceEx(host, false)),
                  codes);
    }
}

TEST_F(PaperCodes, SomeModelsNumberTheirSourcesDifferently) {
    model.dwModelCaps3.modelClass = 12;
    EXPECT_EQ(Source(259), "PSRC4;");
    SetModel(2, 44);
    EXPECT_EQ(Source(261), "PSRC5;");
    SetModel(3, 88);
    EXPECT_EQ(Source(261), "PSRC6;");
    EXPECT_EQ(CPDLInit::GetPclPaperSource(host), 105);
    model.dwModelCaps2.cassetteSources = 1;
    // The operands may be evaluated in any order, which does no harm as each call sets its own
    // source and returns its own text.
    EXPECT_EQ(Source(4) + Source(5) + Source(7), "CASS0;CASS4;CASS1;");
}

TEST_F(PaperCodes, TheHostsMapsSeeTheSourceBeforeItIsRemapped) {
    settings.remappedSources[1] = 2;
    EXPECT_EQ(Source(1), "PSRC1;");
    jobOption.dwJobOpt0.remapSource = 1;
    settings.mappedValues[{4, 2}] = 77;
    // The entry for source 2 is not found, because the lookup uses the original 1; PSRC3 comes
    // from the remapped source.
    EXPECT_EQ(Source(1), "PSRC3;");
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETQINTRAYSELECT), "@PJL SET QINTRAYSELECT=INTRAY5\n");
    settings.mappedValues[{4, 1}] = 300;
    // The mapped value is reduced to one byte: 300 - 256 = 44.
    EXPECT_EQ(Source(1), "PSRC44;");
    settings.mappedValues[{2, 1}] = 0;
    // A zero in this map suppresses the command and outranks the 300 above.
    EXPECT_EQ(Source(1), "");
    settings.mappedValues[{0, 2}] = 9;
    // This entry is found under 2, the remapped source, unlike the two before.
    EXPECT_EQ(CPDLInit::GetPclPaperSource(host), 9);
    devmode.dmDefaultSource = 7;
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETQINTRAYSELECT), "");
}

TEST_F(PaperCodes, AnInsertGoesBeforeAnInterleaveBeforeACover) {
    EXPECT_EQ(setup.GetPclPaperSourceEx(host, false), 0);
    model.dwModelCaps4.autoInsertSource = 1;
    EXPECT_EQ(setup.GetPclPaperSourceEx(host, false), 1);
    priv.dwCoverSheet.on = 1;
    // Every sheet gets a different source, so the result tells which was read: 2 gives 103, 3
    // gives 102 and 4 gives 100.
    priv.wCoverSourceAlt.source = 2;
    priv.wInterleaveSource.source = 3;
    priv.wInsertSource.source = 4;
    setup.SetReservedFlag(1);
    EXPECT_EQ(setup.GetPclPaperSourceEx(host, false), 103);
    priv.dwInterleaveSheet.on = 1;
    EXPECT_EQ(setup.GetPclPaperSourceEx(host, false), 102);
    EXPECT_EQ(setup.GetPclPaperSourceEx(host, true), 100);
    priv.wInterleaveFlags.on = 1;
    EXPECT_EQ(setup.GetPclPaperSourceEx(host, true), 1);
}

TEST_F(PaperCodes, SizesInEachLanguage) {
    for (const auto& [paper, codes] : {std::pair{1, "SPSZ6; 0 106"},
                                       {8, "SPSZ8; 5 108"},
                                       {71, "SPSZ19; 108 266"},
                                       {256, "SPSZ19; 266 266"},
                                       {269, "SPSZ21; 108 108"},
                                       {270, "SPSZ10,7; 108 108"},
                                       {291, "SPSZ19; 266 266"},
                                       {-1, "SPSZ8; 108 108"},
                                       {541, "SPSZ19; 266 266"},
                                       {542, "SPSZ19; 108 266"}})
        EXPECT_EQ(Size(static_cast<int16_t>(paper)), codes) << paper;

    SetModel(4, 10);
    model.dwModelCaps1.takesA3 = 1;
    settings.hasPaperFeature = true;
    EXPECT_EQ(Size(540), "SPSZ47; 108 147");
    EXPECT_EQ(Size(291), "SPSZ33; 266 266");
    EXPECT_EQ(Size(12), "SPSZ11; 10 111");
    priv.dwPaperFlags.largeAsA4 = 1;
    // The flag changes the SCRIVEL code and the newer PCL XL code, but the older form keeps 10.
    EXPECT_EQ(Size(12), "SPSZ8; 10 108");
    priv.bRegistrationShift = 1;
    EXPECT_EQ(Size(256), "SPSZ19; 266 108");
}

TEST_F(PaperCodes, ZoomAndComposedPagesChooseAnotherPaper) {
    model.dwModelCaps1.takesA3 = 1;
    priv.dwZoom = {0, 50, 50, 0};
    priv.wOutputPaperIndex = 3;
    EXPECT_EQ(Size(9), "SPSZ19; 266 266");
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETPAPER), "@PJL SET PAPER=LETTER\n");
    priv.wOutputPaperIndex = 1;
    PageContent content;
    content.paperPair = 0x00090009;
    // The host holds a pointer, so the change of paperPair further down takes effect without
    // another assignment.
    host.pageContent = &content;
    EXPECT_EQ(Size(9), "SPSZ6; 0 106");
    content.paperPair = 0x00010009;
    // The two halves now name different papers, 1 and 9, and A3 is chosen. With 9 in both halves
    // the output paper was used.
    EXPECT_EQ(Size(9), "SPSZ10; 5 110");
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETPAPER), "@PJL SET PAPER=A3\n");
}

TEST_F(PaperCodes, NamesDependOnModelAndUnits) {
    const auto names = [&] {
        return Format("%s %s %s %s", setup.GetPaperName(host, 4), setup.GetPaperName(host, 71),
                      setup.GetPaperName(host, 292), CPDLInit::GetMediaTypeName(host, 275));
    };
    EXPECT_EQ(names(), "CUSTOM CUSTOM _8_5_X_13_5 AUTO");
    SetModel(4, 10);
    jobOption.wUnitSystem = 1;
    model.dwModelCaps5.unspecifiedMedia = 1;
    // The metric name is no exact conversion: 8.5 inches is 216 mm, but 13.5 inches would be 343,
    // not 340.
    EXPECT_EQ(names(), "CUSTOM KAKUGATA_2 _216_X_340 UNSPECIFIED");

    devmode.dmMediaType = 258;
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETMEDIATYPE), "@PJL SET MEDIATYPE=RECYCLED\n");
    priv.dwPageInsert.on = 1;
    // A page insert overrides the chosen medium, which is still 258.
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETMEDIATYPE), "@PJL SET MEDIATYPE=AUTO\n");
    settings.hasMediaList = false;
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETMEDIATYPE), "");
}

TEST(NumberList, NamesTheLowerFifteenBits) {
    // 0xC005 has bits 0, 2, 14 and 15 set. Numbering starts at 1, and the top bit, which would be
    // 16, is left out.
    EXPECT_EQ(CPDLInit::BitsToNumberList(0xC005), "1,3,15;");
    EXPECT_EQ(CPDLInit::BitsToNumberList(0), ";");
}

}  // namespace
}  // namespace pcl5c::test
