#include "pclwriter/writer_test.h"
#include "support/printed_job.h"

namespace pcl5c::test {
namespace {

class Hpgl : public WriterTest {
protected:
    // The points of every line that the pen drew.
    std::vector<std::vector<Position>> Strokes() {
        w.EjectPage(false, false, 1, "");
        const PrintedJob job = ReadJob(host.output);
        EXPECT_EQ(job.error, "");
        std::vector<std::vector<Position>> strokes;
        for (const PrintedPath& path : job.pages.at(0).paths) strokes.push_back(path.figures->at(0).points);
        return strokes;
    }
};

TEST_F(Hpgl, MovesAndLinesShareOneEncodedPolyline) {
    w.SendHPGL_MovePE(Points{{100, 200}});
    w.SendHPGL_PD_PE(Points{{110, 200}, {109, 4296}});
    w.SendHPGL_PenUpPE();
    w.SendHPGL_PenUpPE();
    w.MoveCursor(5, 4296);
    w.SendHPGL_EP();
    w.SendHPGL_FP(1);
    EXPECT_EQ(Sent(), "~%1BPE<=\x47\xC2\x4F\xC5\xD3\xBF\xC2\x3F\x3F\xC1<\xBF\xBF;PA5,4296EP;FP1;");
}

TEST_F(Hpgl, APointAfterANegativePositionIsAbsolute) {
    w.MoveCursor(-1, 0);
    w.SendHPGL_MovePE(Points{{1, 1}});
    EXPECT_EQ(Sent(), "~*p-1x0Y~%1BPE<=\xC1\xC1;");
}

TEST_F(Hpgl, APolylineOfAnyLengthAndReachArrivesWhole) {
    Points points = {{INT32_MAX, INT32_MIN}, {INT32_MIN, INT32_MAX}};
    for (int i = 0; i < 70000; ++i) points.push_back({i * 7 % 5000, i % 3});
    w.SendHPGL_MovePE(Points{{0, 0}});
    w.SendHPGL_PD_PE(points);
    std::vector<Position> expected = {{0, 0}};
    for (const Point point : points) expected.push_back({double(point.x), double(point.y)});
    EXPECT_TRUE(Strokes().at(0) == expected);
}

TEST_F(Hpgl, APenLeftLoweredDrawsNoMove) {
    w.SendHPGL_MovePE(Points{{0, 0}});
    w.SendHPGL_PD_PE(Points{{10, 0}});
    w.SetPixelPlacement(1);
    w.SendHPGL_SP(1);
    w.MoveCursor(50, 50);
    w.SendHPGL_PD_PE(Points{{60, 50}});
    w.SetPixelPlacement(0);
    w.SendHPGL_BZ(Points{{1, 1}, {2, 2}, {3, 3}});
    EXPECT_EQ(Strokes(), (std::vector<std::vector<Position>>{{{0, 0}, {10, 0}}, {{50, 50}, {60, 50}}}));
}

TEST_F(Hpgl, AnArcOrANewScaleMakesTheNextPointAbsolute) {
    w.SendHPGL_MovePE(Points{{1, 1}});
    w.SendHPGL_PD_PE();
    w.SendHPGL_AA(2, 2, -90.5F);
    w.SendHPGL_PenUpPE(Points{{1, 1}});
    w.SendHPGL_SC(0, 1.5F, 0, -1, 2);
    w.SendHPGL_MovePE(Points{{1, 1}});
    EXPECT_EQ(Sent(), "~%1BPE<=\xC1\xC1;PD;AA2,2,-90.500000PE<=\xC1\xC1;SC0,1.500000,0,-1,2PE<=\xC1\xC1;");
}

TEST_F(Hpgl, ClosingAPolygonTakesThePenBackToItsStart) {
    w.SendHPGL_MovePE(Points{{1, 1}});
    w.SendHPGL_PM(0);
    w.SendHPGL_PD_PE(Points{{2, 1}});
    w.SendHPGL_PM(1);
    w.SendHPGL_PenUpPE(Points{{2, 2}});
    w.SendHPGL_PD_PE();
    w.SendHPGL_BZ(Points{{3, 3}, {4, 4}, {5, 5}});
    w.SendHPGL_PM(2);
    EXPECT_FALSE(w.SendHPGL_PM(3));
    w.SendHPGL_MovePE(Points{{2, 3}});
    EXPECT_EQ(Sent(), "~%1BPE<=\xC1\xC1;PM;PE\xC1\xBF;PM1PE<\xC1\xC1;PD;BZ3,3,4,4,5,5PM2PE<\xBF\xC1;");
}

TEST_F(Hpgl, RelativePlottingTracksThePen) {
    w.SendHPGL_MovePE(Points{{1, 1}});
    w.SendHPGL_RelativePE({});
    w.SendHPGL_RelativePE(Points{{1, 0}});
    w.SendHPGL_PD_PE(Points{{0, 1}});
    w.SendHPGL_BR(Points{{9, 9}, {8, 8}, {1, 1}});
    w.SendHPGL_MovePE({});
    w.SendHPGL_MovePE(Points{{3, 3}});
    EXPECT_EQ(Sent(), "~%1BPE<=\xC1\xC1;PR;PE<\xC1\xBF\xBF\xC1;BR9,9,8,8,1,1PA;PE\xBF\xBF;");
}

TEST_F(Hpgl, SettingsSendOnlyWhatChanged) {
#define STEP(call, bytes)      \
    {                          \
        [&] { w.call; }, bytes \
    }
    const std::pair<std::function<void()>, std::string> steps[] = {
        STEP(SendHPGL_LT(9, 1, 1), ""),
        STEP(SendHPGL_LT(2, 4, 0), "LT2;"),
        STEP(SendHPGL_LT(2, 5, 0), "LT2,5;"),
        STEP(SendHPGL_LT(2, 5, 1), "LT2,5,1;"),
        STEP(SendHPGL_LT(9, 0, 0), "LT;"),
        STEP(SendHPGL_LT(2, 5, 1), "LT2;"),
        STEP(SendHPGL_LA(1, 1, 5), ""),
        STEP(SendHPGL_LA(1, 3, 5), "LA2,3;"),
        STEP(SendHPGL_LA(2, 3, 9), "LA1,2,3,9;"),
        STEP(SendHPGL_FT(1, 0, 0), "FT1,0;"),
        STEP(SendHPGL_FT(1, 0, 7), ""),
        STEP(SendHPGL_FT(3, 0, 7), "FT3,0,7;"),
        STEP(SendHPGL_FT(3, 0, 8), "FT3,0,8;"),
        STEP(SendHPGL_FT(22, 101, 0), "FT22,65535;"),
        STEP(SendHPGL_SV(0, 5), ""),
        STEP(SendHPGL_SV(1, 5), "SV1,5;"),
        STEP(SendHPGL_SV(0, 5), "SV0;"),
        STEP(SendHPGL_IW(1, 2, 3, 4), "IW1,2,3,4;"),
        STEP(SendHPGL_IWDefault(), "IW;"),
        STEP(SendHPGL_IW(1, 2, 3, 4), "IW1,2,3,4;"),
        STEP(SendHPGL_IW(1, 2, 3, 5), "IW1,2,3,5;"),
        STEP(SendHPGL_IWDefault(), "IW;"),
        STEP(SendHPGL_WU(0), ""),
        STEP(SendHPGL_WU(1), "WU1;"),
        STEP(SendHPGL_SP(1), "SP1;"),
        STEP(SendHPGL_AC(0, -1), "AC0,-1;"),
        STEP(SendHPGL_TR(0), "TR0;"),
        STEP(SendHPGL_IP2(1, 2), "IP1,2;"),
        STEP(SendHPGL_IP4(1, 2, 3, 4), "IP1,2,3,4;"),
        STEP(SendHPGL_MC(204), "MC1,204;"),
        STEP(SetLogicalOperation(204), "")};
#undef STEP
    StartInHpgl();
    for (const auto& [set, bytes] : steps) {
        set();
        set();
        EXPECT_EQ(Sent(), bytes);
    }
}

TEST_F(Hpgl, ShapesAreAlwaysSent) {
    w.SendHPGL_IR4(0, 100, 0, 100);
    w.SendHPGL_PW(0.5F, 1);
    w.SendHPGL_UL(2, std::vector<float>{30, 2.5F});
    w.SendHPGL_CI(65535);
    w.SendHPGL_WG(5, -10, 20);
    w.SendHPGL_EW(5, -10, 20);
    w.SendHPGL_RA(1, 2);
    w.SendHPGL_RR(1, 2);
    EXPECT_EQ(Sent(), "~%1BIR0,100,0,100PW0.500000,1UL2,30,2.500000CI65535WG5,-10,20EW5,-10,20RA1,2RR1,2;");
}

}  // namespace
}  // namespace pcl5c::test
