// The client object of the print-management companion library. Slots 1 and 2 are provisional.
#pragma once

#include <cstdint>

#include "host/abi.h"

namespace pcl5c {

class CPrintMgmtClient {
public:
    virtual void* Release(uint32_t flags) = 0;
    virtual uint32_t GetValue(uint32_t id, char16_t* buffer, uint32_t* size) = 0;
    virtual uint32_t SetValue(uint32_t id, const char16_t* text) = 0;

protected:
    ~CPrintMgmtClient() = default;
};

}  // namespace pcl5c
