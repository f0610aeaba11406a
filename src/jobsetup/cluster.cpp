#include "diag/debug.h"
#include "jobsetup/pdl_init.h"
#include "platform/version.h"

namespace pcl5c {

bool ClusterApi::Bind(const platform::Library& library) {
    const auto bind = [&]<class Function>(Function*& entryPoint, const char* name) {
        entryPoint = library.Find<Function>(name);
        return entryPoint != nullptr;
    };
    return bind(OpenCluster, "OpenCluster") && bind(GetClusterInformation, "GetClusterInformation") &&
           bind(CloseCluster, "CloseCluster") && bind(OpenClusterResource, "OpenClusterResource") &&
           bind(CloseClusterResource, "CloseClusterResource") &&
           bind(GetClusterResourceKey, "GetClusterResourceKey") &&
           bind(ClusterRegOpenKey, "ClusterRegOpenKey") &&
           bind(ClusterRegQueryValue, "ClusterRegQueryValue") &&
           bind(ClusterRegCloseKey, "ClusterRegCloseKey") && bind(ClusterEnum, "ClusterEnum") &&
           bind(ClusterOpenEnum, "ClusterOpenEnum") && bind(ClusterCloseEnum, "ClusterCloseEnum") &&
           bind(ClusterResourceControl, "ClusterResourceControl");
}

bool CPDLInit::IsNT52OrLater() {
    const platform::SystemVersion version = platform::Version();
    return version.isNt && version.IsAtLeast(5, 2);
}

void CPDLInit::LoadClusterApi() {
    m_hClusApi = platform::Library::LoadSystem("ClusApi.dll");
    if (m_cluster.Bind(m_hClusApi)) return;
    m_hClusApi = {};
    m_cluster = {};
}

bool CPDLInit::IsClusterServer() const {
    if (!IsNT52OrLater() || !m_hClusApi) return false;
    void* cluster = m_cluster.OpenCluster(nullptr);
    if (!cluster) return false;
    DebugPrintf("It is a cluster server\n");
    m_cluster.CloseCluster(cluster);
    return true;
}

}  // namespace pcl5c
