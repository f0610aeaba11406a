#include "host/lent.h"
#include "jobsetup/pdl_init.h"

namespace pcl5c {

bool CPDLInit::IsLargeModel(CHostPrint& host) const {
    const MdBase* model = ModelOf(host);
    if (!model) return false;
    if (m_nModelSeries == 4 && m_nModelNumber >= 10) return true;
    return model->Series() >= 3 && model->Number() >= 62 && model->Number() != 70;
}

uint8_t CPDLInit::GetReservedFlag() const { return m_bReservedFlag; }

void CPDLInit::SetReservedFlag(uint8_t value) { m_bReservedFlag = value; }

std::string CPDLInit::DigitCharsToValues(std::string_view digits) {
    std::string values;
    for (const char digit : digits) {
        const int value = digit >= '0' ? digit - '0' : digit;
        values += static_cast<char>(value >= 0 && value <= 9 ? value : 0);
    }
    return values;
}

}  // namespace pcl5c
