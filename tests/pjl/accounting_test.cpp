#include "pjl/access_fixture.h"

namespace pcl5c::test {
namespace {

std::string Older(const std::string& id) { return "@PJL SET WJOBMANAGERCODE=" + id + "\r\n"; }
std::string Newer(const std::string& id) { return "@PJL SET QJOBMANAGERCODE=\"<" + id + ">\"\r\n"; }

class AccountingTest : public AccessTest {
protected:
    AccountingTest() {
        model.dwModelCaps0.accounting = jobOption.dwJobOpt1.accounting = 1;
        SetField(jobOption.szAccountId, "job");
        MarkTransformedCodes();
    }

    std::string BothForms() {
        return Sent(&CPDLInit::SendPJL_SETQJOBMANAGERCODE) + Sent(&CPDLInit::SendPJL_SETWJOBMANAGERCODE);
    }
};

TEST_F(AccountingTest, TheModelChoosesOneFormAndNoIdAddsALine) {
    SetField(jobOption.szAccountId, "12\r\n@PJL RESET");
    EXPECT_EQ(BothForms(), Older("12@PJL RESET"));
    model.dwModelCaps2.quotedAccountCode = 1;
    EXPECT_EQ(BothForms(), Newer("12@PJL RESET"));
    model.dwModelCaps0.accounting = 0;
    EXPECT_EQ(BothForms(), "");
}

TEST_F(AccountingTest, NeedsAccountingOnAndAnIdOrTheUsersSwitch) {
    Store("QnJobAccountClient", "user");
    SetField(jobOption.szAccountId, "");
    EXPECT_EQ(BothForms(), "");
    Store("QnUseJobAccountClient", "1");
    EXPECT_EQ(BothForms(), Older("user"));
    jobOption.dwJobOpt1.accounting = 0;
    SetField(jobOption.szAccountId, "job");
    EXPECT_EQ(BothForms(), "");
}

TEST_F(AccountingTest, TheHostSaysWhichStoreCounts) {
    Store("QnJobAccountClient", "0123456789abcdefgh");
    settings.namedValues["QnJobAccountClient"] = "named";
    settings.allowsUserValues = false;
    EXPECT_EQ(BothForms(), Older("job"));
    jobOption.bStoredAccountId = 1;
    EXPECT_EQ(BothForms(), Older("named"));
    EXPECT_TRUE(HasPrinterName());

    settings.allowsUserValuesAlt = true;
    EXPECT_EQ(BothForms(), Older("0123456789abcde"));
    EXPECT_FALSE(HasPrinterName());
}

TEST_F(AccountingTest, TheNewerFormTakesTheNamedIdInASandboxedBrowser) {
    settings.namedValues["QnJobAccountClient"] = "named";
    jobOption.bStoredAccountId = model.dwModelCaps2.quotedAccountCode = 1;
    EXPECT_EQ(BothForms(), Newer("job"));
    RunInBrowser();
    system.version = {6, 1, true};
    EXPECT_EQ(BothForms(), Newer("job"));
    system.version = {6, 2, true};
    EXPECT_EQ(BothForms(), Newer("named"));

    model.dwModelCaps2.quotedAccountCode = 0;
    EXPECT_EQ(BothForms(), Older("job"));
    model.dwModelCaps2.quotedAccountCode = 1;
    Store("QnUseJobAccountClient", "1");
    EXPECT_EQ(BothForms(), Newer("job"));
}

}  // namespace
}  // namespace pcl5c::test
