#include "support/host_test.h"

namespace pcl5c::test {
namespace {

// A cluster named ALPHA with a disk, a resource that does not open, and the spooler.
struct Node {
    bool isMember = true;
    int openHandles = 0;
} g_node;
char16_t g_resources[][8] = {u"Disk", u"Broken", u"Spool"};

void* Open(void* handle) {
    g_node.openHandles += handle ? 1 : 0;
    return handle;
}

uint32_t Close(void*) { return static_cast<uint32_t>(--g_node.openHandles); }
int32_t CloseAnsweringBool(void* handle) { return static_cast<int32_t>(Close(handle)); }

uint32_t Answer(std::u16string_view text, void* buffer) {
    text.copy(static_cast<char16_t*>(buffer), text.size());
    return 0;
}

uint32_t Control(void* resource, void*, uint32_t code, void*, uint32_t, void* out, uint32_t, uint32_t*) {
    if (code == 0x0100002D)
        return Answer(resource == g_resources[2] ? u"Print Spooler" : u"Physical Disk", out);
    return Answer(code == 0x01000039 ? u"id-7" : static_cast<char16_t*>(resource), out);
}

struct Cluster : HostTest {
    Cluster() {
        g_node = {};
        library.Export(
            "OpenCluster", +[](const char16_t*) { return Open(g_node.isMember ? &g_node : nullptr); });
        library.Export(
            "GetClusterInformation",
            +[](void*, char16_t* name, uint32_t*, void*) { return Answer(u"ALPHA", name); });
        library.Export(
            "OpenClusterResource", +[](void*, const char16_t* name) {
                return Open(*name == u'B' ? nullptr : g_resources[*name == u'S' ? 2 : 0]);
            });
        library.Export(
            "ClusterOpenEnum", +[](void* cluster, uint32_t) { return Open(cluster); });
        library.Export(
            "ClusterEnum", +[](void*, uint32_t index, uint32_t*, char16_t* name, uint32_t*) {
                return index < 3 ? Answer(g_resources[index], name) : 259U;
            });
        library.Export("ClusterResourceControl", Control);
        library.Export("ClusterCloseEnum", Close);
        library.Export("CloseCluster", CloseAnsweringBool);
        library.Export("CloseClusterResource", CloseAnsweringBool);
        for (const char* unused :
             {"GetClusterResourceKey", "ClusterRegOpenKey", "ClusterRegQueryValue", "ClusterRegCloseKey"})
            library.Export(
                unused, +[] {});
    }
    ~Cluster() override { EXPECT_EQ(g_node.openHandles + library.loadCount, 0); }

    platform::LibraryModel& library = system.systemLibraries["ClusApi.dll"];
};

TEST_F(Cluster, NeedsANewEnoughSystemACompleteLibraryAndMembership) {
    EXPECT_TRUE(JobSetup().m_bClusterServer);
    system.version = {5, 1, true};
    EXPECT_FALSE(JobSetup().m_bClusterServer);
    system.version = {5, 2, true};
    EXPECT_TRUE(JobSetup().m_bClusterServer);
    g_node.isMember = false;
    EXPECT_FALSE(JobSetup().m_bClusterServer);

    g_node.isMember = true;
    library.entryPoints.erase("ClusterRegCloseKey");
    JobSetup setup;
    EXPECT_EQ(library.loadCount, 0);
    EXPECT_FALSE(setup.m_bClusterServer);
    EXPECT_FALSE(setup.GetPrintSpoolerResourceID());
}

TEST_F(Cluster, FindsTheSpoolerResourceAndItsDriverPath) {
    system.systemDirectory = "C:\\Windows\\System32";
    JobSetup setup;
    EXPECT_TRUE(setup.GetPrintSpoolerResourceID() && setup.GetPrintSpoolerResourceName() &&
                setup.GetW2k3ClusterDriverPath());
    EXPECT_EQ(setup.m_wszSpoolerResourceName, u"Spool");
    EXPECT_EQ(setup.m_wszClusterDriverPath, u"C:\\Windows\\System32\\spool\\drivers\\id-7\\Drivers");
}

TEST_F(Cluster, AServerOfAnotherNameIsNotTheCluster) {
    JobSetup setup;
    settings.serverName = u"\\\\ALPHA\\queue";
    setup.CheckClusterName(host);
    EXPECT_TRUE(setup.m_bClusterServer);
    settings.serverName = u"\\\\alpha";
    setup.CheckClusterName(host);
    EXPECT_FALSE(setup.m_bClusterServer);
}

}  // namespace
}  // namespace pcl5c::test
