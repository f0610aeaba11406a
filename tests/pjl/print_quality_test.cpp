/*
 * Checks the PJL text that CPDLInit sends for bit depth, resolution, resolution conversion, toner
 * saving and colour balance. A test fills in job, settings and model fields of the fixture, lets
 * Sent run one sender and compares the whole output, spaces and line ends included. Nothing is
 * reset inside a test, so later steps build on the values that earlier ones left.
 */
#include "base/format.h"
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

class PrintQuality : public SenderTest {
protected:
    void ExpectBits(int bits) {
        EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETBITSPERPIXEL),
                  "@PJL SET BITSPERPIXEL=" + std::to_string(bits) + " \r\n");
    }
    void ExpectConversion(bool on) {
        EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQRESOLUTIONCONVERSION),
                  on ? "@PJL SET QRESOLUTIONCONVERSION=ON \r\n" : "@PJL SET QRESOLUTIONCONVERSION=OFF \r\n");
    }
    // The mask keeps the low four bits: 9 arrives unchanged, while 16 would become 0.
    std::string TonerSavingAt(unsigned level) {
        priv.dwJobFlags.ecoLevel = level & 15U;
        return Sent(&CPDLInit::SendTonerSaving);
    }
};

TEST_F(PrintQuality, EveryResolutionWithoutAValueIsAnnouncedAs600) {
    for (const auto& [dpi, announced] :
         {std::pair{150, 150}, {300, 300}, {600, 600}, {1200, 600}, {400, 600}, {-4, 600}}) {
        settings.SetResolution(static_cast<int16_t>(dpi));
        EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETRESOLUTION),
                  "@PJL SET RESOLUTION=" + std::to_string(announced) + "\r\n");
    }
    // The loop had 1200 announced as 600; with this PDL type it goes out as it is.
    setup.m_nPdlType = PdlType::kPclXl;
    settings.SetResolution(1200);
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETRESOLUTION), "@PJL SET RESOLUTION=1200\r\n");
}

// Each row sets all three inputs, so the rows do not depend on each other. The two-bit option does
// not work alike everywhere: class 3 keeps 8 bits at 600 dpi and starts to convert, while class 6
// goes from 1 bit to 2 and does not.
TEST_F(PrintQuality, TheDepthClassDecidesBitsAndConversion) {
    const struct {
        uint16_t depthClass;
        int16_t dpi;
        bool twoBit;
        int bits;
        bool converts;
    } cases[] = {{1, 1200, false, 2, false}, {1, 600, false, 4, false},  {2, 1200, false, 8, false},
                 {2, 600, false, 8, true},   {3, 1200, true, 2, false},  {3, 600, false, 8, false},
                 {3, 600, true, 8, true},    {4, 1200, false, 8, true},  {4, 300, false, 8, false},
                 {5, 1200, false, 8, false}, {6, 1200, true, 1, true},   {6, 600, false, 1, false},
                 {6, 600, true, 2, false},   {7, 1200, false, 2, false}, {9, 600, false, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("class %d at %d dpi", c.depthClass, c.dpi));
        model.wDepthClass = c.depthClass;
        settings.SetResolution(c.dpi);
        priv.dwBitDepthOpt.on = c.twoBit;
        ExpectBits(c.bits);
        ExpectConversion(c.converts);
    }
}

TEST_F(PrintQuality, AFewModelsConvertByRulesOfTheirOwn) {
    model.wDepthClass = 3;
    model.dwModelCaps1.series = 2;
    model.wModelId = 83;
    priv.dwBitDepthOpt.on = 1;
    ExpectConversion(false);
    priv.dwQualityMode = 1;
    ExpectConversion(true);

    model.wDepthClass = 2;
    model.wModelId = 89;
    settings.SetResolution(1200);
    ExpectConversion(false);
    // The id alone does not decide: model 89 converts in series 3 but not in series 2.
    model.dwModelCaps1.series = 3;
    ExpectConversion(true);
}

TEST_F(PrintQuality, WithoutADepthClassTheKindOfModelDecidesTheBits) {
    priv.wColorOpt.deepColor = 1;
    ExpectBits(1);
    priv.dwBitDepthOpt.on = 1;
    ExpectBits(2);
    // The two-bit option is still on, so a bitDepth of 4 outranks it.
    model.dwModelCaps3.bitDepth = 4;
    ExpectBits(4);

    model.dwModelCaps3.bitDepth = 0;
    model.dwModelCaps0.color = 1;
    ExpectBits(4);
    priv.wColorOpt.deepColor = 0;
    model.dwModelCaps1.colorClass = 5;
    ExpectBits(1);
    model.dwModelCaps1.colorClass = 6;
    ExpectBits(2);
}

TEST_F(PrintQuality, AModelGetsOneFormOfTonerSaving) {
    EXPECT_EQ(TonerSavingAt(2), "@PJL SET ECONOMODE=ON \r\n");
    model.dwModelCaps3.ecoPercent = 1;
    EXPECT_EQ(TonerSavingAt(0), "");
    EXPECT_EQ(TonerSavingAt(1), "@PJL SET QECOPLEVEL=0 \r\n");
    EXPECT_EQ(TonerSavingAt(2), "@PJL SET QECOPLEVEL=75 \r\n");
    EXPECT_EQ(TonerSavingAt(3), "@PJL SET QECOPLEVEL=50 \r\n");
    // ecoPercent is still set, so wEcoLevels outranks it. Level 0 now sends an explicit OFF
    // instead of nothing.
    model.wEcoLevels = 5;
    EXPECT_EQ(TonerSavingAt(0), "@PJL SET ECONOMODE=OFF \r\n");
    EXPECT_EQ(TonerSavingAt(9), "@PJL SET ECONOMODE=ON \r\n@PJL SET QECOPRNLEVEL=9 \r\n");
}

TEST_F(PrintQuality, TheColorBalanceGoesChannelByChannelAndSkipsValuesOutOfRange) {
    EXPECT_EQ(Sent(&CPDLInit::SendColorBalance), "@PJL SET QCOLORBALANCEMODE=OFF \r\n");
    // Values out of range still switch the mode on, but get no line: 6 is skipped, while 5 and -5
    // pass below.
    priv.nBalanceF[1] = 6;
    priv.nBalanceL[1] = INT32_MIN;
    EXPECT_EQ(Sent(&CPDLInit::SendColorBalance), "@PJL SET QCOLORBALANCEMODE=ON \r\n");
    priv.nBalanceF[2] = -3;
    priv.nBalanceH1[3] = 5;
    priv.nBalanceH2[3] = -5;
    priv.nBalanceL[0] = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendColorBalance),
              "@PJL SET QCOLORBALANCEMODE=ON \r\n"
              "@PJL SET QCOLORBALANCE=XCL1 \r\n"
              "@PJL SET QCOLORBALANCE=XYF-3 \r\n"
              "@PJL SET QCOLORBALANCE=XKH5 \r\n"
              "@PJL SET QCOLORBALANCE=XKH-5 \r\n");
}

}  // namespace
}  // namespace pcl5c::test
