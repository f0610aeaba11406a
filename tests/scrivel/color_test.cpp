/*
 * Runs single Scrivel color senders of CPDLInit and compares the exact command text they write.
 * The fixture passes a member function to Sent, which returns what was sent. Tests steer the
 * result through the shared priv, model, jobOption and settings fields. A setting stays in force
 * until the test changes it, so later expectations build on earlier lines and their order matters.
 */
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

class ScrivelColor : public SenderTest {
protected:
    std::string Group() { return Sent(&CPDLInit::SendScrivel_ColorGroup); }

    // What follows the commands that every such job has.
    std::string Adjustment(uint32_t kind, uint32_t hueKind = 0) {
        priv.dwColorAdjustOn = 1;
        priv.dwColorAdjustKind = {kind, hueKind, 0};
        const std::string group = Group();
        // The cut starts 7 characters past the marker, the length of "GRAY 0;". The group must
        // contain it, so wColorOpt.gray has to stay 0: with no match, npos + 7 wraps round to 6
        // and the cut lands in the wrong place.
        return group.substr(group.find("GRAY 0;") + 7);
    }
};

TEST_F(ScrivelColor, TheGroupHoldsWhatTheColorClassKnows) {
    EXPECT_EQ(Group(), "CMOD 1;GLOS 0;CRES;GRAY 0;");
    priv.wColorOpt.mclr = priv.wColorOpt.gloss = priv.wColorOpt.gray = priv.dwProfileOpt.defaultProfile = 1;
    EXPECT_EQ(Group(), "CMOD 1;SMNT 0;MCLR 2;GLOS 1;CRES;GRAY 1;");
    // Mono drops SMNT, MCLR and GRAY although their settings are still on, and keeps GLOS and
    // CRES.
    priv.wColorOpt.mono = 1;
    EXPECT_EQ(Group(), "CMOD 1;GLOS 1;CRES;");
    priv.wColorOpt.mono = 0;
    // Class 1 gets neither GLOS, CRES nor GRAY, even with gloss and gray still set.
    model.dwModelCaps1.colorClass = 1;
    EXPECT_EQ(Group(), "CMOD 1;SMNT 0;MCLR 2;");
    model.dwModelCaps1.colorClass = 3;
    priv.dwProfileOpt.noProfile = 1;
    EXPECT_EQ(Group(), "CMOD 1;QCLR 0;MCLR 2;");
    settings.scrivelOverride = false;
    EXPECT_EQ(Group(), "");
}

TEST_F(ScrivelColor, ClassThreeSplitsTheModeInTwo) {
    // Columns are mode, mono, the text for class 2 and the text for class 3. Mode 1 is CMOD 2 on
    // class 2 but CMOD 1 with QCLR 1 on class 3. Mono turns mode 3 into CMOD 0 and leaves mode 4
    // at CMOD 1.
    const std::tuple<uint16_t, uint16_t, const char*, const char*> cases[] = {
        {0, 0, "CMOD 1;", "CMOD 1;QCLR 0;"}, {1, 0, "CMOD 2;", "CMOD 1;QCLR 1;"},
        {2, 0, "CMOD 0;", "CMOD 0;QCLR 0;"}, {3, 0, "CMOD 1;", "CMOD 1;QCLR 0;"},
        {3, 1, "CMOD 0;", "CMOD 0;QCLR 0;"}, {4, 1, "CMOD 1;", "CMOD 1;QCLR 0;"},
        {5, 0, "CMOD 1;", "CMOD 1;QCLR 0;"}, {7, 0, "CMOD 1;", "CMOD 1;QCLR 0;"}};
    for (const auto& [mode, mono, single, pair] : cases) {
        priv.wColorMode.mode = mode;
        priv.wColorOpt.mono = mono;
        // The end of the previous row left forceMono on, which would hide the row's own mode.
        jobOption.dwJobOpt0.forceMono = 0;
        model.dwModelCaps1.colorClass = 2;
        EXPECT_EQ(Sent(&CPDLInit::SendScrivel_CMOD), single);
        model.dwModelCaps1.colorClass = 3;
        EXPECT_EQ(Sent(&CPDLInit::SendScrivel_CMOD), pair);
        jobOption.dwJobOpt0.forceMono = 1;
        EXPECT_EQ(Sent(&CPDLInit::SendScrivel_CMOD), "CMOD 0;");
    }
}

TEST_F(ScrivelColor, NoProfileCommandClosesTheBlock) {
    // Only profile 6 looks at the second column, the custom choice; choice 6 sends no SMNT, and
    // the rest of the group must still follow.
    const std::tuple<uint16_t, uint16_t, std::string> cases[] = {
        {0, 0, "SMNT 0;"}, {1, 0, "SMNT 2;"},
        {2, 0, "SMNT 1;"}, {5, 0, "SMNT 5;"},
        {7, 0, "SMNT 0;"}, {6, 0, "SMNT1;"},
        {6, 4, "SMNT5;"},  {6, 5, "SMNT7,6500,0.640,0.330,0.300,0.600,0.150,0.060,2.2;"},
        {6, 6, ""}};
    // Chroma values are thousandths and gamma is tenths, so 640 prints as 0.640 and 22 as 2.2.
    std::ranges::copy(std::array{640, 330, 300, 600, 150, 60}, priv.nCustomChroma);
    priv.nCustomGamma = 22;
    priv.dwRgbProfileOn.on = priv.dwProfileOpt.noProfile = 1;
    for (const auto& [profile, choice, command] : cases) {
        priv.wRgbProfile.profile = profile;
        priv.wCustomProfile = {choice, 3, 0};
        EXPECT_EQ(Group(), "CMOD 1;" + command + "GLOS 0;CRES;GRAY 0;");
    }
}

TEST_F(ScrivelColor, AMeasuredProfileOutOfRangeStillHasWellFormedNumbers) {
    priv.wCustomProfile = {5, 9, 0};
    // Values above 1000 or below 0 print as 0.000 and are not pulled to the nearest limit: 1200
    // gives 0.000, while 1000 still gives 1.000. INT32_MIN matters because its negation does not
    // fit the type. The gamma of 5 comes out as 1.0, not 0.5.
    std::ranges::copy(std::array{1000, 5, 1200, -5, INT32_MIN, 99}, priv.nCustomChroma);
    priv.nCustomGamma = 5;
    EXPECT_EQ(Sent(&CPDLInit::SendScrivel_SMNTCustom), "SMNT7,5000,1.000,0.005,0.000,0.000,0.000,0.099,1.0;");
}

TEST_F(ScrivelColor, AdjustmentsOfTheWholePageAreSentEvenWhenZero) {
    priv.stTextAdjust = {0, 0, -7, {1, 2, 0, 4, 5, 6}, 0.5F, -0.125F, 0, {1, 0, 3}};
    // LGHT 1 goes before LGHT 0, although its value, -0.125, comes second in the record.
    const std::string tone = "LGHT 1,-0.125000;LGHT 0,0.500000;SATU 0.000000;";
    EXPECT_EQ(Adjustment(3, 0), tone + "HUE 0,-7;");
    EXPECT_EQ(
        Adjustment(3, 2),
        tone + "HUE 1,1.000000;HUE 2,2.000000;HUE 3,0.000000;HUE 4,4.000000;HUE 5,5.000000;HUE 6,6.000000;");
    EXPECT_EQ(Adjustment(3, 7), tone);
    EXPECT_EQ(Adjustment(1), "RGBL 0,1.000000;RGBL 1,0.000000;RGBL 2,3.000000;");
    EXPECT_EQ(Adjustment(2), "");
    // Mode 2 is sent as CMOD 0, and no adjustment goes with it.
    priv.wColorMode.mode = 2;
    EXPECT_EQ(Adjustment(3), "");
}

TEST_F(ScrivelColor, ObjectsGoRasterTextVectorAndOnlyRgbLevelsSendZero) {
    model.dwModelCaps7.perObjectAdjustment = 1;
    EXPECT_EQ(Adjustment(3), "");
    priv.stRasterAdjust = {0, 0, 1, {0, 1, 0, 0, 0, 0}, 0, 1, 0, {1, 4, 7}};
    priv.stTextAdjust = {0, 0, 2, {2, 0, 0, 0, 0, 0}, 0, 2, 2, {2, 5, 8}};
    priv.stVectorAdjust = {0, 0, 0, {3, 0, 0, 0, 0, 0}, 3, 0, 0, {3, 6, 0}};
    // The last number names the object: 1 raster, 2 text, 3 vector. Zero values are skipped, so
    // vector has no LGHT 1 and only text has SATU.
    const std::string tone = "LGHT 1,1.000000,1;LGHT 1,2.000000,2;LGHT 0,3.000000,3;SATU 2.000000,2;";
    EXPECT_EQ(Adjustment(3, 0), tone + "HUE 0,1,1;HUE 0,2,2;");
    // The hue number is the outer order and the object the inner one, so raster's only hue, number
    // 2, follows the text and vector entries for hue 1.
    EXPECT_EQ(Adjustment(3, 1), tone + "HUE 1,2.000000,2;HUE 1,3.000000,3;HUE 2,1.000000,1;");
    EXPECT_EQ(Adjustment(1),
              "RGBL 0,1.000000,1;RGBL 0,2.000000,2;RGBL 0,3.000000,3;"
              "RGBL 1,4.000000,1;RGBL 1,5.000000,2;RGBL 1,6.000000,3;"
              "RGBL 2,7.000000,1;RGBL 2,8.000000,2;RGBL 2,0.000000,3;");
}

}  // namespace
}  // namespace pcl5c::test
