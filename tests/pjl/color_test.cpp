// Colour mode, presets, adjustments and the rendering variables.
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

// One "@PJL SET" line for each setting.
std::string Set(std::initializer_list<std::string_view> settings) {
    std::string lines;
    // The space before the line end is part of the expected text, so a sender that drops it fails
    // the comparison.
    for (const std::string_view setting : settings) lines += "@PJL SET " + std::string(setting) + " \r\n";
    return lines;
}

// Fixture for the colour model. The helpers write a field or two into the job's record and run one
// sender. Nothing is reset between calls in one test, so later expectations build on earlier
// assignments.
class PjlColor : public SenderTest {
protected:
    PjlColor() : SenderTest(devhost::Model::kColor) {}

    // The mode is written afresh for each call, and the sender may change it, so tests read
    // priv.wColorMode.mode back afterwards to see what became of it.
    std::string Mode(uint16_t mode) {
        priv.wColorMode.mode = mode;
        return Sent(&CPDLInit::SendPJL_SETQCOLORMODE);
    }

    // Switches adjustment on and leaves the flag and kind in the record, where a later sender in
    // the same test still finds them.
    std::string Adjustment(uint32_t kind, uint32_t hueKind = 0) {
        priv.dwColorAdjustOn = 1;
        priv.dwColorAdjustKind = {kind, hueKind, 0};
        return Sent(&CPDLInit::SendChosenColorAdjustment);
    }

    // Shares the mode field with Mode, but runs the screen sender instead of the mode sender.
    std::string Screen(uint16_t mode) {
        priv.wColorMode.mode = mode;
        return Sent(&CPDLInit::SendPJL_SETQSCREEN);
    }

    // The id is set together with series 3, so a test that changes the model moves both at once.
    void BecomeModel(uint16_t id) {
        model.dwModelCaps1.series = 3;
        model.wModelId = id;
    }

    const std::string color = Set({"QCOLORMODE=COLOR", "QDUALCOLORMODE=OFF"});
    const std::string mono = Set({"QCOLORMODE=MONO", "QDUALCOLORMODE=OFF"});
    const std::string dual = Set({"QCOLORMODE=COLOR", "QDUALCOLORMODE=ON"});
};

TEST_F(PjlColor, EachModeHasItsLines) {
    for (const uint16_t mode : {0, 1, 3, 4}) EXPECT_EQ(Mode(mode), color);
    EXPECT_EQ(Mode(2), mono);
    // Joining two results and comparing with an empty text shows that neither mode sends a line.
    EXPECT_EQ(Mode(6) + Mode(7), "");
    // The plane is signed: -2 has to come out with its sign, not as a large unsigned number.
    priv.dwDualColorPlane = -2;
    EXPECT_EQ(Mode(5), dual + Set({"QDUALCOLORPLANE=-2"}));
    // The option turns mode 3 to monochrome and leaves mode 4 in colour.
    priv.wColorOpt.mono = 1;
    EXPECT_EQ(Mode(3) + Mode(4), mono + color);

    // Force from the job option reaches even mode 7, which sent nothing before. The record keeps
    // its mode 0; compare the paper flag in the next test, which rewrites the record to 2.
    jobOption.dwJobOpt0.forceMono = 1;
    EXPECT_EQ(Mode(7), mono);
    EXPECT_EQ(Mode(0), mono);
    EXPECT_EQ(priv.wColorMode.mode, 0);
}

TEST_F(PjlColor, RestrictedColorMakesTheHostsRecordMonochromeUnlessLocked) {
    priv.dwPaperFlags.forceMono = 1;
    EXPECT_EQ(Mode(5), mono);
    EXPECT_EQ(priv.wColorMode.mode, 2);
    // The lock overrides the paper flag, so mode 0 goes out in colour although forceMono is still
    // set.
    priv.bColorModeLocked = 1;
    EXPECT_EQ(Mode(0), color);

    priv.bColorModeLocked = 0;
    // No lines go out for this PDL type, yet the record is still changed: Mode stores 0 and the
    // sender leaves 2. The change must therefore not depend on lines being written.
    setup.m_nPdlType = PdlType::kQpdl;
    EXPECT_EQ(Mode(0), "");
    EXPECT_EQ(priv.wColorMode.mode, 2);
}

TEST_F(PjlColor, AnOlderColorClassIsOnlyToldOfForcedMonochrome) {
    model.dwModelCaps1.colorClass = 3;
    EXPECT_EQ(Mode(0) + Mode(2) + Mode(5), "");
    // The restriction alone is not enough. Mode 0 still sends nothing, and the monochrome lines
    // appear when the mode is 2 as well.
    jobOption.dwJobOpt1.restrictColor = 1;
    EXPECT_EQ(Mode(0), "");
    EXPECT_EQ(Mode(2), mono);
}

TEST_F(PjlColor, TheExtractionModelNamesColorsAndPartsWithTheirOwnLineEnds) {
    BecomeModel(89);
    // Without dualExtraction, mode 5 sends just the two dual lines; the extraction lines asked for
    // below need that capability.
    model.dwModelCaps1.regional = 1;
    EXPECT_EQ(Mode(5), dual);

    model.dwModelCaps6.dualExtraction = 1;
    priv.wDualExtractPart = 3;
    priv.wDualNonExtractPart = 6;
    // With the colour table filled, and before wDualExtractMode becomes 1, one OTHER line stands
    // for the colours. Parts 3 and 6 give RED and BLACK.
    std::ranges::fill(priv.bDualExtractColor, 1);
    EXPECT_EQ(Mode(5), dual +
                           "@PJL SET QDUALCOLORVIVID=OFF \r\n"
                           "@PJL SET QDUALEXTRACTCOLOR=OTHER\n"
                           "@PJL SET QDUALEXTRACTPART=RED\n"
                           "@PJL SET QDUALNONEXTRACTPART=BLACK\n");
    priv.bDualVivid = 1;
    // Now colours are named one by one. Clearing entries 1 and 4 leaves CYAN, YELLOW, RED and
    // BLUE, and part 7 has no line. The texts are written out because Set would end them with a
    // space and CR LF, while these end in a bare line feed, CYAN and YELLOW with a space before
    // it.
    priv.wDualExtractMode = 1;
    priv.wDualExtractPart = 7;
    priv.bDualExtractColor[1] = priv.bDualExtractColor[4] = 0;
    EXPECT_EQ(Mode(5), dual +
                           "@PJL SET QDUALCOLORVIVID=ON \r\n"
                           "@PJL SET QDUALEXTRACTCOLOR=CYAN \n"
                           "@PJL SET QDUALEXTRACTCOLOR=YELLOW \n"
                           "@PJL SET QDUALEXTRACTCOLOR=RED\n"
                           "@PJL SET QDUALEXTRACTCOLOR=BLUE\n"
                           "@PJL SET QDUALNONEXTRACTPART=BLACK\n");
}

TEST_F(PjlColor, PresetsHaveTwoVocabularies) {
    // Each row holds the preset number, its name with newPresetNames off and its name with it on.
    // An empty name means that no line is sent, as for 4, 19 and 22.
    const std::tuple<uint16_t, std::string, std::string> cases[] = {
        {0, "AUTO1", "PRNSET"}, {3, "AUTO4", "VIVID"},        {4, "", ""},
        {10, "PHOTO", "DTP"},   {14, "AUTO1", "PANTONE"},     {15, "AUTO1", "CHINARED"},
        {19, "", ""},           {21, "ICCMATCH", "ICCMATCH"}, {22, "", ""}};
    const auto line = [](const std::string& name) {
        return name.empty() ? "" : Set({"QCOLORPRODUCT=" + name});
    };
    priv.bChinaRed = 1;
    for (const auto& [number, first, second] : cases) {
        priv.wColorPreset = number;
        model.dwModelCaps5.newPresetNames = 0;
        EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQCOLORPRODUCT), line(first));
        model.dwModelCaps5.newPresetNames = 1;
        EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQCOLORPRODUCT), line(second));
    }
    // The loop left newPresetNames at 1, so this is the newer vocabulary: without bChinaRed,
    // preset 15 falls back from CHINARED to AUTO1.
    priv.wColorPreset = 15;
    priv.bChinaRed = 0;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQCOLORPRODUCT), line("AUTO1"));
}

TEST_F(PjlColor, WithoutPerObjectAdjustmentTheTextValuesStandForAll) {
    // The third value is the hue, then come six hues in the order R, Y, G, C, B, M, then
    // lightness, contrast, saturation and three RGB levels. The six go out as R, G, B, C, M, Y, so
    // 1, 3, 5, 4, 6, 2 is expected below. The zero saturation gets no line.
    priv.stTextAdjust = {0, 0, -7, {1, 2, 3, 4, 5, 6}, 0.5F, -3, 0, {0, 1.25F, 0}};
    // This value must leave no trace, since the text block speaks for the other objects here.
    priv.stRasterAdjust.fSaturation = 9;
    const std::string tone = Set({"QLIGHTNESS=0.500000", "QCONTRAST=-3.000000"});
    EXPECT_EQ(Adjustment(3, 0), Set({"QHUE=-7"}) + tone);
    EXPECT_EQ(Adjustment(3, 6), Set({"QHUER=1.000000", "QHUEG=3.000000", "QHUEB=5.000000", "QHUEC=4.000000",
                                     "QHUEM=6.000000", "QHUEY=2.000000"}) +
                                    tone);
    EXPECT_EQ(Adjustment(3, 7), tone);
    // Levels of zero are written, unlike a zero saturation, which is left out.
    EXPECT_EQ(Adjustment(1), Set({"QRGBLEVELR=0.000000", "QRGBLEVELG=1.250000", "QRGBLEVELB=0.000000"}));
    EXPECT_EQ(Adjustment(0) + Adjustment(2), "");

    jobOption.dwJobOpt1.restrictColor = 1;
    EXPECT_EQ(Adjustment(3, 7), "");
    // The lock lifts the restriction, but it does not help in monochrome: mode 2 below still
    // silences the sender.
    priv.bColorModeLocked = 1;
    EXPECT_EQ(Adjustment(3, 7), tone);
    priv.wColorMode.mode = 2;
    EXPECT_EQ(Adjustment(3, 7), "");
}

TEST_F(PjlColor, PerObjectAdjustmentsGoTextRasterVector) {
    model.dwModelCaps7.perObjectAdjustment = 1;
    // Values differ by object so that a mix-up shows. Hues go by colour first, then text, raster,
    // vector, without zeros: red gives RR2 and RV3, blue BR2 and yellow YT1. RGB levels keep their
    // zeros, hence BV0.
    priv.stTextAdjust = {0, 0, 1, {0, 1, 0, 0, 0, 0}, 1, 0, 0, {1, 4, 7}};
    priv.stRasterAdjust = {0, 0, 0, {2, 0, 0, 0, 2, 0}, 0, 5, 0, {2, 5, 8}};
    priv.stVectorAdjust = {0, 0, 3, {3, 0, 0, 0, 0, 0}, 3, 0, 3, {3, 6, 0}};
    const std::string tone =
        Set({"QSATUVECTOR=3.000000", "QLIGHTTEXT=1.000000", "QLIGHTVECTOR=3.000000", "QCONTRASTER=5.000000"});
    EXPECT_EQ(Adjustment(3, 0), Set({"QHUETEXT=1", "QHUEVECTOR=3"}) + tone);
    EXPECT_EQ(Adjustment(3, 1), Set({"QHUEATTRIB=RR2.000000", "QHUEATTRIB=RV3.000000",
                                     "QHUEATTRIB=BR2.000000", "QHUEATTRIB=YT1.000000"}) +
                                    tone);
    EXPECT_EQ(Adjustment(1), Set({"QRGBLEVEL=RT1.000000", "QRGBLEVEL=RR2.000000", "QRGBLEVEL=RV3.000000",
                                  "QRGBLEVEL=GT4.000000", "QRGBLEVEL=GR5.000000", "QRGBLEVEL=GV6.000000",
                                  "QRGBLEVEL=BT7.000000", "QRGBLEVEL=BR8.000000", "QRGBLEVEL=BV0.000000"}));
}

TEST_F(PjlColor, MonochromeAdjustmentsComeFromTheCommonBlockOrEachObject) {
    priv.stMonoCommon = {2, 0, 0, 0};
    priv.stMonoRaster = {0, -1, 0, 0};
    // Per-object values are asked for, but they take effect only once the model has
    // perObjectAdjustment. Until then the common lightness of 2 goes out.
    priv.dwMonoPerObject = 1;
    const auto sent = [&] { return Sent(&CPDLInit::SendPJL_MonoAdjustment); };
    EXPECT_EQ(sent(), "");
    priv.wColorMode.mode = 2;
    EXPECT_EQ(sent(), Set({"QLIGHTNESS=2.000000"}));
    model.dwModelCaps7.perObjectAdjustment = 1;
    EXPECT_EQ(sent(), Set({"QCONTRASTER=-1.000000"}));
    // With the request withdrawn on a capable model, the common lightness is repeated for each
    // object instead of being sent as one QLIGHTNESS line.
    priv.dwMonoPerObject = 0;
    model.dwModelCaps0.color = 0;
    EXPECT_EQ(sent(), Set({"QLIGHTTEXT=2.000000", "QLIGHTRASTER=2.000000", "QLIGHTVECTOR=2.000000"}));
    jobOption.bVariantCode = 1;
    EXPECT_EQ(sent(), "");
}

TEST_F(PjlColor, TheStandAloneAdjustmentHasOneExclusion) {
    priv.stTextAdjust.nHue = 4;
    // Adjustment leaves kind 3 switched on in the record, which the direct calls below rely on.
    // The assertion makes sure that the line is not empty, or the comparisons would prove little.
    const std::string hue = Adjustment(3);
    ASSERT_EQ(hue, Set({"QHUE=4"}));
    model.dwModelCaps6.adjustmentExclusion = jobOption.wJobOpt4.adjustmentExclusion = 1;
    priv.wColorOpt2 = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_ColorAdjustment), hue);
    // The exclusion flags and wColorOpt2 are already set, yet the line went out above. Variant 3
    // completes the exclusion, and printGrays lifts it again.
    jobOption.bVariantCode = 3;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_ColorAdjustment), "");
    priv.dwJobFlags.printGrays = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_ColorAdjustment), hue);
}

TEST_F(PjlColor, GraysAreLeftAloneForSpotColorsAndMonochrome) {
    model.dwModelCaps6.printGrays = priv.dwJobFlags.printGrays = model.dwModelCaps7.grayCompensation = 1;
    priv.stVectorAdjust.nGrayComp = 1;
    priv.stRasterAdjust.nGrayComp = 2;
    // Two statements fix the order of the calls, with the print-grays line before the compensation
    // lines.
    const auto sent = [&] {
        const std::string grays = Sent(&CPDLInit::SendPJL_SETQPRINTGRAYS);
        return grays + Sent(&CPDLInit::SendPJL_SETQGRAYCOMP);
    };
    EXPECT_EQ(sent(),
              Set({"QPRINTGRAYS=ON", "QGRAYCOMPTEXT=OFF", "QGRAYCOMPVECTOR=ON", "QGRAYCOMPRASTER=NONE"}));
    // A code of 5 has no name, so the vector line is left out and the others stay. Before, 1 gave
    // ON and 2 gave NONE.
    priv.stVectorAdjust.nGrayComp = 5;
    EXPECT_EQ(sent(), Set({"QPRINTGRAYS=ON", "QGRAYCOMPTEXT=OFF", "QGRAYCOMPRASTER=NONE"}));
    priv.wColorMode.mode = 5;
    EXPECT_EQ(sent(), Set({"QPRINTGRAYS=ON"}));
    priv.wColorMode.mode = 2;
    EXPECT_EQ(sent(), "");
    priv.wColorMode.mode = 0;
    // The profile code drops compensation but keeps QPRINTGRAYS. Preset 14, named PANTONE in the
    // newer vocabulary, drops that as well.
    priv.wProfileCode = 7;
    EXPECT_EQ(sent(), Set({"QPRINTGRAYS=ON"}));
    priv.wColorPreset = 14;
    EXPECT_EQ(sent(), "");
}

TEST_F(PjlColor, ColorScreensDependOnModeAndModel) {
    priv.stTextAdjust.nScreen = 1;
    priv.stRasterAdjust.nScreen = 3;
    priv.dwColorPerObject = 1;
    const std::string single = Set({"QSCREENMODE=GRADATION"});
    EXPECT_EQ(Screen(0) + Screen(1), "");
    EXPECT_EQ(Screen(4), single);
    // Adjustment lets mode 0 send its screen, which it did not do before; mode 4 needed no
    // adjustment. Modes 3 and 5 stay silent even now.
    priv.dwColorAdjustOn = 1;
    EXPECT_EQ(Screen(3) + Screen(5), "");
    EXPECT_EQ(Screen(0), single);

    BecomeModel(97);
    EXPECT_EQ(Screen(0),
              Set({"QSCREENTEXT=GRADATION", "QSCREENRASTER=HIGHDEFINITION", "QSCREENVECTOR=NORMAL"}));
    // Raster code 7 removes the vector line as well as its own, although the vector value has not
    // changed.
    priv.stRasterAdjust.nScreen = 7;
    EXPECT_EQ(Screen(0), Set({"QSCREENTEXT=GRADATION"}));
    priv.dwColorPerObject = 2;
    EXPECT_EQ(Screen(0), "");
    priv.dwColorPerObject = 0;
    EXPECT_EQ(Screen(0), single);
    priv.wProfileCode = 7;
    EXPECT_EQ(Screen(0), "");
}

TEST_F(PjlColor, AMonochromeScreenIsSentOnlyWithSomeAdjustment) {
    // This is the colour screen. It must not show in mode 2, which reads the monochrome blocks.
    priv.stTextAdjust.nScreen = 3;
    priv.stMonoText.nMonoScreen = 1;
    EXPECT_EQ(Screen(2), "");
    priv.stMonoCommon.nMonoScreen = 2;
    EXPECT_EQ(Screen(2), Set({"QSCREENMODE=RESOLUTION"}));
    BecomeModel(88);
    EXPECT_EQ(Screen(2), "");
    // Model 88 held the common screen back until some monochrome value was set; a contrast on the
    // vector block is enough.
    priv.stMonoVector.fMonoContrast = 1;
    EXPECT_EQ(Screen(2), Set({"QSCREENMODE=RESOLUTION"}));
    priv.dwMonoPerObject = 1;
    EXPECT_EQ(Screen(2), Set({"QSCREENTEXT=GRADATION", "QSCREENRASTER=NORMAL", "QSCREENVECTOR=NORMAL"}));
    // This model sends a single line even with per-object values on, and takes it from the text
    // block: 1, GRADATION, not the common 2, RESOLUTION.
    BecomeModel(92);
    EXPECT_EQ(Screen(2), Set({"QSCREENMODE=GRADATION"}));
}

TEST_F(PjlColor, SingleValuesGoOutAsTheyAreOrNotAtAll) {
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQGLOSS), Set({"QGLOSS=LOW"}));
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQTRAPPING), "");
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQMOIREPREVENTION), Set({"QMOIREPREVENTION=OFF"}));
    priv.wColorOpt.gloss = model.dwModelCaps5.trapping = 1;
    // The largest 16-bit value has to go out unsigned and uncut. Moire code 2 below has no line at
    // all.
    priv.wTrapping = 65535;
    priv.wMoirePrevention = 2;
    priv.wSuperResolution = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQGLOSS), Set({"QGLOSS=HIGH"}));
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQTRAPPING), Set({"QTRAPPING=65535"}));
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQMOIREPREVENTION), "");
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQSUPERRESOLUTION), Set({"QSUPERRESOLUTION=ON"}));
}

}  // namespace
}  // namespace pcl5c::test
