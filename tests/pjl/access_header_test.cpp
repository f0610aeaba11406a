// The places and conditions of the identity and access lines in the whole header.
#include "pjl/access_fixture.h"

namespace pcl5c::test {
namespace {

using testing::Not;

class AccessHeaderTest : public AccessTest {
protected:
    AccessHeaderTest() {
        model.dwModelCaps0.accounting = model.dwModelCaps4.jobIdentifier = model.dwModelCaps4.finisherForms =
            1;
        model.dwModelCaps1.series = 3;
        model.wModelId = 10;
        jobOption.dwJobOpt0.holdsJobs = jobOption.bUserLogin = 1;
        jobOption.dwJobOpt1.countColorPages = jobOption.dwJobOpt1.accounting = 1;
        SetField(jobOption.szAccountId, "77");
        priv.dwJobFlags.environmentReport = 1;
    }

    std::string Header() { return Sent(&CPDLInit::SendPJLHeader); }

    void ExpectInOrder(std::initializer_list<std::string_view> pieces) {
        const std::string header = Header();
        size_t at = 0;
        for (const std::string_view piece : pieces) {
            at = header.find(piece, at);
            ASSERT_NE(at, std::string::npos) << piece << " is missing or early in\n" << header;
        }
    }
};

TEST_F(AccessHeaderTest, TheLinesKeepTheirOrder) {
    ExpectInOrder({"SET RESOLUTION=", "\"INFO:", "SET QPJRI=", "\"ODVK:",
                   "@PJL SET QCIPHERTYPE=CIPHER_AES_256\r\n", "SET ECONOMODE=", "SET WJOBMANAGERCODE=77",
                   "SET QLOGINID=", "SET QLOGINPWD=", "SET OSVERSION=", "ENTER LANGUAGE="});

    model.dwModelCaps2.quotedAccountCode = priv.dwStorage.on = 1;
    priv.dwStorage.mode = 10;
    ExpectInOrder({"SET QJOBMANAGERCODE=\"77\"", "SET QLOGINPWD=", "SET HOLD=QUSERBOX",
                   "SET USERNAME=", "SET JOBNAME=", "SET QTY=", "SET OSVERSION="});
}

TEST_F(AccessHeaderTest, TheHeaderHasConditionsOfItsOwn) {
    model.dwModelCaps0.accounting = jobOption.dwJobOpt1.countColorPages = 0;
    model.wModelId = 95;
    EXPECT_THAT(Header(), Not(testing::ContainsRegex("INFO:|QCIPHERTYPE|JOBMANAGERCODE")));
}

}  // namespace
}  // namespace pcl5c::test
