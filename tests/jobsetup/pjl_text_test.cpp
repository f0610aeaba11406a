/*
 * Checks the static text helpers for PJL: validating, doubling backslashes, escaping, base 94
 * numbers and a test for wide UTF-8 characters. They need no fixture, since each result depends on
 * the arguments alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "jobsetup/pdl_init.h"
#include "platform/code_page.h"

namespace pcl5c {
namespace {

TEST(PjlText, OnlyControlBytesAndDoubleQuotesAreInvalid) {
    for (const char* text : {"", "No JobName", "\x7F\x80\xFF"})
        EXPECT_TRUE(CPDLInit::ValidatePJLString(text));
    for (const char* text : {"a\tb", "a\"", "\x1F"}) EXPECT_FALSE(CPDLInit::ValidatePJLString(text));
}

// The limit counts output bytes. With 4, a and one pair use 3 and a second pair would need 5, so
// it is left out whole.
TEST(PjlText, DoublingSplitsNeitherAPairNorACharacter) {
    const auto doubled = [](std::string_view text, size_t limit) {
        return CPDLInit::DoubleBackslashes(text, limit, platform::kUtf8);
    };
    EXPECT_EQ(doubled(R"(a\"b)", 256), R"(a\\"b)");
    EXPECT_EQ(doubled(std::string(200, '\\'), 256), std::string(256, '\\'));
    EXPECT_EQ(doubled(R"(a\\)", 4), R"(a\\)");
    EXPECT_EQ(doubled("\\\xC3\xA9", 3), R"(\\)");
}

TEST(PjlText, EscapingCoversQuotesAndBackslashes) {
    EXPECT_EQ(CPDLInit::EscapePJLString(R"("a\)"), R"(\"a\\)");
}

// The digits run from space to ~ without the double quote, so 1 is ! and 2 is #. A number too
// large for its width loses its high digits: 94 * 94 in two digits is two spaces.
TEST(PjlText, Base94HasDistinctQuotableDigitsMostSignificantFirst) {
    std::set<std::string> digits;
    for (uint32_t value = 0; value < 94; ++value) digits.insert(CPDLInit::EncodeBase94(value, 1));
    EXPECT_EQ(digits.size(), 94U);
    EXPECT_FALSE(digits.contains("\""));
    EXPECT_EQ(CPDLInit::EncodeBase94(93, 1), "~");
    EXPECT_EQ(CPDLInit::EncodeBase94(94 + 2, 2), "!#");
    EXPECT_EQ(CPDLInit::EncodeBase94(94 * 94, 2), "  ");
}

// A stray continuation byte or 0xFE ends the scan, so a three-byte character after it goes
// unnoticed. In "\xC3\xE3" the second byte is skipped as part of the first one's pair.
TEST(PjlText, TheWidthTestStopsAtAByteThatStartsNoSequence) {
    for (const char* text : {"", "caf\xC3\xA9", "\xA9\xE3\x81\x82", "\xFE\xE3", "\xC3\xE3", "a\xC3"})
        EXPECT_TRUE(CPDLInit::IsUTF8TwoByteOnly(text)) << text;
    for (const char* text : {"\xC3\xA9\xE3\x81\x82", "a\xF0", "\xFD"})
        EXPECT_FALSE(CPDLInit::IsUTF8TwoByteOnly(text)) << text;
}

}  // namespace
}  // namespace pcl5c
