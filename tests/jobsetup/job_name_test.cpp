/*
 * Checks the job name composed by JobSetup::ModifyJobNameCommon: which of document name, custom
 * name and fixed override is used, where it is cut, and what date stamp or number follows it. The
 * fixture fixes the local time that kStamp spells out. Settings changed in a test stay in force to
 * its end, so later expectations build on earlier lines. The last test turns to the static
 * CPDLInit::ConvertJobNameToUTF8.
 */
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

// Month, day and year, then hour, minute, second and milliseconds of the fixture's time, 7
// November 2024, 14:05:09.250. With both spaces it is 17 bytes long.
const std::string kStamp = " 110724 140509250";

template <class Char>
std::basic_string<Char> Times(size_t count, const Char* text) {
    std::basic_string<Char> all;
    while (count-- > 0) all += text;
    return all;
}

class JobName : public HostTest {
protected:
    JobName() { system.localTime = {2024, 11, 4, 7, 14, 5, 9, 250}; }

    // As a new module object composes it.
    std::string NameOf(std::u16string_view document) {
        host.documentName = document;
        // A fresh object for each call, because one that has composed a name keeps it and would
        // not see changed settings.
        return JobSetup().ModifyJobNameCommon(host);
    }

    std::string CustomNameOf(std::string_view name) {
        priv.dwCustomJobName.on = 1;
        SetField(priv.szCustomJobName, name);
        return NameOf(u"Document");
    }

    void SendToCustomBox() {
        model.dwModelCaps4.customBoxNames = 1;
        priv.dwStorage.on = 1;
        priv.dwStorage.mode = 10;
    }
};

TEST_F(JobName, TheModelsLimitLeavesRoomForTheStamp) {
    EXPECT_EQ(NameOf(u""), kStamp);
    EXPECT_EQ(NameOf(u"abcdefghijklmnop"), "abcdefghijklmnop" + kStamp);
    // Sixteen letters fit whole, but seventeen are cut to fifteen.
    EXPECT_EQ(NameOf(u"abcdefghijklmnopq"), "abcdefghijklmno" + kStamp);
    model.wJobNameSize = 4;
    EXPECT_EQ(NameOf(u"abcdef"), "abcd" + kStamp);
}

TEST_F(JobName, ALongDocumentNameIsShortenedFirst) {
    priv.bNoJobNameStamp = 1;
    // From 50 characters on the name loses 15, so 50 leaves 35 and 63 leaves 48; 100 would leave
    // 85 but stops at 49.
    for (const auto& [given, kept] : {std::pair{49U, 49U}, {50, 35}, {63, 48}, {100, 49}})
        EXPECT_EQ(NameOf(std::u16string(given, u'a')), std::string(kept, 'a'));
    system.version = {4, 10, false};
    // On this system each UTF-16 unit is narrowed to its low byte, 0x0161 to 0x61, the letter a,
    // and the cut comes at 255.
    EXPECT_EQ(NameOf(std::u16string(300, u'\x0161')), std::string(255, 'a'));
}

TEST_F(JobName, TheStampFollowsLanguageAndProfile) {
    const struct {
        uint16_t language;
        uint16_t profile;
        const char* stamp;
    } cases[] = {{0x0409, 7, "_110724_140509250"}, {0x0407, 0, "_071124_140509250"},
                 {0x0816, 7, "_071124_140509250"}, {0x0411, 0, " 241107 140509250"},
                 {0x0411, 7, "_241107_140509250"}, {0x0419, 0, " 110724 140509250"}};
    for (const auto& c : cases) {
        settings.uiLanguage = c.language;
        priv.wProfileCode = c.profile;
        EXPECT_EQ(NameOf(u""), c.stamp);
    }
    jobOption.bLanguageOverride = 1;
    jobOption.dwLanguage = 0x040C;
    jobOption.wJobStampText.on = 1;
    SetField(jobOption.szJobStampText, "-a text of more than 17 bytes");
    EXPECT_EQ(NameOf(u"a"), "a_071124_140509250");
    priv.wProfileCode = 7;
    EXPECT_EQ(NameOf(u"abcdefghijklmnopq"), "abcdefghijklmno-a text of more than 17 bytes");
}

TEST_F(JobName, NoCutSplitsACharacterOrADoubledBackslash) {
    EXPECT_EQ(NameOf(u"abcdefghijklmn\u65E5\u672C"), "abcdefghijklmn\xE6\x97\xA5" + kStamp);
    EXPECT_EQ(NameOf(u"abcdefghijklmn\\op"), "abcdefghijklmn\\\\" + kStamp);
    // A custom name has one place less: the doubled backslash would take places 15 and 16, so the
    // whole pair goes.
    EXPECT_EQ(CustomNameOf("abcdefghijklmn\\op"), "abcdefghijklmn" + kStamp);
    EXPECT_EQ(CustomNameOf("abcdefghijklmn\xF0\x9F\x98\x80"), "abcdefghijklmn" + kStamp);
    priv.bNoJobNameStamp = 1;
    // Doubling turns the two backslashes into four bytes; with 75 for the 25 characters that makes
    // 79, and the last two-byte character would pass 80.
    EXPECT_EQ(CustomNameOf("\\\\" + Times(25, "\xE6\x97\xA5") + "\xC3\xA9"),
              R"(\\\\)" + Times(25, "\xE6\x97\xA5"));
    priv.dwCustomJobName.on = 0;
    // The 25 characters are 50 UTF-16 units, which are shortened to 35. That holds 17 whole
    // surrogate pairs, and the odd half is dropped.
    EXPECT_EQ(NameOf(Times(25, u"\U0001F600")), Times(17, "\xF0\x9F\x98\x80"));
}

TEST_F(JobName, ACustomNameKeepsFifteenCharactersWhateverTheLimit) {
    model.wJobNameSize = 40;
    SetField(priv.szCustomJobNameAlt, "Spare");
    EXPECT_EQ(CustomNameOf(Times(20, "\xC3\xA9")), Times(15, "\xC3\xA9") + kStamp);
    EXPECT_EQ(CustomNameOf(""), "Spare" + kStamp);
}

TEST_F(JobName, ARejectedNameLeavesTheStampAndAFixedNameReplacesAnyOther) {
    for (const uint32_t codePage : {1252, 932}) {
        system.ansiCodePage = codePage;
        // Clears the override that the previous round left behind, which would otherwise replace
        // the document name here.
        SetField(priv.szJobNameOverride, "");
        EXPECT_EQ(NameOf(u"a\"b"), kStamp);
        SetField(priv.szJobNameOverride, "C:\\fixed");
        EXPECT_EQ(NameOf(u"a\"b"), "C:\\fixed" + kStamp);
        SetField(priv.szJobNameOverride, "a\"b");
        // A rejected override takes the stamp with it, unlike a rejected document name.
        EXPECT_EQ(NameOf(u"Clean"), "");
    }
}

TEST_F(JobName, TheApplicationPrefixGoesWithWhateverStandsBeforeIt) {
    priv.bNoJobNameStamp = 1;
    EXPECT_EQ(NameOf(u"Microsoft Word - Plan"), "Microsoft Word - Plan");
    priv.wDisableAppName.on = 1;
    for (const uint32_t codePage : {1252, 932}) {
        system.ansiCodePage = codePage;
        EXPECT_EQ(NameOf(u"Copy of Microsoft Word - Plan"), "Plan");
        EXPECT_EQ(NameOf(u"Microsoft PowerPoint - Talk"), "Talk");
        EXPECT_EQ(NameOf(u"Microsoft Paint - Sun"), "Microsoft Paint - Sun");
    }
}

TEST_F(JobName, TheNumberedFormCountsFrom1To999) {
    model.dwModelCaps3.modelClass = 7;
    priv.bNoJobNameStamp = 1;
    EXPECT_EQ(NameOf(u""), "Unknown");
    EXPECT_EQ(NameOf(u"a"), "a-140509-241107-001");

    host.jobTime.emplace().stSubmitted = {2023, 12, 0, 31, 23, 30, 0, 0};
    system.minutesEastOfUtc = 60;
    settings.namedValuesAlt["ZuJobNumber"] = devhost::BytesOf(uint32_t{998});
    // The submission time is UTC: 23:30 on 31 December plus 60 minutes is 00:30 on 1 January 2024.
    // The stored 998 is raised before use.
    EXPECT_EQ(NameOf(u"a"), "a-003000-240101-999");
    EXPECT_EQ(NameOf(u"a"), "a-003000-240101-001");
    EXPECT_EQ(settings.namedValuesAlt["ZuJobNumber"], devhost::BytesOf(uint32_t{1}));
    // The numbered ending takes 18 bytes, so 62 letters fill the limit of 80.
    EXPECT_EQ(CustomNameOf(std::string(63, 'a')), std::string(62, 'a') + "-003000-240101-002");

    settings.namedValuesReadOnly = true;
    host.jobTime->stSubmitted.hour = 25;
    // The impossible hour gives 999999 and leaves the date unshifted; a counter that cannot be
    // stored gives 000.
    EXPECT_EQ(CustomNameOf("a"), "a-999999-231231-000");
}

TEST_F(JobName, ACustomBoxGetsAFileName) {
    SendToCustomBox();
    priv.bNoJobNameStamp = 1;
    // Eight characters become nine underscores, because the backslash is doubled before the
    // replacement.
    EXPECT_EQ(NameOf(u"a*/:<>?|\\b"), "a_________b");
    EXPECT_EQ(NameOf(u""), "Unknown");
    // The last UTF-8 byte of this character would be a lead byte in the job's code page.
    system.ansiCodePage = 932;
    // Scanned by code page, the slash would pass for the second byte of a pair and stay in the
    // file name.
    EXPECT_EQ(NameOf(u"\u3042/b"), "\xE3\x81\x82_b");
    priv.dwStorage.mode = 9;
    EXPECT_EQ(NameOf(u"a/b"), "a/b");
}

TEST_F(JobName, WithACodePageTheLimitCountsItsBytesButUtf8IsSent) {
    system.ansiCodePage = 932;
    EXPECT_EQ(NameOf(Times(7, u"\u3042") + u"a"), Times(7, "\xE3\x81\x82") + "a" + kStamp);
    // Each character counts two bytes in this code page, so eight make 16, although each is sent
    // as three.
    EXPECT_EQ(NameOf(Times(10, u"\u3042")), Times(8, "\xE3\x81\x82") + kStamp);
    EXPECT_EQ(NameOf(u"a\\bcdefghijklmno"), "a\\bcdefghijklmn" + kStamp);
    priv.wDisableAppName.on = 1;
    EXPECT_EQ(NameOf(u"Microsoft Word - \u3042"), "\xE3\x81\x82" + kStamp);

    priv.bNoJobNameStamp = 1;
    EXPECT_EQ(NameOf(Times(300, u"\u3042")), Times(80, "\xE3\x81\x82"));
    model.dwModelCaps3.modelClass = 7;
    // In the code page this is 1 + 60 + 18 = 79 bytes; one more character would make 81.
    EXPECT_EQ(NameOf(u"a" + Times(40, u"\u3042")), "a" + Times(30, "\xE3\x81\x82") + "-140509-241107-001");
}

TEST_F(JobName, AnObjectComposesItsNameOnce) {
    JobSetup setup;
    EXPECT_EQ(setup.ModifyJobNameCommon(host), "Sample" + kStamp);
    system.localTime->hour = 15;
    host.documentName = u"Other";
    EXPECT_EQ(setup.ModifyJobNameCommon(host), "Sample" + kStamp);
}

TEST_F(JobName, ConversionToUtf8StampsPlainlyAndFallsBackToAscii) {
    priv.wProfileCode = 7;
    EXPECT_EQ(CPDLInit::ConvertJobNameToUTF8("caf\xE9", host, false), "caf\xC3\xA9" + kStamp);
    // The accented letter needs two bytes and would bring the name to five, which this limit no
    // longer admits.
    EXPECT_EQ(CPDLInit::ConvertJobNameToUTF8("caf\xE9", host, true, 5), "caf");
    system.ansiCodePage = 932;
    EXPECT_EQ(CPDLInit::ConvertJobNameToUTF8(Times(10, "\x82\xA0"), host, false),
              Times(8, "\xE3\x81\x82") + kStamp);
    settings.platformKind = kAnsiPlatform;
    system.version = {4, 0, false};
    EXPECT_EQ(CPDLInit::ConvertJobNameToUTF8("x\x82\xA0", host, true), "x");
    EXPECT_EQ(CPDLInit::ConvertJobNameToUTF8("\x82\xA0", host, true), "No JobName");
}

}  // namespace
}  // namespace pcl5c::test
