/*
 * Runs writer calls with a limited number of allocations. One test shows that plain commands and
 * text already downloaded need none; the other lets a download fail at each possible point and
 * shows that repeating it neither loses nor doubles anything.
 */
#include <new>

#include "pclwriter/writer_test.h"
#include "support/allocations.h"

namespace pcl5c::test {
namespace {

class Allocation : public WriterTest {
protected:
    // Room in advance, so that growing output does not use up the writer's allocations.
    Allocation() { host.output.reserve(10000); }

    static bool Succeeds(int allocations, const std::function<void()>& action) {
        try {
            Allocations(allocations).During(action);
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }

    size_t CountSent(std::string_view part) const {
        size_t count = 0;
        for (size_t at = 0; (at = host.output.find(part, at)) != std::string::npos; ++at) ++count;
        return count;
    }
};

TEST_F(Allocation, CommandsAndKnownTextNeedNone) {
    FontInfo font = BitmapFont(1);
    // A copy of this name into a string would allocate and so be noticed.
    font.pwszAltName = u"A name too long to be stored inside a string";
    // Font and pattern are sent beforehand, with memory to spare; the calls below just refer to
    // them.
    Download(font, u"ab");
    Define(101, 7);
    const Points points = {{1, 2}, {3, 4}};
    EXPECT_TRUE(Succeeds(0, [&] {
        w.AssignColorIndex(1, 0.5F, 2, 3);
        w.SelectPattern(kUserDefinedPatternType);
        w.SendHPGL_PD_PE(points);
        w.CountMissingGlyphs(font, u"ab");
        w.SelectFont(font, 10, 0, 0, 0);
        w.SendRotatedText(u"ab", points);
        w.EjectPage(true, true, 1, "A4");
    }));
}

TEST_F(Allocation, AfterAFailureEverythingIsStillDownloadedExactlyOnce) {
    FontInfo font = BitmapFont(1);
    font.pwszAltName = u"A name too long to be stored inside a string";
    const std::function<void()> print = [&] {
        Define(101, 7);
        Download(font, u"a\u0416");
    };
    bool succeeded = false;
    // Grants one more allocation each round until the limited attempt gets through.
    for (int allocations = 0; !succeeded; ++allocations) {
        SCOPED_TRACE(allocations);
        w.SendReset();
        host.output.clear();
        succeeded = Succeeds(allocations, print);
        // Finishes without a limit what the attempt above left undone. The counts below cover
        // both.
        print();
        w.CloseCommand();
        EXPECT_EQ(CountSent("g10W"), 1U);
        EXPECT_EQ(w.GetDevicePatternId(101), 1);
        EXPECT_EQ(CountSent("32801E"), 1U);
        EXPECT_EQ(CountSent("32802E"), 1U);
        EXPECT_LT(host.output.rfind(")s1W"), host.output.find("32801E"));  // a header deletes the characters
    }
}

}  // namespace
}  // namespace pcl5c::test
