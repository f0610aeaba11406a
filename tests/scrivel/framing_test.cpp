/*
 * Checks the blocks that open with !R! and close with EXIT;, above all the one SendScrivelHeader
 * writes at set-up. The tests turn on model and job settings in steps and compare which commands
 * enter the block, in what order, and what follows it. One test runs InScrivelBlock directly to
 * see how a block ends on an exception.
 */
#include <gmock/gmock.h>

#include "jobsetup/direct_output.h"
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

using ::testing::StartsWith;

class ScrivelFraming : public SenderTest {
protected:
    std::string Header() { return Sent(&CPDLInit::SendScrivelHeader); }
};

TEST_F(ScrivelFraming, TheSetUpBlockKeepsItsOrderAndCommentsFollowIt) {
    EXPECT_EQ(Header(), "!R!SIR0;EXIT;");
    model.dwModelCaps2.deviceCopies = priv.dwJobFlags.deviceCopies = 1;
    model.dwModelCaps4.resetsPaperSize = model.dwModelCaps2.customSizeCommand = priv.dwJobFlags.sir = 1;
    devmode.dmPaperSize = 256;
    // Custom sizes are held in thousandths and sent with two decimals, so 8500 becomes 8.50.
    priv.dwCustomWidth = 8500;
    priv.dwCustomHeight = 11000;
    jobOption.bPmClient = 1;
    const std::string block = "!R!JOBT;SPSZ0,0;SCSZ 8.50,11.00,i;SIR2;EXIT;";
    EXPECT_EQ(Header(), block);
    // bPmClient alone adds nothing; with bPmLogin too, the comments follow in blocks of their own
    // after the first EXIT.
    jobOption.bPmLogin = 1;
    EXPECT_EQ(Header(), block + "!R! CMNT Paper=A4; EXIT;!R! CMNT MediaType=PLAIN; EXIT;");
    settings.scrivelOverride = false;
    EXPECT_EQ(Header(), "");
}

TEST_F(ScrivelFraming, OlderColorModelsGetTheirColorInTheBlock) {
    model.dwModelCaps0.color = 1;
    // Class 1 gets SCG without SIR0, class 3 gets both and class 4 gets no SCG.
    for (const auto& [colorClass, start] :
         {std::pair{1, "!R!SCG;"}, {3, "!R!SIR0;SCG;"}, {4, "!R!SIR0;EXIT;"}}) {
        model.dwModelCaps1.colorClass = colorClass;
        EXPECT_THAT(Header(), StartsWith(start));
    }
}

TEST_F(ScrivelFraming, OnlyOneClassOfPclXlGetsTheMediaInTheBlock) {
    settings.hasMediaList = true;
    // The class and a media list are not enough; MTYP1 appears only once the job is PCL XL.
    model.wPclXlClass = 11;
    EXPECT_EQ(Header(), "!R!SIR0;EXIT;");
    setup.m_nPdlType = PdlType::kPclXl;
    EXPECT_EQ(Header(), "!R!MTYP1;SIR0;EXIT;");
}

TEST_F(ScrivelFraming, SetsAreOffsetWhenTheDeviceMakesThem) {
    const auto offsets = [&] { return Sent(CPDLInit::SendScrivel_JOBTIfNeeded) == "JOBT;"; };
    devmode.dmCollate = devmode.dmFields.collate = 1;
    EXPECT_FALSE(offsets());
    jobOption.dwJobOpt0.holdsJobs = 1;
    EXPECT_TRUE(offsets());
    // Job separation cancels the offset until spoolsJobs is on as well.
    priv.dwJobSeparation.on = 1;
    EXPECT_FALSE(offsets());
    jobOption.dwJobOpt0.spoolsJobs = 1;
    EXPECT_TRUE(offsets());
    devmode.dmCollate = 0;
    priv.wBooklet.on = priv.wBooklet.layout = 1;
    EXPECT_FALSE(offsets());
    priv.wBooklet.layout = 0;
    EXPECT_TRUE(offsets());
    model.dwModelCaps4.finisherForms = 2;
    EXPECT_FALSE(offsets());
}

TEST_F(ScrivelFraming, ABlockIsClosedWhenMemoryRunsOutInIt) {
    // The exception must still reach the caller, but EXIT; has to be written first, or later
    // output would land inside the open block.
    EXPECT_THROW(InScrivelBlock(host, [] { throw std::bad_alloc(); }), std::bad_alloc);
    EXPECT_EQ(host.output, "!R!EXIT;");
}

TEST_F(ScrivelFraming, TheOtherEmulationBlock) {
    EXPECT_EQ(Sent(CPDLInit::SendScrivel_SEM9), "!R!SEM9;EXIT;");
}

}  // namespace
}  // namespace pcl5c::test
