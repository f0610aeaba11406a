/*
 * Checks what a module writes over the life of a document: set-up, page ends, counts, comments and
 * the closing commands. Tests change the host's records, drive the job through StartDoc,
 * StartPage, EndPage and EndDoc, and compare the output text or its parsed form. One module serves
 * several documents within a test, so state that outlasts a document shows in the later ones.
 * Passthrough data and calls forwarded to extensions are checked as well.
 */
#include <gmock/gmock.h>

#include "devhost/path_records.h"
#include "support/host_test.h"
#include "support/printed_job.h"
#include "support/recording_extension.h"

namespace pcl5c::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using namespace std::string_view_literals;

class DocumentLife : public ModuleTest {
protected:
    DocumentLife() : ModuleTest(devhost::Model::kColor) {}

    // The document stays open, so that a test can change records before End closes it.
    void PrintPages(int count) {
        job.StartDoc();
        for (int page = 0; page < count; ++page) {
            job.StartPage();
            job.EndPage();
        }
    }
    // Long enough to fill the writer's buffer several times within one command.
    void DrawZigzag(uint32_t color) {
        std::vector<Point> points;
        // The remainder is 10 or 0 in turn, so y alternates between 600 and 100 over 189 points.
        for (int32_t x = 110; x < 2000; x += 10) points.push_back({x, 100 + x % 20 * 50});
        devhost::Path path = devhost::Path().MoveTo({100, 100}).LineTo(points);
        devhost::Pen pen(color, 4);
        StrokePathRecord record = devhost::StrokeRecord(host, path, &pen);
        module.EmitStrokePath(0, &record);
    }
    std::string End() {
        // Clearing first makes the result just what EndDoc wrote.
        host.output.clear();
        job.EndDoc();
        return host.TakeOutput();
    }
    std::string PassedThrough(std::string_view data, bool prefixed = false) {
        // Words give the record its alignment. One word per data byte is more than enough room,
        // and the zeroed storage leaves the other fields at 0.
        std::vector<uint32_t> storage(sizeof(PassthroughRecord) / 4 + data.size());
        auto* record = reinterpret_cast<PassthroughRecord*>(storage.data());
        record->dwPassFlags.prefixed = prefixed;
        record->nPassLength = static_cast<int32_t>(data.size());
        data.copy(reinterpret_cast<char*>(record) + offsetof(PassthroughRecord, abPassData), data.size());
        host.output.clear();
        module.Emitpassthrough(0, record);
        return host.TakeOutput();
    }
};

TEST_F(DocumentLife, WithoutPagesNothingIsWritten) {
    PrintPages(0);
    job.EndDoc();
    EXPECT_EQ(host.output, "");
}

TEST_F(DocumentLife, WithoutItsRecordsNothingIsWritten) {
    for (const void* record :
         std::initializer_list<const void*>{&settings, &devmode, &priv, &model, &jobOption}) {
        settings.withheld = {record};
        PrintPages(1);
        job.EndDoc();
        EXPECT_EQ(host.output, "");
    }
}

// Three documents of one page share a module. The third no longer lets the option choose the mode,
// yet it still gets the monochrome command, and its count of 3 includes the earlier pages.
TEST_F(DocumentLife, MonochromeAndTheCountsOutlastADocument) {
    priv.wColorMode.mode = kColorModeByOption;
    PrintPages(1);
    EXPECT_THAT(host.output, Not(HasSubstr("AC0,0")));
    End();
    priv.wColorOpt.mono = 1;
    PrintPages(1);
    End();
    priv.wColorMode.mode = 0;
    model.dwModelCaps4.countsColorPages = 0;
    PrintPages(1);
    EXPECT_THAT(host.output, HasSubstr("AC0,0"));
    EXPECT_THAT(End(), StartsWith("!R! CMNT Color=0, Mono=3; EXIT;"));
}

TEST_F(DocumentLife, AnOpenSheetIsEjectedOnce) {
    // Neither page ends its sheet, so EndDoc has to eject it, and the two pages count as one. The
    // next document has no page and must not eject a second time.
    host.page.dwPageFlags.endSheet = 0;
    PrintPages(2);
    EXPECT_THAT(End(), StartsWith("!R! CMNT PaperSize=A4; EXIT;!R! CMNT Page=0,1; EXIT;\f"
                                  "!R! CMNT Color=0, Mono=1; EXIT;\033%-12345X"));
    PrintPages(0);
    EXPECT_THAT(End(), Not(HasSubstr("\f")));
}

// EndPage is never called, so each later step finds a drawing still open. It must be closed before
// other commands are written, or they would be read as drawing data; the parser would then report
// an error or miss a path.
TEST_F(DocumentLife, NothingIsWrittenIntoADrawingThatWasLeftOpen) {
    job.StartDoc();
    job.StartPage();
    DrawZigzag(0);
    devmode.dmMediaType = 288;
    job.StartPage();
    DrawZigzag(0);
    job.StartDoc();
    job.StartPage();
    DrawZigzag(0);
    // The print-management comment gives EndDoc something to write straight after the last
    // drawing.
    jobOption.bPmClient = jobOption.bPmLogin = 1;
    job.EndDoc();
    const PrintedJob printed = ReadJob(host.output);
    ASSERT_EQ(printed.error, "");
    // The orientation command of the second set-up ejects the first sheet, and the reset the second.
    ASSERT_EQ(printed.pages.size(), 3U);
    for (const PrintedPage& page : printed.pages) EXPECT_EQ(page.paths.size(), 1U);
    EXPECT_THAT(host.output, HasSubstr("\033%1A!R! CMNT Orje="));
}

TEST_F(DocumentLife, ColorPagesAreCountedApart) {
    // Two colour pages and one black page, each in two copies, give totals of 4 and 2. The first
    // number after Page= tells colour from monochrome and the second is the number of copies.
    jobOption.bReportPageTotals = 1;
    priv.wCopies = devmode.dmCopies = 2;
    job.StartDoc();
    for (const uint32_t color : {0x0000FF, 0x000000, 0xFF0000}) {
        job.StartPage();
        DrawZigzag(color);
        EXPECT_EQ(module.IsColorPage(), color != 0);
        job.EndPage();
        EXPECT_THAT(host.output, EndsWith(color != 0 ? "Page=1,2; EXIT;\f" : "Page=0,2; EXIT;\f"));
    }
    EXPECT_THAT(End(), StartsWith("!R! CMNT Color=4, Mono=2; EXIT;"));
    EXPECT_EQ(host.colorPageTotal, 4);
    EXPECT_EQ(host.monoPageTotal, 2);

    // The colour pages of the first document were counted in this module, but a forced monochrome
    // job must report none.
    jobOption.dwJobOpt0.forceMono = 1;
    PrintPages(1);
    End();
    EXPECT_EQ(host.colorPageTotal, 0);
}

// The page count carries over between these documents, while the number of copies is taken afresh.
// The first has 3 pages in the 2 copies of wCopies, which makes 6; dmCopies is not used.
TEST_F(DocumentLife, TotalsCountCopies) {
    jobOption.bReportPageTotals = 1;
    priv.wCopies = 2;
    devmode.dmCopies = 5;
    PrintPages(3);
    EXPECT_THAT(End(), HasSubstr("Mono=6;"));
    EXPECT_EQ(host.monoPageTotal, 6);
    EXPECT_EQ(host.colorPageTotal, 0);

    // Four pages have now been counted. The comment multiplies them by the 5 of dmCopies and gives
    // 20, while the host's total uses 1 + 2 + 4 carbon copies and gives 28.
    jobOption.dwJobOpt1.copiesSource = 2;
    priv.bCarbonCopy = 1;
    priv.wCarbonCopyCopies = 1;
    priv.aCarbonCopies[0].dwCopies = 2;
    priv.aCarbonCopies[15].dwCopies = 4;
    PrintPages(1);
    EXPECT_THAT(End(), HasSubstr("Mono=20;"));
    EXPECT_EQ(host.monoPageTotal, 28);

    // The sum no longer fits, so the total stops at the largest signed value instead of wrapping
    // round.
    priv.aCarbonCopies[1].dwCopies = UINT32_MAX;
    PrintPages(1);
    End();
    EXPECT_EQ(host.monoPageTotal, INT32_MAX);
}

// The output ends with the status lines; for this model class no exit sequence may follow them.
TEST_F(DocumentLife, OneModelClassGetsNoSecondExit) {
    model.dwModelCaps3.modelClass = 15;
    priv.dwStatusSend.on = 1;
    SetField(priv.szStatusAddr, "192000002010");
    PrintPages(1);
    EXPECT_THAT(End(), EndsWith("\"\r\n@PJL USTATUS JOB=QSENDOFF \r\n@PJL USTATUS QPAGESTAT=QSENDOFF \r\n"));
}

TEST_F(DocumentLife, AccountingIsToldOnlyWhenItsModuleIsInstalled) {
    RecordingExtension accounting{ExtensionKind::kAccounting};
    // The empty first entry puts the extension in the second slot. Being listed is not enough: it
    // is called once the feature set names its file.
    host.extensions = {{}, accounting.Entry()};
    PrintPages(1);
    End();
    EXPECT_THAT(accounting.calls, ElementsAre());
    settings.featureSets["FeatureSet2"] = "ZuAcnt.dll";
    PrintPages(1);
    End();
    EXPECT_THAT(accounting.calls, ElementsAre("invoke"));
}

TEST_F(DocumentLife, DeviceCommentsDescribeTheJob) {
    PrintPages(1);
    // These are set after the page is printed, since the comments are built from the records at
    // EndDoc.
    jobOption.bPmClient = jobOption.bPmLogin = 1;
    SetField(jobOption.wszPmValueA, u"alpha");
    SetField(jobOption.wszPmValueB, u"42");
    EXPECT_THAT(End(), StartsWith("!R! CMNT Orje=alpha:42; EXIT;\n"
                                  "!R! CMNT Colormode=FULL_COLOR; EXIT;"
                                  "!R! CMNT Duplex=SIMPLEX; EXIT;"
                                  "!R! CMNT Staple=OFF; EXIT;"
                                  "!R! CMNT Punch=OFF; EXIT;"
                                  "!R! CMNT Booklet=OFF; EXIT;"
                                  "!R! CMNT Color=0, Mono=1; EXIT;"));

    // Parsing the output into commands shows whether a value has broken out of its comment, which
    // a text comparison could hide.
    const auto comments = [&] {
        module.SendDeviceComments();
        return ReadStream(host.TakeOutput()).ScrivelCommands();
    };
    priv.wColorMode.mode = kColorModeMono;
    priv.wDuplex.manual = 1;
    priv.wStaple = {.position = 6, .available = 0, .on = 1, .count = 0};
    priv.wPunch = {.position = 3, .available = 0, .on = 1};
    priv.wBooklet.on = priv.wBooklet.side = 1;
    // Cut to their low bytes, U+013B is a semicolon and U+010A a line feed. They have to be
    // dropped after the narrowing, just like the plain semicolon and quotes.
    SetField(jobOption.wszPmValueA, u"a; RES\u013B \"EXIT\"\u010A");
    EXPECT_THAT(comments(),
                ElementsAre("CMNT Orje=a RES EXIT:42", "CMNT Colormode=BLACK_AND_WHITE", "CMNT Duplex=DUPLEX",
                            "CMNT Binding=LEFT_RIGHT", "CMNT Staple=BOOKLET", "CMNT Punch=THREE",
                            "CMNT Booklet=RIGHT_EDGE"));

    // Full fields hold no null, so the text has to be ended by a length: 221 characters for the
    // first value and 15 for the second.
    std::ranges::fill(jobOption.wszPmValueA, u'a');
    std::ranges::fill(jobOption.wszPmValueB, u'b');
    EXPECT_EQ(comments().at(0), "CMNT Orje=" + std::string(221, 'a') + ":" + std::string(15, 'b'));
}

// Data without the Scrivel opening is dropped, though the switch of mode before it is still
// written. The sv suffix keeps the nulls that would otherwise end the literals.
TEST_F(DocumentLife, OnlyScrivelPassesThrough) {
    job.StartDoc();
    job.StartPage();
    EXPECT_EQ(PassedThrough("\033E"), "\033%1A\033*v1N");
    EXPECT_EQ(PassedThrough("\0\0!R!RES;EXIT;"sv), "\0\0!R!RES;EXIT;"sv);
    // With the prefix flag the first two bytes are left out; here they hold 12, the length of what
    // follows. So "!R!" shrinks to its last byte, and a single byte leaves nothing.
    EXPECT_EQ(PassedThrough("\x0C\0!R!RES;EXIT;"sv, true), "!R!RES;EXIT;");
    EXPECT_EQ(PassedThrough("!R!", true), "!");
    EXPECT_EQ(PassedThrough("!", true), "");

    PassthroughRecord negative = {};
    // A negative length must be refused before it is used as a size.
    negative.nPassLength = INT32_MIN;
    module.Emitpassthrough(0, &negative);
    module.Emitpassthrough(0, nullptr);
    EXPECT_EQ(host.output, "");
}

TEST_F(DocumentLife, ACallIsForwardedToTheFirstExtensionThatTakesIt) {
    // Takes the forwarding kind and notes what it was given, so that the order of the arguments
    // can be checked.
    struct Forwarder final : CHostForwardingExtension {
        bool IsKind(ExtensionKind kind) override { return kind == ExtensionKind::kForwarding; }
        bool Invoke(uint32_t one, CApiPDL* from, CHostPrint* print, uint32_t first, ForwardedValues four,
                    float real, uint32_t seventh, uint32_t eighth) override {
            objects = {from, print};
            words = Format("%d %d %d %d %.1f %d %d", one, first, four.values[0], four.values[3], real,
                           seventh, eighth);
            // The refusal is not passed on: the caller still gets true below.
            return false;
        }
        void OnPageEvent(uint8_t, DmPrivate*, PageEvent, int32_t) override {}
        void OnPageEventEx(uint8_t, DmPrivate*, PageEvent, int32_t) override {}
        ExtensionEntry Entry() { return {reinterpret_cast<CHostExtension*>(this), {}}; }

        std::pair<CApiPDL*, CHostPrint*> objects;
        std::string words;
    } first, second;

    // An extension in the first slot is not asked, and the call reports true although nobody took
    // it.
    host.extensions = {first.Entry()};
    EXPECT_TRUE(module.ForwardToExtension(10, {{2, 3, 4, 5}}, 6.5F, 7, 8));
    EXPECT_EQ(first.words, "");
    // Both later slots would accept, but the search ends at the first match.
    host.extensions = {{}, first.Entry(), second.Entry()};
    EXPECT_TRUE(module.ForwardToExtension(10, {{2, 3, 4, 5}}, 6.5F, 7, 8));
    EXPECT_EQ(first.words, "1 10 2 5 6.5 7 8");
    EXPECT_EQ(first.objects.first, &module);
    EXPECT_EQ(first.objects.second, &host);
    EXPECT_EQ(second.words, "");
}

}  // namespace
}  // namespace pcl5c::test
