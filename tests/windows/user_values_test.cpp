// The per-user printer values, against the real registry.
#include "jobsetup/user_values.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "devhost/host.h"
#include "jobsetup/pdl_init.h"
#include "platform/windows/win32.h"

namespace pcl5c::test {
namespace {

constexpr char kPrinter[] = R"(\\test-server\share)";
constexpr char kPrinterKey[] = R"(SOFTWARE\Talvora Brenn\,,test-server,share)";

struct BareJobSetup final : CPDLInit {};

class RealUserValues : public ::testing::Test {
protected:
    RealUserValues() { host.settings.printerName = Widen(kPrinter); }
    ~RealUserValues() override {
        RegDeleteKeyA(HKEY_CURRENT_USER, kPrinterKey);
        setup.DeleteRegValue(kUserKey, kPrinterNameValue);
    }

    static void Store(const char* path, const char* name, DWORD type, const std::string& bytes) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, path, &key), ERROR_SUCCESS);
        const auto* data = reinterpret_cast<const BYTE*>(bytes.data());
        EXPECT_EQ(RegSetValueExA(key, name, 0, type, data, bytes.size()), ERROR_SUCCESS);
        RegCloseKey(key);
    }

    devhost::Host host;
    BareJobSetup setup;
};

TEST_F(RealUserValues, AValueArrivesAsItsStoredBytesUnderEitherPrinterName) {
    Store(kPrinterKey, "QnBoxNumber", REG_BINARY, {"\1\0\2", 3});
    Store(kPrinterKey, "QnUserLoginIDClient", REG_SZ, {"a\0", 2});
    EXPECT_EQ(setup.GetJobAccountID("QnBoxNumber", host), (std::vector<uint8_t>{1, 0, 2}));
    EXPECT_EQ(setup.GetUserRegValue("QnUserLoginIDClient", host), (std::vector<uint8_t>{'a', 0, 0, 0}));
    EXPECT_TRUE(setup.GetJobAccountID("QnBoxPassword", host).empty());

    host.settings.printerName = u"No such printer";
    EXPECT_TRUE(setup.GetJobAccountID("QnBoxNumber", host).empty());
    host.settings.printerNameAlt = Widen(kPrinter);
    EXPECT_EQ(setup.GetJobAccountID("QnBoxNumber", host), (std::vector<uint8_t>{1, 0, 2}));
}

TEST_F(RealUserValues, DeletingGoesByTheStoredPrinterName) {
    Store(kPrinterKey, "QnJobEmailClient", REG_BINARY, "ann@example.org");
    EXPECT_FALSE(setup.DeleteUserReg("QnJobEmailClient", host));
    Store(kUserKey, kPrinterNameValue, REG_SZ, {kPrinter, sizeof kPrinter});
    EXPECT_TRUE(setup.DeleteUserReg("QnJobEmailClient", host));
    EXPECT_TRUE(setup.GetJobAccountID("QnJobEmailClient", host).empty());

    EXPECT_TRUE(setup.DeleteRegValue(kUserKey, kPrinterNameValue));
    EXPECT_FALSE(setup.DeleteRegValue(kUserKey, kPrinterNameValue));
}

}  // namespace
}  // namespace pcl5c::test
