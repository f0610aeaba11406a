// Output bin, fold, staple and punch lines.
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

// The option line ends without a space and the FINISH line with one; both forms of the staple
// sender must match this exactly.
std::string Staple(std::string_view option) {
    return "@PJL SET STAPLEOPTION=" + std::string(option) + "\r\n@PJL SET FINISH=STAPLE \r\n";
}

// An empty option stands for a punch without a QPUNCHOPTION line; the FINISH line is still
// expected. To expect no punch at all, tests compare with an empty text instead.
std::string Punch(std::string_view option) {
    const std::string line = option.empty() ? "" : "@PJL SET QPUNCHOPTION=" + std::string(option) + "\r\n";
    return line + "@PJL SET FINISH=QPUNCH \r\n";
}

constexpr char kOne[] = "ONE";
constexpr char kOpposed[] = "ONEOPPOSED";

// Fixture for a model with a finisher. Tests set the output code, staple and punch fields, then
// compare the older and newer forms of the same command. Settings stay in force until the test
// changes them.
class PjlFinishing : public SenderTest {
protected:
    PjlFinishing() : SenderTest(devhost::Model::kFinisher) {}

    // Also switches stapling on, and nothing here switches it off, so tests clear priv.wStaple.on
    // themselves when they need to.
    void StapleAt(uint16_t position) {
        priv.wStaple.on = 1;
        priv.wStaple.position = position;
    }

    // Turns on the model's feed-edge capability as well. The last two codes matter with mode 4,
    // where the edge depends on the job's orientation.
    void FeedBy(uint16_t mode, uint16_t selector, uint16_t portrait = 0, uint16_t landscape = 0) {
        model.dwModelCaps5.feedEdge = 1;
        priv.wFeedEdge = {mode, 0, 1, selector, portrait, landscape};
    }

    // The value of the OUTBIN line; empty without the line.
    std::string Bin(uint16_t code) {
        output = code;
        const std::string line = Sent(&CPDLInit::SendPJL_SETOUTBIN);
        if (line.empty()) return line;
        EXPECT_TRUE(line.starts_with("@PJL SET OUTBIN=") && line.ends_with(" \r\n")) << line;
        // The prefix has 16 characters and the ending 3. For UPPER the line has 24, and 24 - 19
        // leaves the 5 of the name.
        return line.substr(16, line.size() - 19);
    }

    std::string Fold() { return Sent(&CPDLInit::SendPJL_SETFINISH_QFOLD); }
    std::string OlderStaple() { return Sent(&CPDLInit::SendPJL_SETSTAPLEOPTION); }
    std::string NewerStaple() { return Sent(&CPDLInit::SendPJL_SETSTAPLEOPTIONEx); }
    std::string OlderPunch() { return Sent(&CPDLInit::SendPJL_SETQPUNCHOPTION); }
    std::string NewerPunch() { return Sent(&CPDLInit::SendPJL_SETQPUNCHPOSITION); }

    // A reference into the settings, so assigning to it changes the output code that the senders
    // see.
    uint16_t& output = settings.outputInfo.wOutputCode;
};

TEST_F(PjlFinishing, EveryOutputCodeHasItsBin) {
    const std::pair<const char*, std::vector<uint16_t>> cases[] = {
        {"UPPER", {0x01, 0x05, 0x08, 0x0A, 0x0B, 0x0F, 0x14, 0x16, 0x22, 0x2E, 0x4C, 0xFFFF}},
        {"LOWER", {0x02, 0x03, 0x11, 0x17, 0x18, 0x1C, 0x20, 0x2D}},
        {"OPTIONFACEDOWN",
         {0x04, 0x06, 0x07, 0x09, 0x10, 0x12, 0x13, 0x19, 0x1D, 0x21, 0x2F, 0x3B, 0x3C, 0x3F}},
        {"STACKER", {0x15}},
        {"QMAILBOXFACEUP", {0x1A, 0x23, 0x27}},
        {"QMAILBOXFACEDOWN", {0x1B, 0x28, 0x2C}},
        {"QOPTIONSUBFACEUP", {0x1E, 0x30}},
        {"QOPTIONSUBFACEDOWN", {0x1F, 0x48}},
        {"QTRAY1FACEUP", {0x31}},
        {"QTRAY5FACEUP", {0x35}},
        {"QTRAY1FACEDOWN", {0x36, 0x40}},
        {"QTRAY5FACEDOWN", {0x3A, 0x44}},
        {"QOPTIONSUB2FACEUP", {0x46}},
        {"QOPTIONSUB2FACEDOWN", {0x47, 0x4A, 0x4B}},
        {"QJOBSEPARATOR2FACEDOWN", {0x49}},
        {"", {0x00, 0x3D, 0x3E, 0x45}},
    };
    for (const auto& [name, codes] : cases) {
        for (const uint16_t code : codes) EXPECT_EQ(Bin(code), name) << code;
    }
    // Code 0x45 sent nothing in the table above; this series and number give it a bin of its own.
    model.dwModelCaps1.series = 4;
    model.dwModelCaps1.number = 10;
    EXPECT_EQ(Bin(0x45), "QBOOKLET");
    model.dwModelCaps0.noFinisherForms = 1;
    EXPECT_EQ(Bin(0x01), "");
}

TEST_F(PjlFinishing, MailboxesAndTraysRefineTheBin) {
    priv.dwJobFlags.lowerStack = 1;
    EXPECT_EQ(Bin(0x06), "LOWER");
    // The mailbox silences code 0x06, which gave LOWER a moment ago, while 0x09 still follows the
    // lower stack. Code 0x3D, without a bin before, now names a tray.
    priv.wMailbox = {2, 1, 1, 0};
    EXPECT_EQ(Bin(0x06), "");
    EXPECT_EQ(Bin(0x09), "LOWER");
    EXPECT_EQ(Bin(0x3D), "QTRAY3FACEUP");
    // An index of 9 comes out as tray 7, as does the option tray number of 9 below.
    priv.wMailbox.index = 9;
    EXPECT_EQ(Bin(0x3E), "QTRAY7FACEDOWN");
    settings.outputInfo.bOutputAltFlag = 1;
    EXPECT_EQ(Bin(0x12), "");

    model.wOptionTrayNumber = 9;
    EXPECT_EQ(Bin(0x10), "OPTIONFACEDOWN");
    // The option tray number counts for code 0x10 only once the staple is no longer available.
    priv.wStaple.available = 0;
    EXPECT_EQ(Bin(0x10), "QTRAY7FACEDOWN");

    EXPECT_EQ(Bin(0x13), "");
    // On this set-up 0x13 has no bin until the model number is 13.
    model.dwModelCaps1.number = 13;
    EXPECT_EQ(Bin(0x13), "OPTIONFACEDOWN");
    EXPECT_EQ(Bin(0x17), "LOWER");
    settings.outputInfo.wOutputTray = 4;
    EXPECT_EQ(Bin(0x17), "OPTIONFACEDOWN");
    // Tray 5 sends code 0x2F to LOWER, and the finisher stack then takes it back to
    // OPTIONFACEDOWN.
    settings.outputInfo.wOutputTray = 5;
    EXPECT_EQ(Bin(0x2F), "LOWER");
    priv.dwJobFlags.finisherStack = 1;
    EXPECT_EQ(Bin(0x2F), "OPTIONFACEDOWN");
}

TEST_F(PjlFinishing, SaddleStitchedSetsAndTheFoldingDevicesAreFolded) {
    const std::string fold = "@PJL SET FINISH=QFOLD \r\n";
    StapleAt(1);
    EXPECT_EQ(Fold(), "");
    // Staple position 1 is not folded by itself. Either finisher kind 5 or, below with the kind
    // back at 0, a sheet count of 4 brings the fold.
    model.wFinisherKind = 5;
    EXPECT_EQ(Fold(), fold);
    model.wFinisherKind = 0;
    host.page.wSheetCount = 4;
    EXPECT_EQ(Fold(), fold);

    StapleAt(2);
    EXPECT_EQ(Fold(), "");
    // Position 2 was not folded on the earlier output code. Code 0x45 folds in reverse where the
    // model can, while 0x22 keeps the plain fold with the same capability on.
    output = 0x45;
    model.dwModelCaps5.reverseFold = 1;
    EXPECT_EQ(Fold(), "@PJL SET FINISH=QREVERSEFOLD \r\n");
    output = 0x22;
    EXPECT_EQ(Fold(), fold);

    priv.wStaple.on = 0;
    EXPECT_EQ(Fold(), "");
    // This capability lets the fold stand without a staple. Output code 0x22 is still in force
    // here.
    model.dwModelCaps7.foldWithoutStaple = 1;
    EXPECT_EQ(Fold(), fold);
    // Fold kind 2 ends the fold command, and so does kind 3 with threeScroll.
    priv.wBooklet.fold = 2;
    EXPECT_EQ(Fold(), "");
    priv.wBooklet.fold = 3;
    priv.dwFoldOpt.threeScroll = 1;
    EXPECT_EQ(Fold(), "");
}

TEST_F(PjlFinishing, TheOlderFormTurnsACornerWithDevicePaperAndOrientation) {
    // left is the answer for staple position 2 and right for position 4. Paper and orientation
    // each turn the corner: on code 0x10, A4 portrait (9) gives ONE, A3 portrait (8) gives
    // ONEOPPOSED, and A3 landscape is back at ONE because the two turns cancel. Codes differ in
    // this: 0x04 gives ONEOPPOSED on both sides.
    const struct {
        std::vector<uint16_t> codes;
        int16_t paper, orientation;
        const char *left, *right;
    } cases[] = {
        {{0x04}, 9, kPortrait, kOpposed, kOpposed},
        {{0x06, 0x3F}, 9, kPortrait, kOne, kOne},
        {{0x06}, 8, kLandscape, kOpposed, kOne},
        {{0x10, 0x19, 0x1C, 0x1E, 0x20, 0x36, 0x3C}, 9, kPortrait, kOne, kOpposed},
        {{0x10}, 287, kPortrait, kOne, kOpposed},
        {{0x10}, 8, kPortrait, kOpposed, kOne},
        {{0x10}, 1, kLandscape, kOpposed, kOne},
        {{0x10}, 8, kLandscape, kOne, kOpposed},
        {{0x13, 0x17}, 13, kPortrait, kOne, kOne},
        {{0x13}, 287, kPortrait, kOpposed, kOne},
        {{0x13}, 9, kLandscape, kOpposed, kOne},
        {{0x13}, 8, kLandscape, kOne, kOne},
        {{0x1D, 0x21, 0x28, 0x2C, 0x40, 0x44}, 9, kPortrait, "QUPPERLEFT", "QUPPERRIGHT"},
        {{0x01, 0x18, 0x27, 0x2D, 0x35, 0x3D, 0x46}, 9, kPortrait, kOpposed, kOne},
    };
    for (const auto& row : cases) {
        devmode.dmPaperSize = row.paper;
        devmode.dmOrientation = row.orientation;
        for (const uint16_t code : row.codes) {
            // Codes are printed in decimal, so a failure for 0x10 is reported as 16.
            SCOPED_TRACE(testing::Message() << code << " on paper " << row.paper << '/' << row.orientation);
            output = code;
            StapleAt(2);
            EXPECT_EQ(OlderStaple(), Staple(row.left));
            StapleAt(4);
            EXPECT_EQ(OlderStaple(), Staple(row.right));
        }
    }
}

TEST_F(PjlFinishing, OnlyTheOlderFormNamesEdges) {
    // Each row is a staple position with the older and the newer name. Positions 5 to 7 name an
    // edge in the older form and fall to DEFAULT in the newer.
    const std::tuple<uint16_t, const char*, const char*> cases[] = {
        {0, "DEFAULT", "DEFAULT"},   {3, "TWO", "TWO"},           {5, "QLEFTTWO", "DEFAULT"},
        {6, "QRIGHTTWO", "DEFAULT"}, {7, "QUPPERTWO", "DEFAULT"}, {8, "DEFAULT", "DEFAULT"}};
    for (const auto& [position, older, newer] : cases) {
        StapleAt(position);
        EXPECT_EQ(OlderStaple(), Staple(older));
        EXPECT_EQ(NewerStaple(), Staple(newer));
    }
    // For position 1 the older form sends neither line, not even FINISH, while the newer sends
    // DEFAULT.
    StapleAt(1);
    EXPECT_EQ(OlderStaple(), "");
    EXPECT_EQ(NewerStaple(), Staple("DEFAULT"));
    // The positions tried here do not depend on orientation, and none was noted in the set-up.
    EXPECT_EQ(setup.m_sStapleOrientation, 0);
}

TEST_F(PjlFinishing, StaplesNeedADeviceAndInTheOlderFormAPaperThatTakesThem) {
    EXPECT_EQ(OlderStaple() + NewerStaple(), "");
    StapleAt(3);
    // The joined text holds a single pair of lines, so for these codes just one of the two forms
    // answers.
    for (const uint16_t code : {0x22, 0x45}) {
        output = code;
        EXPECT_EQ(OlderStaple() + NewerStaple(), Staple("TWO"));
    }
    output = 0x10;
    settings.papers[0].bStaplable = 0;
    EXPECT_EQ(OlderStaple(), "");
    // With mixed feed the older form goes by bPaperFlags instead: it stays silent until that is 1,
    // then staples although bStaplable is still 0.
    priv.dwFinishOpt.mixedFeed = 1;
    EXPECT_EQ(OlderStaple(), "");
    settings.papers[0].bPaperFlags = 1;
    EXPECT_EQ(OlderStaple(), Staple("TWO"));
    priv.wOutputPaperIndex = 1;
    FeedBy(4, 0);
    EXPECT_EQ(OlderStaple(), Staple("TWO"));
    priv.wOutputPaperIndex = 3;
    EXPECT_EQ(OlderStaple(), "");
    settings.withheld.insert(&settings.outputInfo);
    EXPECT_EQ(NewerStaple(), "");
}

TEST_F(PjlFinishing, TheNewerFormFollowsAndNotesTheSetUpOrientation) {
    // With this selector the first entry decides: portrait gives ONEOPPOSED, and changing that
    // entry to landscape gives ONE. The noted orientation follows the change.
    host.page.dwPageFlags.orientationSelector = 1;
    settings.orientations = {{0, kPortrait}, {1, kLandscape}};
    StapleAt(2);
    EXPECT_EQ(NewerStaple(), Staple(kOpposed));
    EXPECT_EQ(setup.m_sStapleOrientation, kPortrait);
    settings.orientations[0] = kLandscape;
    EXPECT_EQ(NewerStaple(), Staple(kOne));
    EXPECT_EQ(setup.m_sStapleOrientation, kLandscape);

    // This model gives ONEOPPOSED for both positions, although landscape gave ONE for position 2
    // just before.
    model.dwModelCaps1.series = 3;
    model.wModelId = 56;
    EXPECT_EQ(NewerStaple(), Staple(kOpposed));
    StapleAt(4);
    EXPECT_EQ(NewerStaple(), Staple(kOpposed));
}

TEST_F(PjlFinishing, StaplesAndHolesFollowTheFeedEdge) {
    // The names are those for staple position 2. The selector can turn the result: in portrait
    // with edge 0, selector 1 gives ONE and selector 0 gives ONEOPPOSED. Edges 2 and 3 put the
    // holes at the SIDE. Edge 7 staples like 3, but its holes lie at FRONT or BACK.
    const struct {
        int16_t orientation;
        uint16_t edge, selector;
        std::string_view older, newer, holes;
    } cases[] = {
        {kPortrait, 0, 1, kOne, kOpposed, "FRONT"},     {kPortrait, 0, 0, kOpposed, kOne, "BACK"},
        {kPortrait, 1, 1, kOpposed, kOne, "BACK"},      {kPortrait, 1, 2, kOne, kOpposed, "FRONT"},
        {kPortrait, 2, 1, kOpposed, kOpposed, "SIDE"},  {kPortrait, 3, 1, kOne, kOne, "SIDE"},
        {kPortrait, 7, 1, kOne, kOne, "BACK"},          {kLandscape, 0, 2, kOpposed, kOne, "BACK"},
        {kLandscape, 0, 0, kOne, kOpposed, "FRONT"},    {kLandscape, 1, 2, kOne, kOpposed, "FRONT"},
        {kLandscape, 1, 1, kOpposed, kOne, "BACK"},     {kLandscape, 2, 2, kOne, kOne, "SIDE"},
        {kLandscape, 3, 2, kOpposed, kOpposed, "SIDE"}, {kLandscape, 7, 2, kOpposed, kOpposed, "FRONT"},
    };
    // Position 4 is the mirror image of position 2, so one table serves both. SIDE has no opposite
    // and maps to itself.
    const std::map<std::string_view, std::string> mirrored = {
        {kOne, kOpposed}, {kOpposed, kOne}, {"FRONT", "BACK"}, {"BACK", "FRONT"}, {"SIDE", "SIDE"}};
    const auto holes = [](std::string_view side) {
        return "@PJL SET QPUNCHPOSITION=" + std::string(side) + " \r\n" + Punch("DEFAULT");
    };
    priv.wPunch = {2, 1, 1};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.orientation << ' ' << row.edge << ' ' << row.selector);
        devmode.dmOrientation = row.orientation;
        FeedBy(row.edge, row.selector);
        // Without a staple the holes lie where they do with staple position 2.
        priv.wStaple.on = 0;
        EXPECT_EQ(NewerPunch(), holes(row.holes));
        StapleAt(4);
        EXPECT_EQ(
            OlderStaple() + NewerStaple() + NewerPunch(),
            Staple(mirrored.at(row.older)) + Staple(mirrored.at(row.newer)) + holes(mirrored.at(row.holes)));
        StapleAt(2);
        const std::string expected = Staple(row.older) + Staple(row.newer) + holes(row.holes);
        EXPECT_EQ(OlderStaple() + NewerStaple() + NewerPunch(), expected);
        // Edge 7 has no counterpart for the mixed case: 3 - 7 would wrap to 65532 in 16 bits.
        if (row.edge > 3) continue;
        // With mixed paper the edge comes from the code of the job's own orientation.
        const uint16_t other = 3 - row.edge;
        const bool portrait = row.orientation == kPortrait;
        FeedBy(4, row.selector, portrait ? row.edge : other, portrait ? other : row.edge);
        EXPECT_EQ(OlderStaple() + NewerStaple() + NewerPunch(), expected);
    }
    // Under a feed edge the newer form notes no orientation, unlike in the test before.
    EXPECT_EQ(setup.m_sStapleOrientation, 0);
    // Two staples put the holes at the SIDE. The last row's edge 7, whose holes otherwise lie at
    // FRONT or BACK, is still in force.
    StapleAt(3);
    EXPECT_EQ(NewerPunch(), holes("SIDE"));
}

TEST_F(PjlFinishing, SomeMixedBindingsMoveTheStapleOfPaperFedShortEdgeFirst) {
    // Both binding codes and the selector matter. Rows 2 and 4, counted from zero, differ only in
    // the small landscape code, 1 against 0, and only row 2 moves the staple, although both jobs
    // are portrait. Rows 3 and 4 differ only in the selector.
    const struct {
        int16_t orientation;
        uint16_t selector, smallPortrait, smallLandscape, largePortrait, largeLandscape;
        bool moves;
    } cases[] = {
        {kPortrait, 0, 0, 0, 2, 0, true},   {kPortrait, 0, 0, 0, 3, 2, false},
        {kPortrait, 0, 1, 1, 3, 3, true},   {kPortrait, 1, 1, 0, 3, 3, true},
        {kPortrait, 0, 1, 0, 3, 3, false},  {kPortrait, 1, 1, 1, 3, 2, false},
        {kPortrait, 1, 2, 2, 3, 2, true},   {kPortrait, 2, 2, 2, 3, 2, false},
        {kPortrait, 1, 3, 2, 2, 2, true},   {kPortrait, 1, 3, 3, 2, 3, true},
        {kPortrait, 1, 3, 3, 2, 2, false},  {kPortrait, 1, 3, 1, 2, 1, false},
        {kLandscape, 0, 0, 0, 0, 2, true},  {kLandscape, 0, 0, 1, 0, 3, true},
        {kLandscape, 0, 0, 1, 2, 2, false}, {kLandscape, 0, 0, 2, 2, 2, false},
    };
    StapleAt(2);
    for (const auto& row : cases) {
        devmode.dmOrientation = row.orientation;
        FeedBy(4, row.selector, row.smallPortrait, row.smallLandscape);
        priv.wMixedBind = {row.largePortrait, row.largeLandscape, 0};
        priv.wOutputPaperIndex = 0;  // A4
        // The A4 answer is the baseline. The same settings are then asked for A3, and a different
        // answer means that the staple has moved.
        const std::string longEdgeFirst = OlderStaple();
        priv.wOutputPaperIndex = 2;  // A3
        EXPECT_EQ(OlderStaple() != longEdgeFirst, row.moves) << "row " << &row - cases;
    }
}

TEST_F(PjlFinishing, HolesAndUnitChooseThePins) {
    // An empty name means no option line, with FINISH still sent. From 5 to 7 the unit chooses the
    // pins: kind 5 gives LEFTMAIN on unit 1 and LEFTSUB on unit 2. Kinds 8 to 10 give MAIN even on
    // unit 2, and 11 to 13 give SUB even on unit 1. The newer form has no option names from 5
    // upwards.
    const struct {
        uint16_t holes, unit, bin;
        const char *older, *newer;
    } cases[] = {
        {0, 1, 0x10, "DEFAULT", ""},
        {1, 1, 0x10, "", ""},
        {2, 1, 0x10, "DEFAULT", "DEFAULT"},
        {2, 2, 0x10, "SUB1", "SUB1"},
        {2, 2, 0x19, "DEFAULT", "DEFAULT"},
        {2, 3, 0x19, "MAIN", "MAIN"},
        {2, 4, 0x10, "", ""},
        {3, 1, 0x10, "MAIN", "MAIN"},
        {3, 1, 0x19, "DEFAULT", "DEFAULT"},
        {4, 4, 0x10, "DEFAULT", "DEFAULT"},
        {4, 3, 0x10, "SUB1", "SUB1"},
        {4, 2, 0x10, "", ""},
        {5, 1, 0x10, "LEFTMAIN", ""},
        {5, 2, 0x10, "LEFTSUB", ""},
        {6, 3, 0x10, "RIGHTMAIN", ""},
        {6, 2, 0x10, "RIGHTSUB", ""},
        {7, 1, 0x10, "UPPERMAIN", ""},
        {7, 2, 0x10, "UPPERSUB", ""},
        {8, 2, 0x10, "LEFTMAIN", ""},
        {9, 2, 0x10, "RIGHTMAIN", ""},
        {10, 2, 0x10, "UPPERMAIN", ""},
        {11, 1, 0x10, "LEFTSUB", ""},
        {12, 1, 0x10, "RIGHTSUB", ""},
        {13, 1, 0x10, "UPPERSUB", ""},
        {14, 1, 0x10, "", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.holes << " on unit " << row.unit);
        priv.wPunch = {row.holes, 1, 1};
        jobOption.wPunchKind = row.unit;
        // The punch looks at the chosen bin's own code, not at the job's output code. With three
        // holes on unit 1, 0x10 gives MAIN and 0x19 gives DEFAULT.
        settings.outputBins[0].wBinCode = row.bin;
        EXPECT_EQ(OlderPunch(), Punch(row.older));
        EXPECT_EQ(NewerPunch(), Punch(row.newer));
    }
}

TEST_F(PjlFinishing, TheTwoPunchFormsDifferAtTheirEdges) {
    EXPECT_EQ(OlderPunch() + NewerPunch(), "");
    priv.wPunch = {4, 1, 1};
    jobOption.wPunchKind = 3;
    // This option, together with paper class 1, moves the older form from SUB1 to MAIN; the newer
    // form takes no notice.
    jobOption.bPunchMainOnPaper = 1;
    settings.papers[0].wPaperClass = 1;
    EXPECT_EQ(OlderPunch() + NewerPunch(), Punch("MAIN") + Punch("SUB1"));
    // With the indexes moved off entry 0, its paper class no longer counts and the older form is
    // back at SUB1.
    priv.wOutputPaperIndex = priv.wOutputBinIndex = 9;
    EXPECT_EQ(OlderPunch(), Punch("SUB1"));

    // Losing finisherForms changes nothing for the older form; it falls silent when
    // noFinisherForms is set.
    model.dwModelCaps4.finisherForms = 0;
    EXPECT_EQ(OlderPunch(), Punch("SUB1"));
    model.dwModelCaps0.noFinisherForms = 1;
    EXPECT_EQ(OlderPunch(), "");

    FeedBy(0, 1);
    // With this staple position the newer form sends its option without a QPUNCHPOSITION line,
    // even though a feed edge is set.
    StapleAt(5);
    priv.wPunch.position = 1;
    EXPECT_EQ(NewerPunch(), Punch("DEFAULT"));
    // Output code 0 silences the newer form altogether, FINISH line included.
    output = 0;
    EXPECT_EQ(NewerPunch(), "");
}

}  // namespace
}  // namespace pcl5c::test
