/*
 * Checks which box number and password SendPJL_SETUSERBOX sends, and from which source. The
 * fixture starts with a job that is stored in box 42 with a password from the settings; each test
 * then changes the calling program, the document name, the stored values or the mode, and compares
 * the three lines built by Lines.
 */
#include "pjl/access_fixture.h"

namespace pcl5c::test {
namespace {

using devhost::BytesOf;

std::string Lines(const std::string& number, const std::string& password) {
    return "@PJL SET HOLD=QUSERBOX\r\n@PJL SET QUSERBOXID=\"" + number +
           "\"\r\n@PJL SET QUSERBOXPASSWORD=\"<" + password + ">\"\r\n";
}

class UserBoxTest : public AccessTest {
protected:
    UserBoxTest() {
        jobOption.dwJobOpt0.holdsJobs = priv.dwStorage.on = 1;
        priv.dwStorage.mode = 10;
        priv.wUserBoxMode = 1;
        priv.wUserBoxNumber = 42;
        SetField(priv.szUserBoxPassword, "given");
        MarkTransformedCodes();
    }

    std::string Box() { return Sent(&CPDLInit::SendPJL_SETUSERBOX); }
};

TEST_F(UserBoxTest, TheBoxOfTheSettingsGoesOutWithAtLeastFourDigits) {
    EXPECT_EQ(Box(), Lines("0042", "given"));
    priv.wUserBoxNumber = 65535;
    // Filling the whole array leaves no terminating zero, and the line feed must not reach the
    // output, where it would break the PJL line.
    std::ranges::fill(priv.szUserBoxPassword, 'p');
    priv.szUserBoxPassword[3] = '\n';
    EXPECT_EQ(Box(), Lines("65535", std::string(19, 'p')));
    EXPECT_TRUE(HasPrinterName());

    priv.dwStorage.mode = 9;
    EXPECT_EQ(Box(), "");
    // The mode is put back first, so that holdsJobs alone accounts for the second empty result.
    priv.dwStorage.mode = 10;
    jobOption.dwJobOpt0.holdsJobs = 0;
    EXPECT_EQ(Box(), "");
}

TEST_F(UserBoxTest, FromExplorerOrWithoutANumberTheUsersBoxCounts) {
    system.processPath = u"C:\\Windows\\Explorer.EXE";
    EXPECT_EQ(Box(), Lines("0000", ""));
    EXPECT_FALSE(HasPrinterName());

    // Only the low 16 bits count: 0x70000 + 1234 is sent as 1234.
    Store("CustomBoxNum", BytesOf<uint32_t>(0x70000 + 1234));
    Store("CustomBoxPass", std::string(500, 'p'));
    EXPECT_EQ(Box(), Lines("1234", std::string(19, 'p')));

    system.processPath = u"C:\\Apps\\editor.exe";
    priv.wUserBoxNumber = 0;
    Store("CustomBoxNum", "\x07");
    EXPECT_EQ(Box(), Lines("0007", std::string(19, 'p')));
}

TEST_F(UserBoxTest, ASpreadsheetTakesItsBoxFromTheNamedValues) {
    host.documentName = u"Budget.XLSX - Sheet 1";
    EXPECT_EQ(Box(), Lines("0042", "given"));

    // Number and password are looked up separately, and one that is not found falls back to the
    // settings. The first lookup reads the plain names in namedValuesAlt and finds only the number
    // 1; the second reads the Excel names there and finds only "alt". With allowsUserValues off,
    // namedValues is read instead.
    settings.namedValuesAlt = {{"CustomBoxNumber", BytesOf<uint16_t>(1)}, {"ExcelCustomBoxPassword", "alt"}};
    settings.namedValues = {{"ExcelCustomBoxNumber", BytesOf<uint16_t>(2)}, {"CustomBoxPassword", "main"}};
    settings.usesNamedValueStore = true;
    EXPECT_EQ(Box(), Lines("0001", "given"));
    settings.usesSpreadsheetBoxValues = true;
    EXPECT_EQ(Box(), Lines("0042", "alt"));

    host.documentName = u"list.csv";
    settings.allowsUserValues = false;
    EXPECT_EQ(Box(), Lines("0002", "given"));
    settings.usesSpreadsheetBoxValues = false;
    EXPECT_EQ(Box(), Lines("0042", "main"));
}

TEST_F(UserBoxTest, TheHostDeletesTheAnswersGivenAtPrintTime) {
    priv.wUserBoxMode = 0;
    EXPECT_EQ(Box(), Lines("0000", ""));

    Store("QnBoxNumber", BytesOf<uint16_t>(300));
    Store("QnBoxPassword", "asked");
    // The values "x" are never sent; they only show whether the entries are deleted, which happens
    // for variant code 0 but not for 3.
    settings.namedValues = {{"QnBoxNumber", "x"}, {"QnBoxPassword", "x"}};
    jobOption.bVariantCode = 3;
    EXPECT_EQ(Box(), Lines("0300", "asked"));
    EXPECT_EQ(settings.namedValues.size(), 2U);
    jobOption.bVariantCode = 0;
    EXPECT_EQ(Box(), Lines("0300", "asked"));
    EXPECT_TRUE(settings.namedValues.empty());
}

TEST_F(UserBoxTest, TheDebuggerSeesSizesAndTheNumberButNoPassword) {
    SwitchDebugOn();
    priv.wUserBoxMode = 0;
    Store("QnBoxNumber", BytesOf<uint16_t>(300));
    Store("QnBoxPassword", "asked");
    Box();
    // The sizes are bytes: 2 for the uint16_t and 5 for "asked".
    EXPECT_EQ(system.debuggerText,
              "Zu User  : Document name: Sample"
              "Zu User  : PDLInit::SendPJL_SETUSERBOXPROMPT - dwBoxNumberData = 2\n"
              "Zu User  : PDLInit::SendPJL_SETUSERBOXPROMPT - dwBoxPasswordData = 5\n"
              "Zu User  : PDLInit::SendPJL_SETUSERBOX - wBoxNumber = 300\n");
}

}  // namespace
}  // namespace pcl5c::test
