/*
 * Checks how image rows are packed before they are sent, either one transfer for each row or many
 * rows in an adaptive block. Sent feeds rows through a RasterRows sender and returns the raw
 * bytes, which the tests compare with hand-made sequences. A block entry is a method byte, a
 * two-byte count and the data; method 5 stands for repeated rows and its count is the number of
 * rows. The last test prints a whole picture and compares the pixels.
 */
#include "render/row_compression.h"

#include "pclwriter/pcl5c_printer.h"
#include "render/image_test.h"

namespace pcl5c::test {
namespace {

using namespace std::string_literals;
using Coding = RasterRows::Coding;
using ::testing::HasSubstr;

class RowCompressionTest : public ImageTest {
protected:
    std::string Sent(Coding coding, const std::vector<std::string>& rows, int32_t reserve = 0) {
        CPcl5cPrinter printer;
        printer.SetHost(&host);
        // The sender learns the number of rows in advance and closes the last block by itself. The
        // output is taken while the sender still exists, so nothing may be left for its
        // destructor. All rows must be as long as the first.
        RasterRows sender(printer, *host.drawing, coding, std::ssize(rows.front()),
                          static_cast<int32_t>(rows.size()), reserve);
        for (const std::string& row : rows) {
            std::ranges::copy(row, sender.Row().begin());
            sender.Send();
        }
        return host.TakeOutput();
    }

    const std::vector<std::string> mixedRows = {"aaaaaaaa", "aaaaaaaa", "aaaXaaaa",
                                                "aaaXabcd", "12345678", "12345678"};
};

TEST_F(RowCompressionTest, RowByRowTakesShortDeltasAndOtherwiseTiff) {
    // The fourth row goes as 8 bytes of TIFF although its delta would take only 4, as the block
    // test below shows. The 2-byte delta of the third row is short enough to be taken.
    EXPECT_EQ(Sent(Coding::kRowByRow, mixedRows),
              "\033*b2m2W\xF9"
              "a"
              "\033*b3m0W"
              "\033*b2W\3X"
              "\033*b2m8W\xFE"
              "a\4Xabcd"
              "\033*b9W\7"
              "12345678"
              "\033*b3m0W");
}

TEST_F(RowCompressionTest, ABlockTakesTheShortestFormOfEachRow) {
    // The entries take 5 + 3 + 5 + 7 + 11 + 3 = 34 bytes. In the fourth, 0x45 means three new
    // bytes after five that stay the same.
    EXPECT_EQ(Sent(Coding::kAdaptiveBlocks, mixedRows),
              "\033*b5m34W"
              "\2\0\2\xF9"
              "a"
              "\5\0\1"
              "\3\0\2\3X"
              "\3\0\4\x45"
              "bcd"
              "\0\0\10"
              "12345678"
              "\5\0\1"s);
    EXPECT_EQ(Sent(Coding::kAdaptiveBlocks, {"ab", "ab", "cd", "cd"}),
              "\033*b5m16W\0\0\2ab\5\0\1\0\0\2cd\5\0\1"s);
}

TEST_F(RowCompressionTest, ARunOfDuplicatesIsSplitAt65535) {
    // After the first row 70000 duplicates remain: 65535 and then 4465, which is 0x1171.
    EXPECT_EQ(Sent(Coding::kAdaptiveBlocks, std::vector<std::string>(70001, "a")),
              "\033*b5m10W\0\0\1a\5\xFF\xFF\5\x11\x71"s);
}

TEST_F(RowCompressionTest, ABlockIsClosedWhenTheReserveNoLongerFitsAndTheSeedStartsAnew) {
    const std::vector<std::string> rows = {"aaaaaaaa", "aaaaaaaa"};
    EXPECT_EQ(Sent(Coding::kAdaptiveBlocks, rows, 32756),
              "\033*b5m8W\2\0\2\xF9"
              "a\5\0\1"s);
    // One more byte of reserve forces a second block. Its row equals the one before, yet it is
    // packed in full, because a new block cannot refer to rows of the last.
    EXPECT_EQ(Sent(Coding::kAdaptiveBlocks, rows, 32757),
              "\033*b5m5W\2\0\2\xF9"
              "a\033*b5W\2\0\2\xF9"
              "a"s);
}

TEST_F(RowCompressionTest, ACompressorThatAnswersNoLengthGainsNothing) {
    struct Broken : devhost::Drawing {
        // Neither the huge length nor the negative one may be taken for a gain, so the rows go out
        // raw.
        int32_t CompressTiff(const uint8_t*, int32_t, uint8_t*) override { return INT32_MAX; }
        int32_t CompressDeltaRow(const uint8_t*, const uint8_t*, int32_t, uint8_t*) override { return -1; }
    };
    host.drawing = std::make_unique<Broken>();
    EXPECT_EQ(Sent(Coding::kRowByRow, {"aaaa"}), "\033*b0m4Waaaa");
    EXPECT_EQ(Sent(Coding::kAdaptiveBlocks, {"aaaa"}), "\033*b5m7W\0\0\4aaaa"s);
}

TEST_F(RowCompressionTest, ASingleRowGoesRawAtEqualLengthExceptInAMonochromeImage) {
    // TIFF would also need 2 bytes for this row, a count of 0xFF and the 7, so the two calls show
    // who wins a tie.
    const uint8_t row[] = {7, 7};
    module.SendRowTiff(row);
    EXPECT_EQ(host.TakeOutput(), "\033*b0m2W\7\7");
    module.SendImageMonoRow({0, 0}, 16, row);
    EXPECT_THAT(host.TakeOutput(), HasSubstr("\033*b2m2W\xFF\7"));
}

// Noise, runs, repeated rows and changes far apart, over many blocks.
TEST_F(RowCompressionTest, PixelsSurviveEveryMethodAcrossBlocks) {
    devhost::Bitmap picture = Noise(1200, 150, 8);
    // Of every five rows, one copies the row above, one copies it except at multiples of 4y, and
    // one has runs of 2y equal pixels. The rest stay noise.
    for (int32_t y = 1; y < 150; ++y) {
        for (int32_t x = 0; x < 1200; ++x) {
            if (y % 5 == 1 || (y % 5 == 2 && x % (y * 4) != 0))
                picture.SetPixel(x, y, picture.Pixel(x, y - 1));
            if (y % 5 == 3) picture.SetPixel(x, y, x / (y * 2));
        }
    }
    Print(Copy(picture, {0, 0, 1200, 150}, {5, 5}));
    EXPECT_GT(bytes.size(), 2U * kLargestTransfer);
    EXPECT_TRUE(Shows({{5, 5, 1200, 150}}, [&](int x, int y) { return ColorOf(picture, x - 5, y - 5); }));
}

}  // namespace
}  // namespace pcl5c::test
