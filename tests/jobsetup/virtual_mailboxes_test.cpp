/*
 * Checks how stored virtual mailbox entries turn into a list of output bins. Store writes a count
 * and packed records as named host values, the mask in the private record picks entries by index,
 * and Bins loads and merges the picked ones. Loading must replace the old entries even when it
 * fails.
 */
#include <gmock/gmock.h>

#include "support/host_test.h"

namespace pcl5c::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class VirtualMailboxes : public SenderTest {
protected:
    void Store(std::initializer_list<std::string_view> lists) {
        settings.namedValues["ZuVMBCount"] = devhost::BytesOf(static_cast<uint32_t>(lists.size()));
        std::string& data = settings.namedValues["ZuVMBData"] = "";
        for (const std::string_view list : lists) {
            VmbRecord record = {};
            // The copy adds no null. Shorter lists end in the zeroed rest of the field, while one
            // that fills it has to be ended by the field's size; reading on would turn a final 20
            // into 209.
            list.copy(record.szBins, sizeof record.szBins);
            record.bSelected = '9';  // what follows a list that fills its field
            data += devhost::BytesOf(record);
        }
    }

    std::vector<int> Bins() { return setup.SelectedMailboxBins(host); }
};

// An open range ends at 255, a given end is capped at 256, and a range from 0 or running backwards
// adds nothing. A malformed part empties the whole list. 4294967297 is 2^32 + 1 and must not wrap
// round to bin 1.
TEST_F(VirtualMailboxes, BinListsNameNumbersAndRanges) {
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"3", {3}},
        {"2-4", {2, 3, 4}},
        {"253-", {253, 254, 255}},
        {"255-99999999999999999999", {255, 256}},
        {"1, 3", {1, 3}},
        {"1,,3,", {1, 3}},
        {"9,0-2,4-2", {9}},
        {" 7", {7}},
        {"1 2", {1}},
        {"1 - 3", {1}},
        {"1 - 3,5", {1, 2, 3, 5}},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,20", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20}},
        {"", {}},
        {"0", {}},
        {"-3", {}},
        {"1-2-3", {}},
        {"1,x,3", {}},
        {"1,2-x", {}},
        {"300", {}},
        {"4294967297", {}},
    };
    priv.dwMailboxMask[0] = 1;
    for (const auto& [list, bins] : cases) {
        Store({list});
        EXPECT_EQ(Bins(), bins) << list;
    }
}

TEST_F(VirtualMailboxes, OnlyPickedEntriesCountAndABadOneSpoilsNoOther) {
    Store({"3", "40", "1-2,5", "6,x"});
    // Bits 0, 2 and 3 pick stored entries, leaving out 40; bit 4 points past the four that exist.
    // The malformed last entry adds nothing, and the bins come out sorted.
    priv.dwMailboxMask[0] = 0b11101;
    EXPECT_THAT(Bins(), ElementsAre(1, 2, 3, 5));
}

TEST_F(VirtualMailboxes, EntriesContinueInTheSecondValue) {
    Store({"1", "2", "3"});
    std::string& first = settings.namedValues["ZuVMBData"];
    // The tail is copied before the resize below discards it. The loader has to join both values
    // before it splits them into records.
    settings.namedValues["ZuVMBData2"] = first.substr(150);
    first.resize(150);
    priv.dwMailboxMask[0] = 0b110;
    EXPECT_THAT(Bins(), ElementsAre(2, 3));
}

TEST_F(VirtualMailboxes, AnUnreadableSecondValueLeavesNoEntries) {
    Store({"12"});
    std::string& first = settings.namedValues["ZuVMBData"];
    settings.namedValues["ZuVMBData2"] = first.substr(65);
    // The digits of the list are still in the first value, but half a record must not be used.
    first.resize(65);
    settings.unreadableValue = "ZuVMBData2";
    priv.dwMailboxMask[0] = 1;
    EXPECT_THAT(Bins(), IsEmpty());
}

TEST_F(VirtualMailboxes, AFailedLoadForgetsEarlierEntries) {
    priv.dwMailboxMask[0] = 1;
    for (const char* missing : {"ZuVMBCount", "ZuVMBData"}) {
        Store({"3"});
        // This makes sure that there are loaded entries to forget.
        ASSERT_THAT(Bins(), ElementsAre(3));
        settings.namedValues.erase(missing);
        EXPECT_FALSE(setup.LoadVirtualMailboxData(host));
        EXPECT_THAT(Bins(), IsEmpty());
    }
}

TEST_F(VirtualMailboxes, TheMaskHasNoBitBeyondItsEnds) {
    // Setting the bytes around the mask as well makes a read beyond either end return a set bit.
    // The second word then keeps only bit 1, so entry 33 is set and 32 is clear.
    std::memset(&priv, 0xFF, sizeof priv);
    priv.dwMailboxMask[1] = 2;
    EXPECT_TRUE(CPDLInit::IsMailboxBitSet(33, priv));
    EXPECT_TRUE(CPDLInit::IsMailboxBitSet(255, priv));
    for (const int entry : {-1, 32, 256}) EXPECT_FALSE(CPDLInit::IsMailboxBitSet(entry, priv)) << entry;
}

}  // namespace
}  // namespace pcl5c::test
