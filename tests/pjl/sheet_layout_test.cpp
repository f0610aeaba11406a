/*
 * Checks the PJL lines for duplex, booklet folds, rotated collation, tandem and carbon copies on a
 * model with a finisher. Sent runs one sender at a time on the fields set so far, and its whole
 * output is compared.
 */
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

class SheetLayout : public SenderTest {
protected:
    SheetLayout() : SenderTest(devhost::Model::kFinisher) {}

    std::string Fold() { return Sent(&CPDLInit::SendPJL_SETQBOOKLETFOLD); }
};

TEST_F(SheetLayout, DuplexNamesItsBindingEdge) {
    priv.wDuplex.on = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETDUPLEX), "@PJL SET DUPLEX=ON \r\n@PJL SET BINDING=LONGEDGE \r\n");
    priv.wBinding.edge = kBindShortEdge;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETDUPLEX), "@PJL SET DUPLEX=ON \r\n@PJL SET BINDING=SHORTEDGE \r\n");
}

// Earlier choices stay set, so each new result proves a precedence: Z-fold, three-scroll Z,
// three-scroll, two-fold, booklet. The count follows the fold that wins: 3 from triFoldSheets,
// then 2 from twoFoldSheets, although the plain Z-fold sends 1.
TEST_F(SheetLayout, EachFoldOutranksTheOneBefore) {
    priv.dwFoldOpt.twoFold = 1;  // of no sheets
    EXPECT_EQ(Fold(), "");
    priv.dwFoldOpt.triFoldSheets = 3;
    priv.dwFinishOpt.mixedFeed = 1;
    EXPECT_EQ(Fold(), "@PJL SET QBOOKLETFOLD =Z-FOLD \r\n@PJL SET QBOOKLETCOUNT=1\r\n");
    priv.dwFinishOpt.threeScrollZFold = 1;
    EXPECT_EQ(Fold(),
              "@PJL SET QBOOKLETFOLD =THREE-SCROLL-Z \r\n@PJL SET QBOOKLETCOUNT=3\r\n"
              "@PJL SET QBOOKLETRIGHTANDLEFT=RIGHTUP \r\n");
    priv.dwFoldOpt.threeScroll = priv.dwFoldOpt.leftUp = priv.dwFoldOpt.outside = 1;
    EXPECT_EQ(Fold(),
              "@PJL SET QBOOKLETFOLD =THREE-SCROLL \r\n@PJL SET QBOOKLETCOUNT=3\r\n"
              "@PJL SET QBOOKLETTWOSIDES=OUTSIDE \r\n@PJL SET QBOOKLETRIGHTANDLEFT=LEFTUP \r\n");
    priv.dwFoldOpt.twoFoldSheets = 2;
    EXPECT_EQ(Fold(), "@PJL SET QBOOKLETFOLD =TWO \r\n@PJL SET QBOOKLETCOUNT=2\r\n");
    priv.wBooklet.on = 1;
    priv.wBooklet.fold = 2;
    EXPECT_EQ(Fold(), "@PJL SET QBOOKLETFOLD =TWO \r\n@PJL SET QBOOKLETCOUNT=5\r\n");

    priv.wBooklet.sheetCount = 16;
    model.dwModelCaps1.series = 4;
    model.dwModelCaps1.number = 10;
    EXPECT_EQ(
        Fold(),
        "@PJL SET QBOOKLETFOLD =TWO \r\n@PJL SET QBOOKLETCOUNT=16\r\n@PJL SET QBOOKLETTWOSIDES=INSIDE \r\n");
}

// A refusal takes two forms: rotated collation sends nothing, while tandem sends an explicit OFF
// although the job asks for it.
TEST_F(SheetLayout, AChoiceThatTheDeviceCannotMeetIsNotSent) {
    priv.dwJobFlags.rotatedCollation = 1;
    model.dwModelCaps0.noFinisherForms = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETQROTATEDCOLLATION), "");
    priv.dwTandem.on = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETWTANDEM), "@PJL SET WTANDEM=OFF \r\n");
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_COMMENT_CARBONCOPY), "");
}

}  // namespace
}  // namespace pcl5c::test
