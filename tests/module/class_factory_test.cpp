/*
 * Checks the exported GetClass function, which creates an object from a class name and a version,
 * and the lifetime of what it returns. Names match without regard to case, and an unknown name
 * gives null silently, whereas a wrong version also shows a message box. The last test runs whole
 * jobs without a record or the host and expects no output.
 */
#include "host/api_control_set.h"
#include "support/host_test.h"

namespace pcl5c::test {
namespace {

using devhost::CreateObject;
using ClassFactory = HostTest;

TEST_F(ClassFactory, KnowsItsClassesInAnyCaseAndNoOthers) {
    EXPECT_NO_THROW(CreateObject<CApiPDL>(GetClass, "cpdlpcl5c"));
    EXPECT_NO_THROW(CreateObject<CApiCtrlSetCollection>(GetClass, "CPDL5CCONTROLSET"));
    for (const char* name : {"CPdlPcl5C ", "CPdlPcl5", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(GetClass(name, 14), nullptr);
    EXPECT_TRUE(system.errorBoxes.empty());
}

TEST_F(ClassFactory, RefusesAnotherVersionWithAMessageBox) {
    // Versions are shown in hundredths, so 1400 appears as 14.00 and the module's own 14 as 0.14.
    const std::pair<int32_t, std::string> cases[] = {{13, "0.13"}, {1400, "14.00"}, {-1, "42949672.00"}};
    for (const auto& [version, shown] : cases) {
        EXPECT_EQ(GetClass("CPdlPcl5C", version), nullptr);
        EXPECT_EQ(system.errorBoxes.back().first, "Driver version mismatch!");
        EXPECT_EQ(system.errorBoxes.back().second, "Driver Version:\t" + shown + "\nModule Version:\t0.14");
    }
}

// The sanitizer reports a leak or a double free if the flag is misread.
TEST_F(ClassFactory, EitherBaseDestroysTheObjectAndFlagZeroLeavesTheMemory) {
    for (const uint32_t flags : {0, 1}) {
        auto* whole = static_cast<CApiPDL*>(GetClass("CPdlPcl5C", 14));
        // The conversion to the second base may move the pointer, so Destroy has to find its way
        // back to the start of the whole object.
        CPDLInit* second = static_cast<CPdlPcl5C*>(whole);
        const void* address = whole;
        void* memory = second->Destroy(flags);
        EXPECT_EQ(memory, address);
        // Flag 0 runs the destructor but keeps the memory, so it is released here.
        if (flags == 0) ::operator delete(memory);
    }
}

TEST_F(ClassFactory, AnObjectWithoutHostOrRecordsWritesNothing) {
    const devhost::PrintJob job(host, GetClass);
    const auto print = [&] {
        job.StartDoc();
        job.StartPage();
        job.EndPage();
        job.EndDoc();
    };
    for (const void* missing :
         std::initializer_list<const void*>{&settings, &devmode, &priv, &model, &jobOption}) {
        settings.withheld = {missing};
        print();
    }
    // The records come back first, so that the missing host alone accounts for the silence. The
    // output is never cleared, so the final check covers the earlier runs too.
    settings.withheld.clear();
    job.module->SetHostInterface(nullptr);
    job.module->RefreshDrawingHelper();
    print();
    EXPECT_EQ(host.output, "");
}

}  // namespace
}  // namespace pcl5c::test
