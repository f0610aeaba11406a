#include <gmock/gmock.h>

#include "support/host_test.h"
#include "support/recording_extension.h"

namespace pcl5c::test {
namespace {

using ::testing::ElementsAre;
using Extensions = HostTest;

TEST_F(Extensions, EachGetsThePageEventsOfItsKindsUnlessItIsAloneInTheList) {
    RecordingExtension both{ExtensionKind::kPageEvents, ExtensionKind::kPageEventsEx};
    RecordingExtension plain{ExtensionKind::kPageEvents};
    RecordingExtension deaf{ExtensionKind::kAccounting};
    jobOption.bVariantCode = 9;
    host.extensions = {both.Entry()};
    CPDLInit::NotifyPageEvent(host, PageEvent::kSheetBegins, 1);
    host.extensions = {both.Entry(), {}, deaf.Entry(), plain.Entry()};
    CPDLInit::NotifyPageEvent(host, PageEvent::kSheetClosed, 2);
    EXPECT_THAT(both.calls, ElementsAre("variant 9 event 4 page 2", "event 4 page 2"));
    EXPECT_THAT(plain.calls, ElementsAre("event 4 page 2"));
    EXPECT_THAT(deaf.calls, ElementsAre());
}

TEST_F(Extensions, FeatureSetsAreSearchedFromTheSecondToTheFirstGap) {
    host.extensions.resize(2);
    settings.featureSets = {{"FeatureSet1", "one.dll"},
                            {"FeatureSet2", "two.dll"},
                            {"FeatureSet3", "three.dll"},
                            {"FeatureSet5", "five.dll"}};
    EXPECT_TRUE(CPDLInit::HasFeatureSet(host, "three.dll"));
    for (const char* name : {"one.dll", "five.dll", "TWO.dll", "two"})
        EXPECT_FALSE(CPDLInit::HasFeatureSet(host, name)) << name;
    settings.hasModuleHelper = false;
    EXPECT_FALSE(CPDLInit::HasFeatureSet(host, "three.dll"));
}

TEST_F(Extensions, OnlyTheFirstAccountingModuleIsAsked) {
    RecordingExtension first{ExtensionKind::kAccounting};
    RecordingExtension second{ExtensionKind::kAccounting};
    host.extensions = {first.Entry(), second.Entry()};
    EXPECT_TRUE(CPDLInit::NotifyAccountingModule(host));
    first.answer = false;
    EXPECT_FALSE(CPDLInit::NotifyAccountingModule(host));
    EXPECT_THAT(second.calls, ElementsAre());
}

}  // namespace
}  // namespace pcl5c::test
