/*
 * Checks the lines that tell the device to keep a job: stored, private, permanent and virtual
 * mailbox jobs, and the quantity that goes with them. Tests fill the settings, call one sender at
 * a time and compare its whole output. Senders that need an access code receive it as an argument
 * through SentWith, while the others read the fixture's records. Mailbox definitions reach the
 * code as named values of the host, which StoreMailboxes packs as raw bytes.
 */
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

// The fixture's clock stands still, so the date can be a constant. The blank after the opening
// quote belongs to the format.
const std::string kDate = "@PJL SET QDATE=\" 03/03/2024 14:05\"\r\n";

class HoldTest : public SenderTest {
protected:
    std::string SentWith(void (*sender)(CHostPrint&, const std::string&), const std::string& code) {
        sender(host, code);
        return host.TakeOutput();
    }

    // Writes the count as a 32-bit number and the records one after another in a single value, in
    // the order of the arguments. A second call would replace the count but append records, so
    // call it once per test.
    void StoreMailboxes(std::initializer_list<std::string_view> binLists) {
        settings.namedValues["ZuVMBCount"] = devhost::BytesOf(static_cast<uint32_t>(binLists.size()));
        for (const std::string_view bins : binLists) {
            VmbRecord record = {};
            SetField(record.szBins, bins);
            settings.namedValues["ZuVMBData"] += devhost::BytesOf(record);
        }
    }
};

// The line break that the transformation adds is removed from the key: "12" becomes "<12", a line
// break and ">", and is sent as "<12>".
TEST_F(HoldTest, AStoredJobGetsAKeyOnlyWhenItIsPrivateAndHasACode) {
    const std::string store = "@PJL SET HOLD=STORE \r\n";
    settings.transformCode = [](const std::string& code) { return "<" + code + "\r\n>"; };
    EXPECT_EQ(SentWith(CPDLInit::SendPJL_SETHOLD_STORE, "12"), store);
    priv.dwStorage.isPrivate = 1;
    EXPECT_EQ(SentWith(CPDLInit::SendPJL_SETHOLD_STORE, ""), store);
    EXPECT_EQ(SentWith(CPDLInit::SendPJL_SETHOLD_STORE, "12"),
              store + "@PJL SET HOLDTYPE=PRIVATE \r\n@PJL SET HOLDKEY=\"<12>\"\r\n");
}

// Unlike a stored job, a private one gets its HOLDKEY line even when the code is empty, and 5000
// characters go out uncut.
TEST_F(HoldTest, APrivateJobAlwaysGetsItsWholeKey) {
    const std::string start = "@PJL SET HOLD=ON \r\n@PJL SET HOLDTYPE=PRIVATE \r\n@PJL SET HOLDKEY=\"";
    EXPECT_EQ(SentWith(CPDLInit::SendPJL_SETHOLD_PRIVATE, ""), start + "\"\r\n");
    settings.transformCode = [](const std::string&) { return std::string(5000, 'x'); };
    EXPECT_EQ(SentWith(CPDLInit::SendPJL_SETHOLD_PRIVATE, "1"), start + std::string(5000, 'x') + "\"\r\n");
}

TEST_F(HoldTest, TheBarcodeTurnsWithThePage) {
    const auto barcode = [&](const std::string& lines) {
        CPDLInit::SendPJL_SETHOLD_QPERMANENT(host, priv);
        EXPECT_EQ(host.TakeOutput(),
                  "@PJL SET HOLD=QPERMANENT\r\n@PJL SET HOLDTYPE=PUBLIC \r\n" + lines + kDate);
    };
    // The position is set before the barcode is switched on, to show that no position line is
    // written while the output is OFF.
    priv.dwSeparationOpt.position = 7;
    barcode("@PJL SET QBARCODEOUTPUT=OFF\r\n");
    priv.dwSeparationOpt.barcode = 1;
    barcode("@PJL SET QBARCODEOUTPUT=FIRST\r\n@PJL SET QBARCODEPOSITION=7\r\n");
    priv.dwSeparationOpt.allPages = priv.dwSeparationOpt.shifted = 1;
    devmode.dmOrientation = kLandscape;
    barcode("@PJL SET QBARCODEOUTPUT=ALL\r\n@PJL SET QBARCODEPOSITION=129\r\n");
}

// The first call has the flag but an empty mask and writes no bins. In the second, mask bit 2
// picks "256,3-4" and the flag adds the first mailbox, "1"; the second mailbox, "9", stays out.
// The range is expanded and the bins are sorted as numbers, so 256 comes last. The flag ends up as
// bit 0 of the mask and is cleared.
TEST_F(HoldTest, VirtualMailboxesBecomeBinsInAscendingOrder) {
    const std::string start = "@PJL SET HOLD=QVIRTUALMAILBOX\r\n@PJL SET QTY=1\r\n";
    StoreMailboxes({"1", "9", "256,3-4"});
    priv.dwJobFlags.firstMailbox = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETHOLD_QVIRTUALMAILBOX), start + kDate);

    priv.dwMailboxMask[0] = 0b100;
    settings.platformKind = kAnsiPlatform;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETHOLD_QVIRTUALMAILBOX),
              start +
                  "@PJL SET QVMBOUTBINSTART=1\r\n@PJL SET QVMBBIN=1\r\n@PJL SET QVMBBIN=3\r\n"
                  "@PJL SET QVMBBIN=4\r\n@PJL SET QVMBBIN=256\r\n" +
                  kDate);
    EXPECT_EQ(priv.dwMailboxMask[0], 0b101U);
    EXPECT_FALSE(priv.dwJobFlags.firstMailbox);
}

// Copies count once the device spools jobs and either deviceCopies is set or collation is both on
// and marked valid in dmFields. Otherwise the quantity is 1, whatever dmCopies says.
TEST_F(HoldTest, TheQuantityCountsOnlyCollatedCopiesOfAKeptJob) {
    devmode.dmCopies = 5;
    priv.dwJobFlags.deviceCopies = 1;
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETQTY), "@PJL SET QTY=1\r\n");
    jobOption.dwJobOpt0.spoolsJobs = 1;
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETQTY), "@PJL SET QTY=5\r\n");
    priv.dwJobFlags.deviceCopies = 0;
    devmode.dmCollate = 1;
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETQTY), "@PJL SET QTY=1\r\n");
    devmode.dmFields.collate = 1;
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETQTY), "@PJL SET QTY=5\r\n");
}

}  // namespace
}  // namespace pcl5c::test
