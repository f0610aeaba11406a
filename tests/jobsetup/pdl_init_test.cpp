/*
 * Checks how the job setup decides on features and converts text, and how text from outside is
 * stripped before it goes into a job. The fixture supplies host, settings, model and system
 * records that the tests change in place before calling the setup. The last two tests use free
 * functions and need no host.
 */
#include "jobsetup/outside_text.h"
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

using namespace std::string_literals;
using JobSetupBase = SenderTest;

// The rows pin the precedence: an override decides alone, even true against a stored 0 and a model
// that lacks the feature. Without one, a stored 0 or a lacking model gives false, and a missing
// value counts as true.
TEST_F(JobSetupBase, ScrivelFollowsTheOverrideThenTheRegistryAndTheModel) {
    const struct {
        std::optional<bool> hostOverride;
        std::optional<uint32_t> stored;
        bool modelLacksIt;
        bool expected;
    } cases[] = {{{}, {}, false, true}, {{}, 0, false, false},    {{}, 5, false, true},
                 {{}, 1, true, false},  {false, 1, false, false}, {true, 0, true, true}};
    for (const auto& c : cases) {
        settings.scrivelOverride = c.hostOverride;
        // A value left by the previous row would otherwise answer for a row that stores none.
        host.machineRegistry.clear();
        if (c.stored)
            host.machineRegistry[{"SOFTWARE\\Talvora Brenn\\Shared Files", "IsScrivel"}] =
                devhost::BytesOf(*c.stored);
        model.dwModelCaps6.noScrivel = c.modelLacksIt;
        // The pointer difference is the row's index, which identifies a failing case.
        EXPECT_EQ(CPDLInit::IsScrivel(host), c.expected) << &c - cases;
    }
}

// The numbers sit on both sides of the limits. Series 4 gains the three flags between 9 and 10,
// and number 60 loses the envelopes again; series 3 has envelopes at 51 but not at 53.
TEST_F(JobSetupBase, ModelFlagsFollowSeriesAndNumber) {
    const struct {
        unsigned series;
        uint16_t number;
        bool envelopes, finisher, large;
    } cases[] = {{2, 70, false, false, false}, {4, 9, false, false, false},  {4, 10, true, true, true},
                 {4, 60, false, true, true},   {3, 50, false, false, false}, {3, 51, true, false, false},
                 {3, 53, false, false, false}, {3, 61, false, false, false}, {5, 61, true, false, false},
                 {3, 62, true, true, true},    {3, 70, true, true, false}};
    model.dwModelCaps2.numberInModelId = 1;
    for (const auto& c : cases) {
        model.dwModelCaps1.series = c.series;
        model.wModelId = c.number;
        // A new object for each row keeps flags set for an earlier model from showing up in this
        // one.
        JobSetup fresh;
        fresh.SetModelFlags(host);
        EXPECT_EQ(std::tuple(fresh.m_bJapaneseEnvelopes, fresh.m_bNewFinisherModel, fresh.IsLargeModel(host)),
                  std::tuple(c.envelopes, c.finisher, c.large))
            << c.series << "/" << c.number;
    }
}

// Without a real conversion the bytes are widened or cut one by one: 0x80 becomes U+0080, and
// U+20AC keeps its low byte 0xAC. Passing true forces the code page, where the euro sign is 0x80.
TEST_F(JobSetupBase, TextIsConvertedOnlyInCodePagesThatNeedIt) {
    EXPECT_EQ(setup.CopyString("\x80\xE9"), u"\u0080\u00E9");
    EXPECT_EQ(setup.CopyString(u"\u20AC"), "\xAC");
    EXPECT_EQ(setup.CopyString(u"\u20AC", true), "\x80");

    system.ansiCodePage = 932;
    // The code page is held in the object, so a new one is made after the change rather than
    // reusing setup.
    EXPECT_EQ(JobSetup().CopyString("\x93\xFA"), u"日");
    EXPECT_EQ(JobSetup().CopyString(u"日"), "\x93\xFA");
}

TEST_F(JobSetupBase, AFailedConversionIsReportedOrFallsBack) {
    SwitchDebugOn();
    setup.m_uCodePage = 12345;
    EXPECT_EQ(setup.CopyString(u"a"), "");
    EXPECT_EQ(system.debuggerText,
              "Zu User  : BaseDlg::CopyString(): Error - Could not convert the string!\n");
    // The static functions fall back to single bytes: U+0141 keeps 0x41, which is A.
    EXPECT_EQ(CPDLInit::WideToMultiByte(u"\u0141", 12345), "A");
    EXPECT_EQ(CPDLInit::MultiByteToWide("\xE9", 12345), u"\u00E9");
}

TEST_F(JobSetupBase, DigitValuesAndDigitCharacters) {
    // The literal is split so that 5 is not read as part of the hex escape, and the s suffix keeps
    // the leading null. Values and digit characters both come out as digits, and x ends the text,
    // so the 1 is lost.
    EXPECT_EQ(CPDLInit::DigitValuesToChars("\0\x09"
                                           "5x1"s),
              "095");
    // Here the length is kept: a byte that is neither a digit nor a digit value becomes 0.
    EXPECT_EQ(CPDLInit::DigitCharsToValues("09\x05x\xB1"), "\0\x09\x05\0\0"s);
}

// SafeName rejects the whole text, while the other three drop single bytes. SafeCode keeps quotes
// and semicolons, the quoted form loses the quote, and a value loses semicolons and both kinds of
// quote.
TEST(OutsideText, CannotEndALineOrACommand) {
    EXPECT_EQ(SafeName("a;'\\\x7F\xE9"), "a;'\\\x7F\xE9");
    EXPECT_EQ(SafeName("a\"b") + SafeName("a\nb") + SafeName("a\x1B"), "");
    EXPECT_EQ(SafeCode("a\r\n\"b;\x1F\xE9"), "a\"b;\xE9");
    EXPECT_EQ(SafeQuotedScrivelCode("a\r\"b;"), "ab;");
    EXPECT_EQ(SafeScrivelValue("a\n;'\"b c"), "ab c");
}

TEST(OutsideText, ACutSplitsNoCharacter) {
    // The limit of 3 falls inside the three-byte character, which is therefore dropped whole.
    EXPECT_EQ(CutAtCharacter("a\xE6\x97\xA5z", 3, 65001), "a");
    EXPECT_EQ(CutAtCharacter("a\xE6\x97\xA5z", 4, 65001), "a\xE6\x97\xA5");
    // In code page 932 the byte 0x93 can be either half of a pair, so the last byte alone does not
    // tell where to cut; pairs have to be counted from the start.
    EXPECT_EQ(CutAtCharacter("\x93\x93\x93\x93", 3, 932), "\x93\x93");
    EXPECT_EQ(CutAtCharacter("\x93\x93\x93\x93", 3, 1252), "\x93\x93\x93");
}

}  // namespace
}  // namespace pcl5c::test
