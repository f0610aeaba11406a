#include "pclwriter/writer_test.h"
#include "support/printed_job.h"

namespace pcl5c::test {
namespace {

using Patterns = WriterTest;

TEST_F(Patterns, ADownloadHasItsHeaderAndSelectsThePattern) {
    Define(101, 0x6162);
    EXPECT_EQ(Sent(), "~*c1g10W\0\0\1\0\0\2\0\bab~*c1G~*v4T"s);
    w.SelectPattern(kUserDefinedPatternType);
    w.SetPatternId(102);
    w.DefineUserPattern(20, 1, 0x123, 1, 600, 300, Bytes{'z'});
    EXPECT_EQ(Sent(), "~*c2g13W\x14\0\1\0\0\1\1\x23\2\x58\1\x2Cz~*c2G~*v4T"s);
}

TEST_F(Patterns, EqualBitsTakeTheNewIdWithoutADownload) {
    Define(101, 7);
    Define(102, 8);
    Sent();
    Define(103, 7);
    EXPECT_EQ(Sent(), "");
    EXPECT_EQ(w.GetDevicePatternId(103), 1);
    EXPECT_EQ(w.GetDevicePatternId(101), kUnknownPatternId);
    EXPECT_EQ(w.GetDevicePatternId(100), 100);
}

TEST_F(Patterns, AnIdThatComesRoundMeansItsLatestPattern) {
    Define(101, 7);
    Define(101, 8);
    Define(102, 9);
    EXPECT_EQ(w.GetDevicePatternId(101), 2);
}

TEST_F(Patterns, AFullCacheOverwritesTheLeastRecentlyDefined) {
    for (uint16_t i = 0; i < 300; ++i) Define(101 + i, i);
    Define(500, 0);  // device id 1 is fresh again
    w.SendHPGL_FT(kPclPatternFill, 102, 0);
    w.SendHPGL_SV(kPclPatternFill, 102);
    Sent();
    Define(501, 0x6162);
    w.SendHPGL_FT(kPclPatternFill, 501, 0);
    w.SendHPGL_SV(kPclPatternFill, 501);
    EXPECT_EQ(Sent(), "~%1A~*c2g10W\0\0\1\0\0\2\0\bab~*c2G~*v4T~%1BFT22,2SV22,2;"s);
    EXPECT_FALSE(w.FindPattern(102));
    EXPECT_TRUE(w.FindPattern(103));
}

TEST_F(Patterns, ASelectionIsRepeatedAfterAnEjectOrAFillWithAnotherId) {
    w.SetPatternId(20);
    w.SelectPattern(2);
    w.SelectPattern(2);
    w.EjectPage(false, false, 1, "");
    w.SelectPattern(2);
    w.SetPatternId(45);
    w.FillRect(2);
    w.SelectPattern(2);
    EXPECT_EQ(Sent(), "~*c20G~*v2T\f~*c20G~*v2T~*c45g2p45G~*v2T");
}

TEST_F(Patterns, AResetHasThemDownloadedAgainButInitialisingHpglDoesNot) {
    for (int document = 0; document < 2; ++document) {
        w.SendReset();
        Define(101, 7);
        w.SendHPGL_IN();
        Define(102, 7);
        w.FillRect(kUserDefinedPatternType);
        w.EjectPage(false, false, 1, "");
    }
    const PrintedJob job = ReadJob(host.output);
    EXPECT_EQ(job.error, "");
    EXPECT_EQ(job.patterns.size(), 2U);
}

TEST_F(Patterns, TheyCountAgainstTheFontBudgetUntilCleared) {
    Download(BitmapFont(1), u"a");  // 2 bytes
    w.BeginPatternWithData({101, 8, 1, 1, 0}, Bytes(5));
    w.AddPatternData(0, 0, Bytes(1));  // 14 + 5 + 12 + 1 bytes
    EXPECT_EQ(w.CommitPattern(), CBasePrinter::Commit::kDownloaded);
    w.ReserveFontMemory(1980000 - 34);
    EXPECT_TRUE(w.ClearPatterns());
    w.ReserveFontMemory(1980000 - 2);
    EXPECT_TRUE(w.IsFontDownloaded(BitmapFont(1)));
    Define(101, 7);  // 28 bytes
    w.ReserveFontMemory(1980000 - 29);
    EXPECT_FALSE(w.IsFontDownloaded(BitmapFont(1)));
}

}  // namespace
}  // namespace pcl5c::test
