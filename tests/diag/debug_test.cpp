#include "diag/trace.h"
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

using Diagnostics = SystemTest;

TEST_F(Diagnostics, OnlyTheValueOneSwitchesThemOnAndItIsReadOnce) {
    const auto store = [&](uint32_t value) {
        system.localMachine.SetDword(u"SOFTWARE\\Talvora\\Quennet", u"Debug", value);
    };
    EXPECT_FALSE(IsDebugEnabled());
    store(1);
    DebugPrintf("lost");
    DebugPrintfW(u"lost", u"");
    const CFuncTrace trace("lost");
    EXPECT_EQ(system.debuggerText, "");

    for (const uint32_t value : {0, 1, 2}) {
        store(value);
        ForgetDebugSwitch();
        EXPECT_EQ(IsDebugEnabled(), value == 1);
    }
}

TEST_F(Diagnostics, LinesAreCutAt511AndOnlyNarrowOnesHaveThePrefix) {
    SwitchDebugOn();
    DebugPrintf("%d%s", 7, std::string(600, 'x').c_str());
    EXPECT_EQ(std::exchange(system.debuggerText, {}), "Zu User  : 7" + std::string(499, 'x'));
    DebugPrintfW(u"name: %s\n", u"%s");
    EXPECT_EQ(std::exchange(system.debuggerText, {}), "name: %s\n");
    DebugPrintfW(u"<%s>", std::u16string(600, u'x'));
    EXPECT_EQ(system.debuggerText, "<" + std::string(510, 'x'));
}

TEST_F(Diagnostics, TheTraceIndentsByDepthAndTakesNamesLiterally) {
    SwitchDebugOn();
    {
        const CFuncTrace outer("Outer%d()");
        const CFuncTrace inner("Inner()", "page %d", 2);
    }
    EXPECT_EQ(system.debuggerText,
              "Zu User  : Enter -->> Outer%d()  \n"
              "Zu User  : Enter  -->> Inner()  page 2\n"
              "Zu User  : Leave  <<-- Inner() \n"
              "Zu User  : Leave <<-- Outer%d() \n");
}

TEST_F(Diagnostics, AnExceptionBecomesTheFailureResultAndALine) {
    SwitchDebugOn();
    EXPECT_EQ(Guarded("Slot()", 5, []() -> int { throw std::bad_alloc(); }), 5);
    EXPECT_EQ(system.debuggerText, "Zu User  : Slot(): Error - Stopped by an exception!\n");
}

}  // namespace
}  // namespace pcl5c::test
