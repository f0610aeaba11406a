#include "pjl/access_fixture.h"

namespace pcl5c::test {
namespace {

std::string Lines(const std::string& id, const std::string& password) {
    return "@PJL SET QLOGINID=\"" + id + "\"\r\n@PJL SET QLOGINPWD=\"" + password + "\"\r\n";
}

class LoginTest : public AccessTest {
protected:
    LoginTest() {
        jobOption.bUserLogin = 1;
        SetField(jobOption.szLoginIdA, "idA");
        SetField(jobOption.szLoginIdB, "idB");
        SetField(jobOption.szLoginIdC, "idC");
        SetField(jobOption.szLoginPasswordA, "pwA");
        SetField(jobOption.szLoginPasswordB, "pwB");
    }

    void StoreNamedValues() {
        settings.namedValues["QnUserLoginIDClient"] = "named";
        settings.namedValues["QnUserLoginPassClient"] = Enciphered("hidden", 2051);
    }

    std::string Login() { return Sent(&CPDLInit::SendPJL_SETQLOGIN); }
};

TEST_F(LoginTest, TheModelChoosesTheFieldsOfTheJobRecord) {
    MarkTransformedCodes();
    EXPECT_EQ(Login(), Lines("idA", "<pwA>"));
    model.wLoginFieldSet = 1;
    EXPECT_EQ(Login(), Lines("idB", "<pwB>"));
    model.wLoginIdFieldC = 1;
    EXPECT_EQ(Login(), Lines("idC", "<pwB>"));
    model.wLoginFieldSet = 2;
    EXPECT_EQ(Login(), Lines("idC", ""));
    model.wLoginIdFieldC = 0;
    Store("QnUserLoginIDClient", "user");
    EXPECT_EQ(Login(), Lines("", ""));
}

TEST_F(LoginTest, IsSilentWhenOffAndUnderPrintManagement) {
    jobOption.bPmLogin = 1;
    EXPECT_EQ(Login(), "");
    jobOption.bPmLogin = jobOption.bUserLogin = 0;
    EXPECT_EQ(Login(), "");
}

TEST_F(LoginTest, TheUsersValuesGoFirstAndStayOutOfTheDebugger) {
    SwitchDebugOn();
    StoreNamedValues();
    Store("QnUserLoginIDClient", "user");
    Store("QnUserLoginPassClient", Enciphered("secret", 2051));
    EXPECT_EQ(Login(), Lines("user", "secret"));

    Store("QnUserLoginPassClient", "typed");
    jobOption.bLoginPlainB = 1;
    EXPECT_EQ(Login(), Lines("user", "typed"));
    EXPECT_THAT(system.debuggerText, testing::Not(testing::ContainsRegex("secret|typed")));
}

TEST_F(LoginTest, WithoutUserValuesTheNamedValuesCount) {
    StoreNamedValues();
    Store("QnUserLoginIDClient", "user");
    settings.allowsUserValues = false;
    EXPECT_EQ(Login(), Lines("named", "hidden"));

    jobOption.bLoginPlainA = 1;
    settings.namedValues["QnUserLoginPassClient"] = "typed";
    EXPECT_EQ(Login(), Lines("idA", "typed"));
}

TEST_F(LoginTest, ASandboxedBrowserGivesTheNamedValuesToSomeModels) {
    StoreNamedValues();
    model.wLoginIdFieldC = 1;
    EXPECT_EQ(Login(), Lines("idC", "pwA"));
    RunInBrowser();
    EXPECT_EQ(Login(), Lines("named", "pwA"));
    model.wLoginIdFieldC = 0;
    model.wLoginFieldSet = 1;
    EXPECT_EQ(Login(), Lines("idB", "hidden"));
    Store("QnUseUserLoginClient", "1");
    EXPECT_EQ(Login(), Lines("idB", "pwB"));
}

TEST_F(LoginTest, TheIdIsEscapedAndThePasswordIsNot) {
    SetField(jobOption.szLoginIdA, "dom\\\"al\"\r\n");
    SetField(jobOption.szLoginPasswordA, "a\"b\\c\x1B\n");
    EXPECT_EQ(Login(), Lines(R"(dom\\\"al\")", R"(a"b\c)"));
}

TEST_F(LoginTest, OverlongValuesAreCutAndTheirLinesStillEnd) {
    Store("QnUserLoginIDClient", std::string(9000, '\\'));
    Store("QnUserLoginPassClient", Enciphered(std::string(2050, 'p'), 2051));
    EXPECT_EQ(Login(), Lines(std::string(2048, '\\'), std::string(2043, 'p')));

    Store("QnUserLoginIDClient", "user");
    Store("QnUserLoginPassClient", Enciphered(std::string(2051, 'p'), 9000));
    EXPECT_EQ(Login(), Lines("user", ""));
}

}  // namespace
}  // namespace pcl5c::test
