#include "base/format.h"
#include "base/scoped.h"
#include "pjl/access_fixture.h"

namespace pcl5c::test {
namespace {

constexpr char kClientPath[] = "C:\\Drivers\\ZVPC60_x86.dll";

std::string Lines(const std::string& id, const std::string& password) {
    return "@PJL SET QLOGINID=\"" + id + "\"\r\n@PJL SET QLOGINPWD=\"" + password + "\"\r\n";
}

// Notes its calls.
struct Client final : CPrintMgmtClient {
    void* Release(uint32_t flags) override {
        calls += Format("release %d, loaded %d;", flags, platform::System().libraries[kClientPath].loadCount);
        return this;
    }
    uint32_t GetValue(uint32_t id, char16_t* buffer, uint32_t* size) override {
        calls += Format("get %d into %d;", id, *size);
        password.copy(buffer, *size);
        return 0;
    }
    uint32_t SetValue(uint32_t id, const char16_t* text) override {
        calls += Format("set %d to %s;", id, Narrow(text));
        return 0;
    }

    std::u16string password;
    std::string calls;
} g_client;

CPrintMgmtClient* GetClient(const char16_t* fileName) {
    g_client.calls = Narrow(fileName) + ";";
    return &g_client;
}

class PrintManagementTest : public AccessTest {
protected:
    PrintManagementTest() {
        g_client = {};
        library.Export("GetClass", GetClient);
        jobOption.bPmClient = jobOption.bPmLogin = 1;
        SetField(priv.wszPmUserId, u"id");
        MarkTransformedCodes();
    }

    void UseModelThatAsksTheClient(uint16_t number) {
        model.dwModelCaps1.series = 2;
        model.dwModelCaps2.numberInModelId = 1;
        model.wModelId = number;
    }

    std::string Login() {
        std::string lines = Sent(&CPDLInit::SendPJL_SETVLXA2);
        EXPECT_EQ(library.loadCount, 0);
        return lines;
    }

    platform::LibraryModel& library = system.libraries[kClientPath];
};

TEST_F(PrintManagementTest, SendsTheJobsCredentialsAndReleasesTheClientBeforeItsLibrary) {
    EXPECT_EQ(Login(), Lines("id", ""));
    EXPECT_EQ(g_client.calls, "ZVPC60_x86.dll;release 1, loaded 1;");

    SetField(priv.wszPmUserId, u"J\u00F6\"rg\n");
    std::ranges::copy(Enciphered("a\"b\r\n", 130), priv.abPmPassword);
    EXPECT_EQ(Login(), Lines("J\xC3\xB6\\\"rg", "a\"b"));
}

TEST_F(PrintManagementTest, TheUsersValuesGoFirstUnlessTheJobInsists) {
    Store("QnORJEUserID", std::string(5000, '"'));
    Store("QnORJEPassword", std::string(5000, 'p'));
    std::string escaped;
    for (int i = 0; i < 1039; ++i) escaped += "\\\"";
    EXPECT_EQ(Login(), Lines(escaped, std::string(259, 'p')));
    jobOption.dwPmJobCredentials = 1;
    EXPECT_EQ(Login(), Lines("id", ""));
}

TEST_F(PrintManagementTest, TwoModelsAskTheClientForThePassword) {
    settings.printerName = u"\\\\server\\Hall";
    UseModelThatAsksTheClient(18);
    EXPECT_EQ(Login(), Lines("id", ""));
    EXPECT_EQ(
        g_client.calls,
        "ZVPC60_x86.dll;set 8 to HKEY_CURRENT_USER\\SOFTWARE\\Talvora Brenn\\,,server,Hall\\PolicyManager;"
        "get 19 into 260;release 1, loaded 1;");
    EXPECT_TRUE(system.currentUser.FindKey(u"SOFTWARE\\Talvora Brenn\\,,server,Hall"));
    EXPECT_FALSE(system.currentUser.FindKey(u"SOFTWARE\\Talvora Brenn\\,,server,Hall\\PolicyManager"));

    UseModelThatAsksTheClient(21);
    g_client.password.assign(260, u'p');
    settings.printerName.assign(2000, u'n');
    EXPECT_EQ(Login(), Lines("id", std::string(260, 'p')));

    UseModelThatAsksTheClient(19);
    EXPECT_EQ(Login(), Lines("id", ""));
}

TEST_F(PrintManagementTest, TheSiteServerIsSentAndTracedButThePasswordIsNotTraced) {
    jobOption.bPmSiteServer = 1;
    EXPECT_EQ(Login(), Lines("id", "") + "@PJL SET SITESERVERIP=\"\"\r\n");

    SwitchDebugOn();
    UseModelThatAsksTheClient(18);
    g_client.password = u"secret";
    settings.userTexts["QnWudSiteServerHost"] = u"10.0.0.5\u010A";
    EXPECT_EQ(Login(), Lines("id", "secret") + "@PJL SET SITESERVERIP=\"10.0.0.5\"\r\n");
    EXPECT_THAT(system.debuggerText, testing::HasSubstr("SendPJL_SETVLXA2 - szSiteServerIP = 10.0.0.5"));
    EXPECT_THAT(system.debuggerText, testing::Not(testing::HasSubstr("secret")));
}

TEST_F(PrintManagementTest, WritesNothingWithoutALoginOrAClient) {
    jobOption.bPmLogin = 0;
    EXPECT_EQ(Login(), "");
    EXPECT_EQ(std::exchange(g_client.calls, {}), "ZVPC60_x86.dll;release 1, loaded 1;");
    jobOption.bPmLogin = 1;

    const auto loginWith = [&](auto& setting, auto value) {
        const Override changed(setting, value);
        return Login();
    };
    system.libraries["ZVPC60_x86.dll"] = library;
    EXPECT_EQ(loginWith(settings.driverDirectory, u""), "");
    EXPECT_EQ(loginWith(jobOption.bPmClient, 0), "");
    EXPECT_EQ(loginWith(settings.hasModuleHelper, false), "");
    library.Export(
        "GetClass", +[](const char16_t*) -> CPrintMgmtClient* { return nullptr; });
    EXPECT_EQ(Login(), "");
    library.entryPoints.clear();
    EXPECT_EQ(Login(), "");
    EXPECT_EQ(g_client.calls, "");
}

TEST_F(PrintManagementTest, TheUsersSwitchAnswersOnce) {
    Store("QnUseVlxaClient", "1");
    jobOption.bPmLogin = 0;
    EXPECT_FALSE(setup.GetUseVlxaClient(host));
    jobOption.bPmLogin = 1;
    EXPECT_TRUE(setup.GetUseVlxaClient(host));
    EXPECT_FALSE(setup.GetUseVlxaClient(host));
}

}  // namespace
}  // namespace pcl5c::test
