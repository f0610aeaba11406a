// The entry points of the system's failover-cluster library.
#pragma once

#include <cstdint>

#include "platform/library.h"

namespace pcl5c {

struct ClusterApi {
    // False when one of the entry points is missing.
    bool Bind(const platform::Library& library);

    void*(PLATFORM_CALL* OpenCluster)(const char16_t* name) = nullptr;
    uint32_t(PLATFORM_CALL* GetClusterInformation)(void* cluster, char16_t* name, uint32_t* size,
                                                   void* info) = nullptr;
    int32_t(PLATFORM_CALL* CloseCluster)(void* cluster) = nullptr;
    void*(PLATFORM_CALL* OpenClusterResource)(void* cluster, const char16_t* name) = nullptr;
    int32_t(PLATFORM_CALL* CloseClusterResource)(void* resource) = nullptr;
    // These four are required of the library, but never called.
    void (*GetClusterResourceKey)() = nullptr;
    void (*ClusterRegOpenKey)() = nullptr;
    void (*ClusterRegQueryValue)() = nullptr;
    void (*ClusterRegCloseKey)() = nullptr;
    uint32_t(PLATFORM_CALL* ClusterEnum)(void* list, uint32_t index, uint32_t* type, char16_t* name,
                                         uint32_t* size) = nullptr;
    void*(PLATFORM_CALL* ClusterOpenEnum)(void* cluster, uint32_t type) = nullptr;
    uint32_t(PLATFORM_CALL* ClusterCloseEnum)(void* list) = nullptr;
    uint32_t(PLATFORM_CALL* ClusterResourceControl)(void* resource, void* node, uint32_t code, void* in,
                                                    uint32_t inBytes, void* out, uint32_t outBytes,
                                                    uint32_t* returnedBytes) = nullptr;
};

}  // namespace pcl5c
