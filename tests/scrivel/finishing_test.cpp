// Stacks, mailboxes, staples, holes and booklets.
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

// Sets up a monochrome model and wraps the bin and staple senders. The helpers write only the
// output code or the staple record, so trays, paper and job flags set by a test carry over from
// one call to the next.
class ScrivelFinishing : public SenderTest {
protected:
    // The added bin record gives outputBins an element 0, which the staple test below writes to.
    ScrivelFinishing() : SenderTest(devhost::Model::kMonochrome) { settings.outputBins.emplace_back(); }

    std::string Bin(uint16_t code) {
        settings.outputInfo.wOutputCode = code;
        return Sent(&CPDLInit::SendScrivel_OutputBin);
    }

    std::string Staple(uint16_t position) {
        priv.wStaple = {position, 1, 1, 0};
        return Sent(&CPDLInit::SendScrivel_STPL);
    }
};

TEST_F(ScrivelFinishing, EachBinJogsPunchesAndStaplesAsFarAsItCan) {
    // Each row lists bin codes that behave alike and the text expected at four stages: nothing
    // chosen, jog and punch on, a staple at position 5 added, and finally finisherForms turned on
    // with the rest unchanged. For code 16 that is STAK3, then JOG and PNCH added, then STPL52 in
    // place of JOG, then nothing.
    const struct {
        std::vector<uint16_t> codes;
        const char *plain, *jogAndPunch, *withStaple, *onFinisher;
    } cases[] = {
        {{0}, "", "", "", ""},
        {{1, 5, 10, 15, 20, 22, 46, 48, 62, 64, 70}, "STAK1;", "STAK1;", "STAK1;", ""},
        {{2, 3, 45}, "STAK2;", "STAK2;", "STAK2;", ""},
        {{7, 18}, "STAK3;", "STAK3;", "STAK3;", ""},
        {{21}, "STAK61;", "STAK61;", "STAK61;", ""},
        {{34}, "FOLD1;", "FOLD1;", "FOLD1;", ""},
        {{4}, "STAK3;", "STAK3;JOG;", "STPL1;", ""},
        {{6}, "STAK3;", "STAK3;JOG;", "STPL5;", ""},
        {{8}, "CSTK;", "CSTK;", "CSTK;", "CSTK;"},
        {{9}, "STAK3;", "STAK3;JOG;", "STAK3;JOG;", ""},
        {{16, 25, 29, 33, 63}, "STAK3;", "STAK3;JOG;PNCH;", "STAK3;PNCH;STPL52;", ""},
        {{17}, "STAK2;", "STAK2;JOG;PNCH;", "STAK2;JOG;PNCH;", ""},
        {{19, 47}, "MSTK;", "MSTK;", "STAK3;", ""},
        {{23}, "MSTK;", "MSTK;", "STAK2;", ""},
        {{24}, "STAK2;", "STAK2;JOG;", "STAK2;JOG;", ""},
        {{26}, "STAK52;MSTK1;", "STAK52;MSTK1;", "STAK52;MSTK1;", "MSTK1;"},
        {{27}, "STAK51;MSTK1;", "STAK51;MSTK1;", "STAK51;MSTK1;", "MSTK1;"},
        {{28, 32}, "STAK2;", "STAK2;JOG;PNCH;", "STAK2;PNCH;STPL52;", ""},
        {{30}, "STAK62;", "STAK62;JOG;PNCH;", "STAK62;PNCH;STPL52;", ""},
        {{31}, "STAK61;", "STAK61;JOG;PNCH;", "STAK61;PNCH;STPL52;", ""},
        {{39}, "STAK52;MSTK5;", "STAK52;MSTK5;JOG;PNCH;", "STAK52;MSTK5;JOG;PNCH;", "MSTK5;"},
        {{41}, "STAK51;MSTK2;", "STAK51;MSTK2;JOG;PNCH;", "STAK51;MSTK2;PNCH;STPL52;", "MSTK2;"},
    };
    // The stages pile jog, punch and staple into priv, so each code must start again from this
    // copy.
    const DmPrivate plain = priv;
    for (const auto& row : cases) {
        for (const uint16_t code : row.codes) {
            SCOPED_TRACE(code);
            priv = plain;
            model.dwModelCaps4.finisherForms = 0;
            EXPECT_EQ(Bin(code), row.plain);
            priv.dwJobFlags.jog = 1;
            priv.wPunch = {0, 1, 1};
            EXPECT_EQ(Bin(code), row.jogAndPunch);
            // On bins that can staple, the staple takes the place of JOG and goes after PNCH.
            // Codes 4 and 6 send the staple command alone, without STAK3. Bins that cannot staple,
            // such as 17, keep their JOG.
            priv.wStaple = {5, 1, 1, 0};
            EXPECT_EQ(Bin(code), row.withStaple);
            // JOG has one source at a time: without finisherForms the bin sender adds it where the
            // bin allows, and with finisherForms only SendScrivel_JOG sends it. If both did, the
            // command would go out twice.
            EXPECT_EQ(Sent(&CPDLInit::SendScrivel_JOG), "");
            model.dwModelCaps4.finisherForms = 1;
            EXPECT_EQ(Bin(code), row.onFinisher);
            EXPECT_EQ(Sent(&CPDLInit::SendScrivel_JOG), "JOG;");
        }
    }
}

TEST_F(ScrivelFinishing, BothKindsOfModelTakeMailboxesAndTheSorter) {
    settings.outputInfo.bOutputAltFlag = 1;
    devmode.dmCollate = 1;
    for (const uint32_t finisher : {0, 1}) {
        model.dwModelCaps4.finisherForms = finisher;
        // The mailbox number is sent one higher, so 4 becomes MSTK5, and it overrides the bin
        // code. In the second round collation is still on from the first, which shows that a
        // mailbox also wins over the sorter.
        priv.wMailbox = {4, 1, 0, 0};
        for (const uint16_t code : {6, 8, 18}) EXPECT_EQ(Bin(code), "MSTK5;");
        priv.wMailbox.selected = 0;
        // dmCollate stays 1 here, but it counts only when dmFields.collate marks it as valid:
        // without the mark code 18 gives CSTK, with it SSTK. Code 23 ignores collation and stays
        // at MSTK.
        devmode.dmFields.collate = 0;
        EXPECT_EQ(Bin(18), "CSTK;");
        devmode.dmFields.collate = 1;
        EXPECT_EQ(Bin(18), "SSTK;");
        EXPECT_EQ(Bin(23), "MSTK;");
    }
}

TEST_F(ScrivelFinishing, TwoStackDevicesChooseByTrayAndStapleByPaper) {
    // lowerStack moves code 9 from STAK3 to STAK2.
    priv.dwJobFlags.jog = priv.dwJobFlags.lowerStack = 1;
    EXPECT_EQ(Bin(9), "STAK2;JOG;");
    settings.outputInfo.wOutputTray = 5;
    EXPECT_EQ(Bin(19), "STAK2;");
    // finisherStack wins over tray 5 and lowerStack, which are both still set, and brings JOG
    // back.
    priv.dwJobFlags.finisherStack = 1;
    EXPECT_EQ(Bin(19), "STAK3;JOG;");

    // Columns are staple position, paper, orientation and the command for bin 23. The same
    // position can need another command when the paper changes: position 2 in portrait is STPL2 on
    // paper 9 and STPL1 on paper 541.
    const std::tuple<uint16_t, int16_t, int16_t, const char*> cases[] = {
        {1, 8, kPortrait, "STPL0;"},  {1, 9, kPortrait, "STPL1;"},   {3, 8, kPortrait, "STPL3;"},
        {2, 9, kPortrait, "STPL2;"},  {2, 541, kPortrait, "STPL1;"}, {2, 8, kLandscape, "STPL2;"},
        {2, 13, kLandscape, "STPL1;"}};
    for (const auto& [position, paper, orientation, command] : cases) {
        priv.wStaple = {position, 1, 1, 0};
        devmode.dmPaperSize = paper;
        devmode.dmOrientation = orientation;
        EXPECT_EQ(Bin(23), command) << position << " on " << paper;
    }
    // The last row still applies, so code 6 staples at position 2 on paper 13 in landscape and
    // gives STPL1, not the STPL5 that position 5 gives.
    EXPECT_EQ(Bin(6), "STPL1;");
}

TEST_F(ScrivelFinishing, StaplesTurnWithPaperAndOrientation) {
    // Position 2 is left, 4 is right and 3 is two staples. Left and right swap commands from paper
    // to paper: left is STPL2 on paper 9 in portrait but STPL1 on paper 12. Paper 14 in landscape
    // takes single staples but not two, and paper 287 takes none.
    const struct {
        int16_t paper, orientation;
        const char *left, *right, *two;
    } cases[] = {{9, kPortrait, "STPL2;", "STPL1;", "STPL3;"},
                 {1, kLandscape, "STPL1;", "STPL2;", "STPL3;"},
                 {12, kPortrait, "STPL1;", "STPL2;", "STPL3;"},
                 {14, kLandscape, "STPL2;", "STPL1;", ""},
                 {287, kPortrait, "", "", ""}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.paper);
        devmode.dmPaperSize = row.paper;
        devmode.dmOrientation = row.orientation;
        EXPECT_EQ(Staple(2), row.left);
        EXPECT_EQ(Staple(4), row.right);
        EXPECT_EQ(Staple(3), row.two);
    }
    // With bin code 40 the position alone chooses the command. The paper is still 287 from the
    // last row, which gave no staple at all before this line.
    settings.outputBins[0].wBinCode = 40;
    const std::pair<uint16_t, const char*> named[] = {{0, "STPL;"},   {1, "STPC0;FOLD;"}, {2, "STPL50;"},
                                                      {4, "STPL51;"}, {6, "STPL53;"},     {7, "STPL54;"},
                                                      {8, "STPL;"}};
    for (const auto& [position, command] : named) EXPECT_EQ(Staple(position), command);
}

TEST_F(ScrivelFinishing, OnlyListedPaperThatTakesStaplesIsStapled) {
    // An empty bin list does not stop stapling.
    settings.outputBins.clear();
    EXPECT_EQ(Staple(2), "STPL2;");
    // Mixed feed makes the sender consult the paper record: bPaperFlags must be set and bStaplable
    // must not be 0.
    priv.dwFinishOpt.mixedFeed = 1;
    EXPECT_EQ(Staple(2), "");
    settings.papers[0].bPaperFlags = 1;
    EXPECT_EQ(Staple(2), "STPL2;");
    settings.papers[0].bStaplable = 0;
    EXPECT_EQ(Staple(2), "");
    priv.wOutputPaperIndex = 3;
    EXPECT_EQ(Staple(2), "");
}

TEST_F(ScrivelFinishing, HolesAndUnitChooseThePunchCommand) {
    // Columns are holes, punch unit and command. The pair decides, not the hole count alone: 2
    // holes give PNCH, PNCH2 or PNCH1 on units 1 to 3 and nothing on unit 4, where 4 holes give
    // PNCH. Counts with no match, such as 1 or 20, send nothing.
    const std::tuple<uint16_t, uint16_t, const char*> cases[] = {
        {1, 1, ""},        {2, 1, "PNCH;"},    {2, 2, "PNCH2;"},   {2, 3, "PNCH1;"},  {2, 4, ""},
        {3, 1, "PNCH1;"},  {4, 4, "PNCH;"},    {4, 1, "PNCH2;"},   {5, 1, "PNCH51;"}, {5, 2, "PNCH52;"},
        {6, 1, "PNCH61;"}, {12, 1, "PNCH62;"}, {10, 2, "PNCH71;"}, {7, 2, "PNCH72;"}, {20, 1, ""}};
    for (const auto& [holes, unit, command] : cases) {
        priv.wPunch = {holes, 1, 1};
        jobOption.wPunchKind = unit;
        EXPECT_EQ(Sent(&CPDLInit::SendScrivel_PNCH), command) << holes << " on unit " << unit;
    }
}

TEST_F(ScrivelFinishing, AFinisherIsToldHowManySheetsToStaple) {
    const auto count = [&] { return Sent(&CPDLInit::SendScrivel_STPC); };
    // The last member is the sheet count, used only once finisherForms is set.
    priv.wStaple = {2, 1, 1, 3};
    EXPECT_EQ(count(), "");
    model.dwModelCaps4.finisherForms = 2;
    EXPECT_EQ(count(), "STPC3;");
    // The count now comes from wStapleCountEx, so the 3 above is ignored and nothing is sent until
    // that count is filled in.
    model.wStapleCountSrc = 1;
    EXPECT_EQ(count(), "");
    priv.wStapleCountEx.count = 200;
    EXPECT_EQ(count(), "STPC200;");
    // Position 1 takes the count from the sheets of the page state instead, so the 200 no longer
    // applies. The 40000 below is above 32767 and would turn negative if it were handled as a
    // signed 16-bit number.
    priv.wStaple.position = 1;
    EXPECT_EQ(count(), "");
    host.page.wSheetCount = 40000;
    EXPECT_EQ(count(), "STPC40000;");
}

TEST_F(ScrivelFinishing, ABookletNeedsADuplexerAndRoomForTheJob) {
    const auto booklet = [&](uint16_t side, uint16_t layout = 0) {
        // Side 0 gives BKLT1 and side 1 gives BKLT2; side 2 or a layout of 1 sends nothing.
        priv.wBooklet = {1, 0, side, 0, 0, layout};
        return Sent(&CPDLInit::SendScrivel_BKLT);
    };
    EXPECT_EQ(booklet(0), "");
    jobOption.dwJobOpt0.spoolsJobs = 1;
    EXPECT_EQ(booklet(0), "BKLT1;");
    // Joining both results lets one comparison prove that each is empty.
    EXPECT_EQ(booklet(2) + booklet(0, 1), "");
    // Without the built-in duplexer a booklet needs duplexerFitted, even though spoolsJobs is
    // still on.
    model.dwModelCaps0.builtInDuplexer = 0;
    EXPECT_EQ(booklet(1), "");
    jobOption.dwJobOpt0.duplexerFitted = 1;
    EXPECT_EQ(booklet(1), "BKLT2;");
}

}  // namespace
}  // namespace pcl5c::test
