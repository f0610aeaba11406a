// The identity and access senders against the real registry, the real IP Helper library and real companion
// libraries.
#include <gtest/gtest.h>

#include "devhost/host.h"
#include "devhost/print_job.h"
#include "jobsetup/pdl_init.h"
#include "pjl/local_address.h"
#include "platform/identity.h"
#include "support/enciphered.h"
#include "windows/dll.h"

namespace pcl5c::test {
namespace {

using namespace std::string_literals;

constexpr char kUserRoot[] = "SOFTWARE\\Talvora Brenn";
constexpr char kPrinterKey[] = "SOFTWARE\\Talvora Brenn\\,,server,Access Test";
constexpr char kDriverKey[] = "SOFTWARE\\Talvora\\Quennet";

std::u16string CompanionDirectory() {
    const std::u16string program = platform::ModulePath(nullptr);
    return program.substr(0, program.rfind(u'\\')) + u"\\companions\\";
}

void SetString(HKEY hive, const char* key, const char* name, const std::string& text) {
    ASSERT_EQ(RegSetKeyValueA(hive, key, name, REG_SZ, text.c_str(), text.size() + 1), ERROR_SUCCESS);
}

void Store(const char* name, const std::string& bytes) {
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, kPrinterKey, name, REG_BINARY, bytes.data(), bytes.size()),
              ERROR_SUCCESS);
}

bool Exists(const char* key, const char* name) {
    return RegGetValueA(HKEY_CURRENT_USER, key, name, RRF_RT_ANY, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

class RealAccess : public testing::Test {
protected:
    RealAccess() {
        settings.printerName = u"\\\\server\\Access Test";
        settings.driverDirectory = CompanionDirectory();
        SetString(HKEY_CURRENT_USER, kUserRoot, "PrinterName", "\\\\server\\Access Test");
    }
    ~RealAccess() override {
        RegDeleteKeyA(HKEY_CURRENT_USER, kPrinterKey);
        RegDeleteKeyValueA(HKEY_CURRENT_USER, kUserRoot, "PrinterName");
        RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kDriverKey, "CipherKey");
        RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kDriverKey, "DefaultAccessCode");
    }

    // Prints an empty page with the DLL, and looks for the lines in its stream.
    testing::AssertionResult JobHas(const std::string& lines) {
        const devhost::PrintJob job(host, DllGetClass());
        job.StartDoc();
        job.StartPage();
        job.EndPage();
        job.EndDoc();
        const std::string stream = host.TakeOutput();
        if (stream.find(lines) != std::string::npos) return testing::AssertionSuccess();
        return testing::AssertionFailure() << stream;
    }

    devhost::Host host{devhost::Model::kFinisher};
    devhost::Settings& settings = host.settings;
};

TEST_F(RealAccess, ACodeForOneJobIsDeletedAndTheSettingsAreRead) {
    settings.priv.dwStorage.on = settings.priv.wPrivatePrintCodeFlags.perUserFirst = 1;
    settings.priv.dwStorage.mode = 3;
    Store("QnPrivatePrintAccessCode", "\x09\x00\x02\x01"s);
    EXPECT_TRUE(JobHas("HOLDKEY=\"9021\"\r\n"));
    EXPECT_FALSE(Exists(kPrinterKey, "QnPrivatePrintAccessCode"));
    EXPECT_FALSE(Exists(kUserRoot, "PrinterName"));

    EXPECT_TRUE(JobHas("HOLDKEY=\"7351\"\r\n"));
    SetString(HKEY_LOCAL_MACHINE, kDriverKey, "DefaultAccessCode", "2468");
    EXPECT_TRUE(JobHas("HOLDKEY=\"2468\"\r\n"));

    const std::string underDefaultKey = Enciphered("1357", 5);
    SetString(HKEY_LOCAL_MACHINE, kDriverKey, "CipherKey", "AnotherKey0123");
    ASSERT_NE(Enciphered("1357", 5), underDefaultKey);
    Store("JobPPId", Enciphered("1357", 5));
    EXPECT_TRUE(JobHas("HOLDKEY=\"1357\"\r\n"));
    EXPECT_TRUE(Exists(kPrinterKey, "JobPPId"));
}

TEST_F(RealAccess, TheAccountTheLoginAndTheBoxComeFromTheUsersKey) {
    settings.model.dwModelCaps0.accounting = settings.job.dwJobOpt1.accounting = settings.job.bUserLogin = 1;
    settings.priv.dwStorage.on = 1;
    settings.priv.dwStorage.mode = 10;
    Store("QnUseJobAccountClient", "1");
    Store("QnJobAccountClient", "4711\0"s);
    Store("QnUserLoginIDClient", "dom\\ann\0"s);
    Store("QnUserLoginPassClient", Enciphered("secret", 2051));
    Store("QnBoxNumber", devhost::BytesOf<uint16_t>(300));
    Store("QnBoxPassword", "box\0"s);
    EXPECT_TRUE(JobHas(
        "@PJL SET WJOBMANAGERCODE=4711\r\n"
        "@PJL SET QLOGINID=\"dom\\\\ann\"\r\n@PJL SET QLOGINPWD=\"secret\"\r\n"
        "@PJL SET HOLD=QUSERBOX\r\n@PJL SET QUSERBOXID=\"0300\"\r\n@PJL SET QUSERBOXPASSWORD=\"box\"\r\n"));
}

TEST_F(RealAccess, ThePrintManagementClientIsLoadedAskedAndFreed) {
    settings.job.bPmClient = settings.job.bPmLogin = settings.model.dwModelCaps2.numberInModelId = 1;
    settings.model.dwModelCaps1.series = 2;
    settings.model.wModelId = 18;
    Store("QnORJEUserID", "ann\0"s);
    const std::string start = "@PJL SET QLOGINID=\"ann\"\r\n@PJL SET QLOGINPWD=\"";
    EXPECT_TRUE(JobHas(start + "HKEY_CURRENT_USER\\" + kPrinterKey + "\\PolicyManager\"\r\n"));
    EXPECT_EQ(GetModuleHandleA("ZVPC60_x86.dll"), nullptr);

    // The registry takes no key name this long, so the client is given an empty path.
    settings.printerName.assign(259, u'n');
    EXPECT_TRUE(JobHas("@PJL SET QLOGINPWD=\"\"\r\n"));
}

// Called directly: the search gets this far only on a machine without any IPv4 adapter.
TEST_F(RealAccess, TheAddressLibraryIsTakenFromTheDriverDirectoryOnly) {
    std::string text;
    EXPECT_TRUE(AskForIpv6Address(settings, text));
    EXPECT_EQ(text, "2001:0db8:85a3:0000:0000:8a2e:192.168.100.200%4294967295");
    EXPECT_EQ(GetModuleHandleA("ZVPLSWIP.DLL"), nullptr);

    ASSERT_TRUE(SetDllDirectoryW(platform::AsWchar(CompanionDirectory().c_str())));
    settings.driverDirectory.clear();
    EXPECT_TRUE(platform::Library::Load("ZVPLSWIP.DLL"));
    EXPECT_FALSE(AskForIpv6Address(settings, text));
    SetDllDirectoryW(nullptr);
}

TEST_F(RealAccess, TheRealIpHelperServesTheInfoCommentAndTheIdentifier) {
    settings.model.dwModelCaps4.jobIdentifier = settings.job.dwJobOpt1.countColorPages = 1;
    std::string address;
    CPDLInit::GetIPAddressString(host, address);
    EXPECT_NE(address, "127.0.0.1");
    EXPECT_TRUE(JobHas(" IPADDRESS <" + address + ">;\"\r\n"));
    EXPECT_TRUE(JobHas("@PJL SET QPJRI=\""));
}

}  // namespace
}  // namespace pcl5c::test
