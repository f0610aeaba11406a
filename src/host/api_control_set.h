// The interface through which the host's property sheets let the module take part in a job's settings.
#pragma once

#include <cstdint>

#include "host/abi.h"

namespace pcl5c {

class CHostSettings;

class CApiCtrlSetCollection {
public:
    virtual void* Destroy(uint32_t flags) = 0;
    virtual void SetValue(uint32_t value) = 0;
    virtual uint32_t GetValue() = 0;
    virtual uint32_t ReservedQueryA(uint32_t) = 0;
    virtual void ReservedNotifyA(uint32_t) = 0;
    virtual uint32_t ReservedQueryB(uint32_t, uint32_t) = 0;
    virtual uint32_t ReservedQueryC() = 0;
    virtual void ReservedNotifyB(uint32_t) = 0;
    virtual uint32_t ReservedQueryD() = 0;
    virtual void ReservedNotifyC(uint32_t) = 0;
    virtual void ReservedNotifyD(uint32_t) = 0;
    virtual void UpdateJobRecord(CHostSettings* settings) = 0;
    virtual void ReservedNotifyE(uint32_t) = 0;
    virtual void ReservedNotifyF(uint32_t) = 0;
    virtual void ReservedNotifyG() = 0;
    virtual void ReservedNotifyH() = 0;
    virtual void ReservedNotifyI(uint32_t) = 0;
    virtual void ReservedNotifyJ(uint32_t, uint32_t, uint32_t) = 0;
    virtual void ReservedNotifyK() = 0;
    virtual uint32_t ReservedQueryE() = 0;

protected:
    ~CApiCtrlSetCollection() = default;
};

}  // namespace pcl5c
