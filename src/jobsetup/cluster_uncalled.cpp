// What a clustered spooler's driver directory would be derived from. No job needs it.
#include <memory>

#include "diag/trace.h"
#include "host/lent.h"
#include "jobsetup/pdl_init.h"
#include "platform/files.h"

namespace pcl5c {
namespace {

constexpr uint32_t kTextSize = 260;
constexpr uint32_t kEnumResources = 4;
constexpr uint32_t kGetResourceName = 0x01000029;
constexpr uint32_t kGetResourceType = 0x0100002D;
constexpr uint32_t kGetResourceId = 0x01000039;

template <class Close>
auto Own(void* handle, Close close) {
    return std::unique_ptr<void, Close>(handle, close);
}

std::optional<std::u16string> ResourceText(const ClusterApi& api, void* resource, uint32_t code) {
    char16_t text[kTextSize] = {};
    uint32_t bytes = 0;
    if (api.ClusterResourceControl(resource, nullptr, code, nullptr, 0, text, sizeof text, &bytes) != 0)
        return std::nullopt;
    return std::u16string(FieldText(text));
}

}  // namespace

bool CPDLInit::ReadSpoolerResource(uint32_t code, const char* what, std::u16string& text) const {
    if (!m_hClusApi) return false;
    if (!text.empty()) return true;
    const auto cluster = Own(m_cluster.OpenCluster(nullptr), m_cluster.CloseCluster);
    if (!cluster) return false;
    const auto list =
        Own(m_cluster.ClusterOpenEnum(cluster.get(), kEnumResources), m_cluster.ClusterCloseEnum);
    if (!list) return false;

    for (uint32_t index = 0;; ++index) {
        char16_t name[kTextSize] = {};
        uint32_t size = kTextSize;
        uint32_t type = 0;
        if (m_cluster.ClusterEnum(list.get(), index, &type, name, &size) != 0) return false;
        const auto resource =
            Own(m_cluster.OpenClusterResource(cluster.get(), name), m_cluster.CloseClusterResource);
        if (!resource || ResourceText(m_cluster, resource.get(), kGetResourceType) != u"Print Spooler")
            continue;

        const auto answer = ResourceText(m_cluster, resource.get(), code);
        if (!answer) {
            DebugPrintf("Print Spooler resource %s could not be retrieved", what);
            return false;
        }
        text = *answer;
        DebugPrintf("Print Spooler resource %s: %s", what, CopyString(text).c_str());
        return true;
    }
}

bool CPDLInit::GetPrintSpoolerResourceID() {
    const CFuncTrace trace("CPDLInit::GetPrintSpoolerResourceID ()");
    return ReadSpoolerResource(kGetResourceId, "ID", m_wszSpoolerResourceId);
}

bool CPDLInit::GetPrintSpoolerResourceName() {
    const CFuncTrace trace("CPDLInit::GetPrintSpoolerResourceName ()");
    return ReadSpoolerResource(kGetResourceName, "name", m_wszSpoolerResourceName);
}

bool CPDLInit::GetW2k3ClusterDriverPath() {
    const auto system = platform::SystemDirectory();
    if (!system) return false;
    const std::u16string path =
        CopyString(*system) + u"\\spool\\drivers\\" + m_wszSpoolerResourceId + u"\\Drivers";
    m_wszClusterDriverPath = path.substr(0, kTextSize - 1);
    DebugPrintf("CPDLInit::GetW2k3ClusterDriverPath - %s", CopyString(m_wszClusterDriverPath).c_str());
    return true;
}

void CPDLInit::CheckClusterName(CHostPrint& host) {
    if (!m_bClusterServer || !m_hClusApi) return;
    std::u16string_view server = TextOrEmpty(AskSettings(host, &CHostSettings::GetServerName));
    server.remove_prefix(std::min(server.find_first_not_of(u'\\'), server.size()));
    server = server.substr(0, server.find(u'\\'));

    const auto cluster = Own(m_cluster.OpenCluster(nullptr), m_cluster.CloseCluster);
    char16_t name[16] = {};
    uint32_t size = std::size(name);
    if (cluster && m_cluster.GetClusterInformation(cluster.get(), name, &size, nullptr) == 0 &&
        FieldText(name) != server) {
        m_bClusterServer = false;
    }
}

}  // namespace pcl5c
