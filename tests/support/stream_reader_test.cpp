#include "support/stream_reader.h"

#include <gtest/gtest.h>

#include <sstream>

namespace pcl5c::test {
namespace {

using namespace std::string_literals;
using Texts = std::vector<std::string>;

TEST(StreamReader, ListsEveryLanguageOfAJob) {
    const TokenStream stream = ReadStream(
        "!R!SEM6;EXIT;\33%-12345X@PJL ENTER LANGUAGE=PCL\r\n\33E\33*p10x-2.5Y\33(19UHi\33*b2W\33\f\33*rc4S"
        "\33%1BIN;SP1PE<=\x47\xC2\x4F\xC5\xC2\xBF;\33%1A\f");
    std::ostringstream listing;
    listing << stream;
    EXPECT_EQ(listing.str(),
              "0: !R!SEM6;EXIT;\n13: universal exit\n22: @PJL ENTER LANGUAGE=PCL\n47: ESC E\n49: ESC *p10X\n"
              "55: ESC *p-2.5Y\n60: ESC (19U\n65: text Hi\n67: ESC *b2W 1B 0C\n74: ESC *rC\n78: ESC *r4S\n"
              "80: ESC %1B\n84: IN\n87: SP1\n90: PE <=100,200 -1,0\n101: ESC %1A\n105: form feed\n");
    EXPECT_EQ(stream.EscapeValues("*pY"), std::vector{-2.5});
}

TEST(StreamReader, KeepsOddPjlLinesAndQuotedScrivelWhole) {
    const TokenStream stream = ReadStream(
        "@PJL SET A=ON \r\n@PJL SET B=\"x\"y\"\n@PJL ENTER LANGUAGE=PCL\n"
        "!R! CMNT a=b; EXIT;\nText!R!JOBS1,\"a;EXIT;!R!\";EXIT;");
    ASSERT_EQ(stream.error, "");
    EXPECT_EQ(stream.PjlLines(), (Texts{"@PJL SET A=ON ", "@PJL SET B=\"x\"y\"", "@PJL ENTER LANGUAGE=PCL"}));
    EXPECT_EQ(stream.ScrivelCommands(), (Texts{"CMNT a=b", "JOBS1,\"a;EXIT;!R!\""}));
    EXPECT_EQ(stream.Text(), "Text");
}

TEST(StreamReader, ALabelTerminatorHoldsUntilInitialisation) {
    const TokenStream stream = ReadStream(
        "\33%1BLBa;\3;DT0LB\3"
        "0PA1,2;LBb0IN;LB0\3");
    ASSERT_EQ(stream.error, "");
    Texts labels;
    for (const Token& label : stream.HpglCommands("LB")) labels.push_back(label.text);
    EXPECT_EQ(labels, (Texts{"a;", "\3", "b", "0"}));
}

TEST(StreamReader, ReportsBrokenSyntax) {
    const std::string filler(32767, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"\33*p10", "offset 5: the stream ends"},
        {"\33*p10x\33E", "offset 6: unfinished escape"},
        {"\33*p10!R!EXIT;", "SCRIVEL block inside"},
        {"\33*p10Hello", "text inside an escape"},
        {"\33*tnanH", "malformed number"},
        {"\33*t-infH", "malformed number"},
        {"\33*t1.2.3H", "malformed number"},
        {"\33*b3Wab", "wrong data length"},
        {"\33*b1Wab\33*rC", "wrong data length"},
        {"\33*b3Wab\33*rC", "wrong data length"},
        {"\33*b-1W", "wrong data length"},
        {"\33*b32768W\4" + filler, "raster block over"},
        {"\33(s32768W\4" + filler, "character block over"},
        {"\33%1BPWinf;", "malformed number"},
        {"\33%1BPA1,nan;", "malformed number"},
        {"\33%1BPA1,2\33%1A", "unfinished HP-GL/2"},
        {"\33%1BPE\xC1;", "malformed number in PE"},
        {"\33%1BLBabc\33%1A", "unfinished command"},
        {"\33%1BPU;!R!EXIT;", "SCRIVEL block in HP-GL/2"},
        {"\33%1BHELLO;", "text or an unknown"},
        {"\33%1B\f", "text or an unknown"},
        {"\33%1B\33*p1X", "PCL escape in HP-GL/2"},
        {"!R!RES;", "the stream ends"},
        {"!R!RES;\33E", "no mnemonic"},
        {"!R!CMNT \"a;EXIT;", "the stream ends"},
        {"!R!CMNT !R!EXIT;", "inside another"},
        {"@PJL SET A=1\33%-12345X", "unfinished command"},
        {"@PJL SET A=\"1\n2\"\r\n", "offset 14: text where a PJL line"},
    };
    for (const auto& [bytes, fault] : cases) {
        const std::string error = ReadStream(bytes).error;
        EXPECT_NE(error.find(fault), error.npos) << Printable(bytes.substr(0, 40)) << " gave: " << error;
    }
    EXPECT_EQ(ReadStream("\33*b32767W" + filler + "\33(s32768W\17" + filler).error, "");
}

TEST(StreamReader, PrintableTellsAllBytesApart) {
    EXPECT_EQ(Printable("\33E<ESC>\0\xFF\\\r\n"s), "<ESC>E\\x3CESC>\\x00\\xFF\\\\\\r\\n");
}

}  // namespace
}  // namespace pcl5c::test
