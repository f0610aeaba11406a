/*
 * Prints mostly empty pages on the monochrome profile and compares the bytes that reach
 * host.output. The fixture's helpers print a page, with or without a document start before it, and
 * return that page's bytes. Tests change fields of devmode, priv, settings or model between pages,
 * so a comparison shows what the module remembers from the page before and what it sends again.
 */
#include <gmock/gmock.h>

#include "support/host_test.h"
#include "support/page_content.h"
#include "support/printed_job.h"
#include "support/recording_extension.h"

namespace pcl5c::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class PageLife : public ModuleTest {
protected:
    PageLife() : ModuleTest(devhost::Model::kMonochrome) {}

    std::string Page() {
        // Drops what a preceding StartDoc wrote. A test that needs the bytes of the document start
        // or end has to drive job itself.
        host.output.clear();
        job.StartPage();
        job.EndPage();
        return host.TakeOutput();
    }
    std::string FirstPage() {
        job.StartDoc();
        return Page();
    }
    // What stands in the block that starts with STM0.
    std::string Shifts() {
        const std::string page = FirstPage();
        // Adds the length of "STM0;", so an empty block gives an empty string. The document start
        // in FirstPage is what brings the block out on each call; an unchanged later page would be
        // a bare form feed.
        const size_t start = page.find("STM0;") + 5;
        return page.substr(start, page.find("EXIT;", start) - start);
    }
};

TEST_F(PageLife, OnlyWhatChangedIsSentAgain) {
    FirstPage();
    EXPECT_EQ(Page(), "\f");
    priv.wDuplex.on = 1;
    EXPECT_EQ(Page(), "\033&l1S\f");
    priv.dwJobFlags.rotate180 = 1;
    // Turning the page sends resolution, unit, orientation and the STM0 block again, but not the
    // duplex command that went out one page earlier.
    EXPECT_EQ(Page(), "\033*t600R\033&u600D\033*r0F\033&l2O!R!STM0;EXIT;\033&a0P\f");
    EXPECT_EQ(Page(), "\f");
    devmode.dmDefaultSource = 4;
    EXPECT_THAT(Page(), StartsWith("!R!MTYP1;PSRC0;SPSZ8;EXIT;!R!STM0;EXIT;\033*p0x0y0R"));
    priv.dwZoom = {0, 50, 100, 0};
    priv.wOutputPaperIndex = 1;
    EXPECT_THAT(Page(), HasSubstr("SPSZ6;"));
}

TEST_F(PageLife, WithSeveralPagesOnASheetTheSheetsOrientationCounts) {
    priv.wPagesPerSheet = 2;
    settings.orientations[0] = kLandscape;
    FirstPage();
    // With two pages on a sheet the setup follows settings.orientations[0], which has not changed,
    // so this change sends nothing.
    devmode.dmOrientation = kLandscape;
    EXPECT_EQ(Page(), "\f");
    settings.orientations[0] = kPortrait;
    EXPECT_THAT(Page(), HasSubstr("\033&l0O"));
}

TEST_F(PageLife, AReturnToTheFirstMediaIsSent) {
    const std::string thick = "!R!MTYP16;PSRC100;SPSZ8;EXIT;!R!STM0;EXIT;\f";
    const std::string plain = "!R!MTYP1;PSRC100;SPSZ8;EXIT;!R!STM0;EXIT;\f";
    for (const bool spreadsheet : {false, true}) {
        host.documentName = spreadsheet ? u"Sums.xlsx" : u"Letter.doc";
        FirstPage();
        devmode.dmMediaType = 288;
        EXPECT_THAT(Page(), HasSubstr("MTYP16;"));
        // For Letter.doc, media other than the first is announced on each page, even unchanged;
        // for Sums.xlsx once is enough. The way back to type 1 is sent for both, and the page
        // after it is bare.
        EXPECT_EQ(Page(), spreadsheet ? "\f" : thick);
        devmode.dmMediaType = 1;
        EXPECT_EQ(Page(), plain);
        EXPECT_EQ(Page(), "\f");
    }
}

TEST_F(PageLife, AnOddResolutionScalesTheFrameButNotTheEscapes) {
    settings.SetResolution(720);
    // HP-GL/2 counts 1016 plotter units to the inch: 1016 / 720 = 1.411111 here, and 1016 / 600 =
    // 1.693333 in the second case. The frame size does not depend on the resolution.
    EXPECT_THAT(FirstPage(), AllOf(HasSubstr("\033*t600R\033&u600D"), HasSubstr("5712x8160Y"),
                                   HasSubstr("SC0,1.411111,")));
    settings.SetResolution(-4);
    EXPECT_THAT(FirstPage(),
                AllOf(HasSubstr("\033*t600R"), HasSubstr("5712x8160Y"), HasSubstr("SC0,1.693333,")));
}

TEST_F(PageLife, BlackForegroundIsSetOnEveryPage) {
    priv.bPageForegroundBlack = 1;
    EXPECT_THAT(FirstPage(), HasSubstr("\033&a0P\033*v0a0b0c1i1S\033*p0x"));
    // An exception to the bare form feed of an unchanged page: the colour is assigned and selected
    // again.
    EXPECT_EQ(Page(), "\033*v0a0b0c1i1S\f");
}

TEST_F(PageLife, EnvelopesShiftPastTheirFlap) {
    // An orientation of 0 or 2 is portrait, 1 or 3 landscape, and from 2 on the page is also
    // turned by 180 degrees. The rows with number 74 and orientation 1 differ just in length: 2050
    // shifts by -2.36, 2051 does not. Series 3 with number 60 shifts at 2051 all the same.
    const struct {
        unsigned series, number;
        uint16_t paper, length;
        int orientation;
        const char* shift;
    } kCases[] = {
        {2, 1, 74, 2050, 0, "RGST 0.00,2.36;"},
        {2, 1, 71, 3000, 1, "RGST 0.00,-2.36;"},
        {2, 1, 73, 3000, 2, ""},
        {2, 1, 73, 3000, 3, ""},
        {2, 74, 73, 2051, 1, ""},
        {3, 60, 73, 2051, 3, "RGST 0.00,2.36;"},
        {2, 74, 73, 2050, 1, "RGST 0.00,-2.36;"},
        {2, 74, 73, 2050, 3, ""},
        {2, 1, 540, 2050, 0, ""},
        {3, 51, 74, 2050, 0, ""},
        {4, 10, 74, 2050, 0, ""},
    };
    model.dwModelCaps2.numberInModelId = 1;
    for (const auto& row : kCases) {
        model.dwModelCaps1.series = row.series;
        model.wModelId = static_cast<uint16_t>(row.number);
        settings.papers[0].wPaperCode = row.paper;
        priv.wEnvSizeY = row.length;
        devmode.dmOrientation = row.orientation % 2 == 0 ? kPortrait : kLandscape;
        priv.dwJobFlags.rotate180 = row.orientation >= 2;
        // The row is a reference into kCases, so the pointer difference is its index.
        EXPECT_EQ(Shifts(), row.shift) << "row " << &row - kCases;
    }
}

TEST_F(PageLife, BookletPagesShiftOnRequest) {
    priv.wBooklet.on = 1;
    priv.wPagesPerSheet = 4;
    host.page.dwPageFlags.orientationSelector = 2;
    EXPECT_EQ(Shifts(), "");
    priv.bRegistrationShift = 1;
    EXPECT_EQ(Shifts(), "RGST -0.20,-0.20;");
    priv.wPagesPerSheet = 8;
    // A shift of zero is still written for eight pages, unlike the missing command for two.
    EXPECT_EQ(Shifts(), "RGST 0.00,0.00;");
    priv.wPagesPerSheet = 2;
    EXPECT_EQ(Shifts(), "");
}

TEST_F(PageLife, PagesThatShareASheetAreSetUpEjectedAndAnnouncedOnce) {
    RecordingExtension extension{ExtensionKind::kPageEvents};
    host.extensions = {{}, extension.Entry()};
    // The first three pages share a sheet: setup comes with the first, the form feed with the
    // third. The changed orientation has to wait for the fourth page, which starts a new sheet.
    // Four pages thus give two pairs of events.
    host.page.dwPageFlags.endSheet = 0;
    EXPECT_THAT(FirstPage(), EndsWith("\033*v1N"));
    devmode.dmOrientation = kLandscape;
    EXPECT_EQ(Page(), "");
    host.page.dwPageFlags.endSheet = 1;
    // An end of page with 1 as its second argument neither ejects nor ends the sheet; the form
    // feed is still due on the next page.
    module.EmitEndPage(0, 1);
    EXPECT_EQ(host.output, "");
    EXPECT_EQ(Page(), "\f");
    EXPECT_THAT(Page(), HasSubstr("\033&l1O"));
    job.EndDoc();
    EXPECT_THAT(extension.calls, ElementsAre("event 1 page -1", "event 3 page 1", "event 4 page 1",
                                             "event 3 page 2", "event 4 page 2", "event 2 page -1"));
}

TEST_F(PageLife, ABlankRasterGoesOnAComposedPageWithoutMarks) {
    PageContent content;
    host.pageContent = &content;
    FirstPage();
    EXPECT_EQ(Page(), "\f");
    // The raster needs both the host's page content and clipExact; flagB then suppresses it again.
    priv.dwJobFlags.clipExact = 1;
    EXPECT_THAT(Page(), StartsWith("\033*r1s1T\033*r0A\033*b1W"));
    content.flagB = 1;
    EXPECT_EQ(Page(), "\f");
}

TEST_F(PageLife, TheFormNameCannotLeaveItsComment) {
    model.dwModelCaps6.pageComments = 1;
    FirstPage();
    // U+013B narrows to a semicolon.
    settings.strings[settings.form.wNameId] = u"A4\u013B EXIT;\r\n\"x'";
    // Characters have to be filtered after narrowing. Checked as UTF-16, U+013B would pass and
    // then end the comment as a semicolon.
    EXPECT_EQ(Page(), "!R! CMNT PaperSize=A4 EXITx; EXIT;\f");
}

TEST_F(PageLife, NoBlockLandsInAPageThatWasNotEnded) {
    job.StartDoc();
    job.StartPage();
    // The writer still holds the escape that leaves HP-GL/2 mode.
    devmode.dmMediaType = 288;
    job.StartPage();
    devmode.dmMediaType = 1;
    devmode.dmCopies = 2;
    job.StartPage();
    job.StartDoc();
    job.StartPage();
    job.EndDoc();
    EXPECT_EQ(ReadJob(host.output).error, "");
    // The held escape has to go out before the block, which would otherwise arrive while HP-GL/2
    // mode is still on.
    EXPECT_THAT(host.output, HasSubstr("\033%1A\033*v1N!R!RPG;EXIT;"));
}

TEST_F(PageLife, AModelWithoutScrivelGetsNone) {
    model.dwModelCaps6.noScrivel = 1;
    jobOption.dwJobOpt1.countColorPages = 1;
    job.StartDoc();
    job.StartPage();
    job.EndPage();
    job.EndDoc();
    EXPECT_THAT(host.output, Not(HasSubstr("!R!")));
    EXPECT_EQ(ReadJob(host.output).error, "");
}

}  // namespace
}  // namespace pcl5c::test
