// The module's part in the host's property sheets. Only UpdateJobRecord carries a rule.
#pragma once

#include "host/api_control_set.h"

namespace pcl5c {

// Keeps one number for the host, which UpdateJobRecord compares with the job's mapped variant
// code. The other calls of the interface are answered without any effect on that number.
class CPdl5CControlSet final : public CApiCtrlSetCollection {
public:
    void* Destroy(uint32_t flags) override { return DestroyObject(this, flags); }
    void SetValue(uint32_t value) override { m_dwValue = value; }
    uint32_t GetValue() override { return m_dwValue; }
    void UpdateJobRecord(CHostSettings* settings) override;

    // The reserved queries answer 0 whatever their arguments, and the reserved notifications do
    // nothing.
    uint32_t ReservedQueryA(uint32_t) override { return 0; }
    uint32_t ReservedQueryB(uint32_t, uint32_t) override { return 0; }
    uint32_t ReservedQueryC() override { return 0; }
    uint32_t ReservedQueryD() override { return 0; }
    uint32_t ReservedQueryE() override { return 0; }
    void ReservedNotifyA(uint32_t) override {}
    void ReservedNotifyB(uint32_t) override {}
    void ReservedNotifyC(uint32_t) override {}
    void ReservedNotifyD(uint32_t) override {}
    void ReservedNotifyE(uint32_t) override {}
    void ReservedNotifyF(uint32_t) override {}
    void ReservedNotifyG() override {}
    void ReservedNotifyH() override {}
    void ReservedNotifyI(uint32_t) override {}
    void ReservedNotifyJ(uint32_t, uint32_t, uint32_t) override {}
    void ReservedNotifyK() override {}

private:
    // Until SetValue is called this is 0, so a job whose variant code maps to 0 already counts as
    // a match.
    uint32_t m_dwValue = 0;
};

}  // namespace pcl5c
