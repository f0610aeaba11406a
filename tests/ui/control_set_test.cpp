#include "host/api_control_set.h"
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

using ControlSet = HostTest;

TEST_F(ControlSet, MarksTheJobRecordOnlyWhenItsValueIsTheVariants) {
    const auto controls = devhost::CreateObject<CApiCtrlSetCollection>(GetClass, "CPdl5CControlSet");
    jobOption.bVariantCode = 7;
    settings.variantValues[7] = 1213;
    jobOption.dwVariantFlags = 0xFFFFFFFF;
    controls->UpdateJobRecord(&settings);
    EXPECT_EQ(jobOption.dwVariantFlags, 0xFFFFFFFF);

    controls->SetValue(1213);
    settings.withheld = {&jobOption};
    controls->UpdateJobRecord(&settings);
    controls->UpdateJobRecord(nullptr);
    EXPECT_EQ(jobOption.dwVariantFlags, 0xFFFFFFFF);

    settings.withheld.clear();
    controls->UpdateJobRecord(&settings);
    EXPECT_EQ(jobOption.dwVariantFlags, 2U);
}

}  // namespace
}  // namespace pcl5c::test
