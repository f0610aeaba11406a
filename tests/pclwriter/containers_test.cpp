/*
 * Checks the slot array and the TrueType table store on their own, without a writer or a host.
 */
#include <gtest/gtest.h>

#include "pclwriter/obj_ttf.h"
#include "pclwriter/ptr_array.h"

namespace pcl5c {
namespace {

TEST(PtrArray, ElementsStayPutWhileSlotsComeAndGo) {
    CPtrArray<uint8_t> array;
    const uint8_t* block = array.Add(1, 12);
    EXPECT_EQ(array.Add(2, 0, 0, false), nullptr);
    array.Add(-1, 0, 99);
    EXPECT_EQ(array[2], block);
    EXPECT_EQ(block[11], 0);
    const int32_t sizes[] = {0, 0, 12, 1, 0};
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(array.GetBlockSize(i), sizes[i]);

    // The result is the number of slots left: removing the last of four gives 3, two from the
    // front give 1, and a count of 9 stops at the end. A bad index gives -1 and removes nothing.
    EXPECT_EQ(array.RemoveAt(5), -1);
    EXPECT_EQ(array.RemoveAt(-1), 3);
    EXPECT_EQ(array.RemoveAt(0, 2), 1);
    EXPECT_EQ(array[0], block);
    EXPECT_EQ(array.RemoveAt(0, 9), 0);
}

TEST(ObjTtf, TablesAndGlyphsAreKeptApartWithTheirChecksums) {
    const uint8_t data[] = {0xFF, 2, 3, 4, 5};
    CObjTtf font;
    font.AddTable(7, data);
    font.AddTable(7, {});
    font.AddGlyph(8, data);
    ASSERT_EQ(font.FindTable(7), font.GetTable(0));
    // Data is padded with zeros to whole big-endian words: 0xFF020304 + 0x05000000 overflows 32
    // bits and leaves 0x04020304.
    EXPECT_EQ(font.GetTable(0)->Checksum(), 0x04020304U);
    EXPECT_TRUE(std::ranges::equal(font.FindGlyph(8)->Get(), data));
    EXPECT_TRUE(font.GetTable(1)->Get().empty());
    EXPECT_EQ(font.GetTable(2), nullptr);
    EXPECT_EQ(font.FindTable(8), nullptr);
    EXPECT_EQ(font.GetGlyphCount(), 1);
}

}  // namespace
}  // namespace pcl5c
