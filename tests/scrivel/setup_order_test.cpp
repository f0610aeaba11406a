// The job set-up block with every step switched on, for the two kinds of model.
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

// Turns on competing options together, so that one string comparison pins down which commands
// appear and in which order.
class SetUpOrder : public SenderTest {
protected:
    SetUpOrder() : SenderTest(devhost::Model::kFinisher) {
        model.dwModelCaps0.booklet = model.dwModelCaps2.customSizeCommand =
            model.dwModelCaps4.resetsPaperSize = 1;
        model.dwModelCaps1.colorClass = 2;
        model.wPclXlClass = 11;
        settings.outputInfo.wOutputCode = 40;
        priv.wStaple = {5, 1, 1, 9};
        priv.wPunch = {2, 1, 1};
        priv.wBooklet.on = priv.dwJobFlags.jog = 1;
        devmode.dmPaperSize = 256;
        // Appears as 8.50,11.00,i in the SCSZ command.
        priv.dwCustomWidth = 8500;
        priv.dwCustomHeight = 11000;
        jobOption.bPmClient = jobOption.bPmLogin = 1;
    }

    std::string Block() { return Sent(&CPDLInit::SendScrivelHeader); }

    // The tail that all four expectations share; only the commands before it depend on the model
    // and the language.
    const std::string end =
        "SIR0;SCG;CMOD 1;GLOS 0;CRES;GRAY 0;EXIT;!R! CMNT Paper=A4; EXIT;!R! CMNT MediaType=PLAIN; EXIT;";
};

TEST_F(SetUpOrder, AFinisherModel) {
    EXPECT_EQ(Block(), "!R!MSTK1;JOG;STPC9;BKLT1;SPSZ0,0;SCSZ 8.50,11.00,i;" + end);
    // This flag may only remove BKLT1; the other commands must keep their places.
    model.dwModelCaps2.bookletWithoutCommand = 1;
    EXPECT_EQ(Block(), "!R!MSTK1;JOG;STPC9;SPSZ0,0;SCSZ 8.50,11.00,i;" + end);
}

TEST_F(SetUpOrder, AnyOtherModel) {
    // Clearing this one flag changes the whole opening: JOBT, STAK51, PNCH and STPL52 appear,
    // while JOG and STPC9 go.
    model.dwModelCaps4.finisherForms = 0;
    const std::string start = "!R!JOBT;STAK51;MSTK1;PNCH;STPL52;BKLT1;SPSZ0,0;";
    EXPECT_EQ(Block(), start + "SCSZ 8.50,11.00,i;JOBS0,1,2,0;" + end);
    // In this language MTYP1 takes the place of SCSZ, although the custom size is still set.
    setup.m_nPdlType = PdlType::kPclXl;
    EXPECT_EQ(Block(), start + "MTYP1;JOBS0,1,2,0;" + end);
}

}  // namespace
}  // namespace pcl5c::test
