// The option-table header and the senders that only it has.
#include <bit>

#include "support/host_test.h"

namespace pcl5c::test {
namespace {

class OptionHeader : public SenderTest {
protected:
    OptionHeader() { priv.bNoJobNameStamp = 1; }

    static std::string Names(const std::string& user, const std::string& job) {
        return "@PJL SET USERNAME=\"" + user + "\"\r\n@PJL SET JOBNAME=\"" + job + "\"\r\n";
    }

    // The value of the first line that a sender writes.
    std::string Value(void (*sender)(CHostPrint&)) {
        const std::string lines = Sent(sender);
        const size_t first = lines.find('=') + 1;
        return lines.substr(first, lines.find(" \r\n") - first);
    }

    std::string OlderStorage() { return Sent(&CPDLInit::SendPJL_JobStorageOld); }

    const std::string start =
        "!R!SEM6;EXIT;\x1B%-12345X@PJL JOB NAME=\"Sample\"\r\n"
        "@PJL SET DUPLEX=OFF \r\n"
        "@PJL SET TIMEOUT=300 \r\n";
    const std::string quality =
        "@PJL SET RESOLUTION=600\r\n"
        "@PJL SET BITSPERPIXEL=1 \r\n"
        "@PJL SET ECONOMODE=OFF \r\n";
    const std::string end = "@PJL ENTER LANGUAGE=PCL \r\n";
    const std::string oneCopy = "@PJL SET QTY=1\r\n";
};

TEST_F(OptionHeader, OnlyOptionsThatTheTableListsAreSent) {
    settings.options.aOptions[22].present = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendPJLHeaderByOptionTable), start + quality + "@PJL SET RET=OFF \r\n" + end);
    settings.withheld.insert(&settings.options);
    EXPECT_EQ(Sent(&CPDLInit::SendPJLHeaderByOptionTable), start + quality + end);
}

TEST_F(OptionHeader, AllOptionsKeepTheirOrder) {
    for (OptionWord& option : settings.options.aOptions) option.present = 1;
    settings.sources = {{14}, {11}};
    settings.outputInfo.wOutputCode = 0x15;
    priv.wBooklet = {1, 0, 1, 0, 0, 0};
    priv.wStaple = {1, 1, 1, 0};
    priv.wPunch = {4, 0, 1};
    priv.dwCoverMode = {1, 1, 0, 0, 0};
    priv.wCoverTray = 2;
    priv.dwInsertMode = {1, 1, 11, 12, 13, 0};
    priv.dwInsertSheets2 = {14, 15, 16, 0};
    priv.dwInsertSheets3 = {17, 18, 19, 0};
    priv.dwInsertSheets4 = {511, 1, 1, 0};
    priv.dwInsertCopy = {1, 1, 0};
    priv.wInterleaveSource = std::bit_cast<SourceWord>(uint16_t{1});
    priv.dwJobProcess = {2, 1, 0};
    SetField(priv.szJobProcessBox, "box\r\n7");
    priv.bRet = priv.dwTandem.on = jobOption.dwJobOpt0.tandem = jobOption.dwJobOpt1.accounting = 1;
    SetField(jobOption.szAccountId, "1234");

    EXPECT_EQ(Sent(&CPDLInit::SendPJLHeaderByOptionTable),
              start + "@PJL SET PAGEPROTECT=AUTO \r\n" + quality +
                  "@PJL SET WSORT=GROUP \r\n"
                  "@PJL SET WBOOKLET=ON \r\n"
                  "@PJL SET WBOOKLETDIRECTION=RIGHTOPEN \r\n"
                  "@PJL SET WBOOKLETSIZE=A3 \r\n"
                  "@PJL SET WSTAPLER=SADDLESTITCH \r\n"
                  "@PJL SET WHOLEPUNCH=4HOLES \r\n"
                  "@PJL SET WCOVER=1 \r\n"
                  "@PJL SET WCOVERTRAY=2\r\n"
                  "@PJL SET WINSERTTRAY=1 \r\n"
                  "@PJL SET WINSERTTYPE=PAGES \r\n"
                  "@PJL SET WSHEET1=11\r\n@PJL SET WSHEET2=12\r\n@PJL SET WSHEET3=13\r\n"
                  "@PJL SET WSHEET4=14\r\n@PJL SET WSHEET5=15\r\n@PJL SET WSHEET6=16\r\n"
                  "@PJL SET WSHEET7=17\r\n@PJL SET WSHEET8=18\r\n@PJL SET WSHEET9=19\r\n"
                  "@PJL SET WSHEET10=511\r\n"
                  "@PJL SET WINPUT=5 \r\n"
                  "@PJL SET WINSERTCOPY=ON \r\n"
                  "@PJL SET WSEPARATIONTRAY=0 \r\n"
                  "@PJL SET WJOBMANAGERCODE=1234\r\n"
                  "@PJL SET WOUTBIN=SUBTRAY \r\n"
                  "@PJL SET WTANDEM=ON \r\n"
                  "@PJL SET WJOBPROCESS=PRIVATEDATA \r\n" +
                  Names("No UserName", "Sample") +
                  "@PJL SET WBOX=box7\r\n"
                  "@PJL SET FINISH=STAPLE \r\n"
                  "@PJL SET QTY=1\r\n"
                  "@PJL SET OUTBIN=STACKER \r\n"
                  "@PJL SET RET=ON \r\n"
                  "@PJL SET WJOBRESERVE=ON \r\n" +
                  end);
}

TEST_F(OptionHeader, BothStaplersTurnWithPaperAndOrientation) {
    EXPECT_EQ(Value(CPDLInit::SendPJL_SETWSTAPLER) + Value(CPDLInit::SendPJL_SETFINISH), "OFFNONE");
    const std::tuple<uint16_t, int16_t, int16_t, const char*, const char*> cases[] = {
        {2, 9, kLandscape, "REAR", "STAPLE"},   {2, 13, kLandscape, "REAR", "NONE"},
        {2, 13, kPortrait, "FRONT", "STAPLE"},  {2, 8, kLandscape, "FRONT", "STAPLE"},
        {2, 14, kPortrait, "REAR", "NONE"},     {4, 1, kPortrait, "REAR", "STAPLE"},
        {4, 13, kLandscape, "FRONT", "STAPLE"}, {4, 5, kLandscape, "REAR", "NONE"},
        {4, 287, kPortrait, "OFF", "NONE"},     {3, 12, kPortrait, "CENTER", "STAPLE"},
        {3, 14, kPortrait, "OFF", "STAPLE"},    {5, 287, kPortrait, "FRONT", "NONE"}};
    for (const auto& [position, paper, orientation, stapler, finish] : cases) {
        SCOPED_TRACE(testing::Message() << position << " on " << paper << '/' << orientation);
        priv.wStaple = {position, 1, 1, 0};
        devmode.dmPaperSize = paper;
        devmode.dmOrientation = orientation;
        EXPECT_EQ(Value(CPDLInit::SendPJL_SETWSTAPLER), stapler);
        EXPECT_EQ(Value(CPDLInit::SendPJL_SETFINISH), finish);
    }
}

TEST_F(OptionHeader, SortingAndTheBinYieldToInterleavedSheets) {
    const auto sortAndBin = [&] {
        return Value(CPDLInit::SendPJL_SETWSORT) + ' ' + Value(CPDLInit::SendPJL_SETWOUTBIN);
    };
    model.dwModelCaps0.noFinisherForms = model.dwModelCaps0.noGroupSort = 1;
    EXPECT_EQ(sortAndBin(), "GROUP MAINTRAY");
    settings.outputInfo.wOutputCode = 17;
    EXPECT_EQ(sortAndBin(), "NONE SUBTRAY");
    settings.outputInfo.wOutputCode = 18;
    priv.dwJobFlags.deviceCopies = 1;
    priv.wMailbox.index = 9;
    EXPECT_EQ(sortAndBin(), "SORT MAILBOXBIN1");
    priv.wMailbox.selected = priv.dwInsertCopy.on = 1;
    EXPECT_EQ(sortAndBin(), "NONE MAILBOXBIN7");
    settings.withheld.insert(&settings.outputInfo);
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETWOUTBIN) + Sent(CPDLInit::SendPJL_SETOUTBINOld), "");
}

TEST_F(OptionHeader, CoversHaveSixKinds) {
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETWCOVER), "@PJL SET WCOVER=0 \r\n");
    const std::tuple<uint32_t, uint16_t, uint32_t, const char*> cases[] = {
        {0b1001, 0, 0, "0"}, {0b0101, 0, 0, "3"}, {0b1101, 0, 0, "4"}, {0b0111, 0, 3, "1"},
        {0b1011, 0, 0, "2"}, {0b1011, 1, 0, "1"}, {0b0011, 1, 1, "2"}, {0b0011, 1, 3, "5"}};
    for (const auto& [mode, booklet, bookletCover, kind] : cases) {
        priv.dwCoverMode = std::bit_cast<CoverMode>(mode);
        priv.wBooklet.on = booklet;
        priv.dwBookletCover = std::bit_cast<BookletCover>(bookletCover);
        EXPECT_EQ(Value(CPDLInit::SendPJL_SETWCOVER), kind) << mode;
    }
}

TEST_F(OptionHeader, ExtraSheetsComeFromNumberedTrays) {
    const auto trays = [&] {
        return Value(CPDLInit::SendPJL_SETWINSERTTRAY) + Value(CPDLInit::SendPJL_SETWINPUT);
    };
    EXPECT_EQ(trays(), "0");
    priv.dwInsertMode.on = priv.dwInsertCopy.on = 1;
    EXPECT_EQ(trays(), "");
    model.dwModelCaps1.series = 2;
    model.dwModelCaps1.number = 4;
    const std::tuple<uint16_t, const char*, const char*> cases[] = {
        {2, "33", "44"}, {3, "22", "33"}, {4, "01", "01"}, {0x101, "44", "44"}, {0x10B, "66", "66"}};
    for (const auto& [source, plain, shifted] : cases) {
        settings.sources = {{source}};
        model.dwModelCaps1.plainTrayNumbers = 1;
        EXPECT_EQ(trays(), plain);
        model.dwModelCaps1.plainTrayNumbers = 0;
        EXPECT_EQ(trays(), shifted);
    }
}

TEST_F(OptionHeader, ProcessNamesHaveSixteenBytesAndAddNoLine) {
    host.documentName = u"0123456789abcdefghij";
    SetField(jobOption.szUserName, "a\"\r\n@PJL RESET");
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETWJOBPROCESS),
              "@PJL SET WJOBPROCESS=OFF \r\n" + Names("", "0123456789abcdef"));
    priv.dwCustomJobName.on = 1;
    SetField(priv.szCustomJobName, "0123456789abcde\xC3\xA9");
    SetField(jobOption.szUserName, "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETUSERNAMEJOBNAME), Names("ABCDEFGHIJKLMNOP", "0123456789abcde"));
}

TEST_F(OptionHeader, TheOlderStorageHoldsAJobOrHandsItToAProcess) {
    const std::string rest = Names("No UserName", "Sample") + oneCopy;
    const std::string isPrivate = "@PJL SET HOLDTYPE=PRIVATE \r\n@PJL SET HOLDKEY=\"";
    priv.dwStorage = {3, 1, 1, 0, 0};
    priv.dwJobProcess = {1, 1, 0};
    EXPECT_EQ(OlderStorage(), "@PJL SET WJOBPROCESS=OFF \r\n" + rest);
    priv.dwJobProcess.mode = 2;
    EXPECT_EQ(OlderStorage(), "@PJL SET WJOBPROCESS=PRIVATEDATA \r\n@PJL SET WBOX=\r\n" + rest);

    jobOption.dwJobOpt0.holdsJobs = 1;
    settings.jobValues["JobJSId"] = "246810";
    EXPECT_EQ(OlderStorage(), "@PJL SET HOLD=ON \r\n" + isPrivate + "7351\"\r\n" + rest);
    priv.dwStorage.mode = 2;
    EXPECT_EQ(OlderStorage(), "@PJL SET HOLD=STORE \r\n" + isPrivate + "2468\"\r\n" + rest);
    priv.dwStorage.mode = 1;
    EXPECT_EQ(OlderStorage(), "@PJL SET HOLD=PROOF \r\n" + rest);
    priv.dwStorage.mode = 8;
    EXPECT_EQ(OlderStorage(), rest);
}

TEST_F(OptionHeader, TheOlderStorageCutsTheTitleAndStampsAUnicodeUser) {
    SetField(jobOption.szUserName, "Zo\xE9");
    host.documentName.assign(80, u'x');
    EXPECT_EQ(OlderStorage(), Names("Zo\xE9", std::string(31, 'x')) + oneCopy);
    host.documentName += u'x';
    EXPECT_EQ(OlderStorage(), Names("Zo\xE9", "") + oneCopy);

    model.dwModelCaps4.unicodeNames = 1;
    priv.bNoJobNameStamp = 0;
    host.documentName = u"\u00E9t\u00E9";
    EXPECT_EQ(OlderStorage(), Names("Zo\xC3\xA9 030324 140509250", "\xC3\xA9t\xC3\xA9") + oneCopy);
}

TEST_F(OptionHeader, JoggingIsAskedForInTheLanguageThatTheDeviceKnows) {
    priv.dwJobFlags.jog = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendScrivelHeaderAlt), "!R!EXIT;");
    EXPECT_EQ(Sent(CPDLInit::SendPJL_DEFAULTJOBOFFSET), "");
    settings.outputInfo.wOutputCode = 4;
    model.dwModelCaps4.finisherForms = jobOption.bPmClient = jobOption.bPmLogin = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendScrivelHeaderAlt),
              "!R!JOG;EXIT;!R! CMNT Paper=A4; EXIT;!R! CMNT MediaType=PLAIN; EXIT;");
    EXPECT_EQ(Sent(CPDLInit::SendPJL_DEFAULTJOBOFFSET), "@PJL DEFAULT JOBOFFSET=ON \r\n");
}

}  // namespace
}  // namespace pcl5c::test
