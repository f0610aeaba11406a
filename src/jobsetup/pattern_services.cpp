// What the drawing operations ask the job set-up about patterns.
#include "base/table.h"
#include "host/drawing_records.h"
#include "host/lent.h"
#include "jobsetup/pdl_init.h"

namespace pcl5c {
namespace {

constexpr int kCoarsestFactor = 4;
constexpr Mapping<int, int> kFinerFactors[] = {{2, 2}, {3, 1}};

}  // namespace

int CPDLInit::GetHalftoneFactor() const {
    const DmPrivate* priv = m_pHostPrint ? PrivateOf(*m_pHostPrint) : nullptr;
    if (!priv) return kCoarsestFactor;
    return Lookup(kFinerFactors, priv->wHalftone.patternScale).value_or(kCoarsestFactor);
}

bool CPDLInit::IsTransparentPatternFill(CHostBrush* brush, uint32_t foreMix, uint32_t backMix) {
    return brush && (brush->IsPattern() || brush->IsFixedScale()) && foreMix == kMixCopyPen &&
           backMix == kMixNoOperation;
}

}  // namespace pcl5c
