// HP-GL/2 settings, and the shapes that leave the pen where it is.
#include "base/table.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {
namespace {

constexpr int kHatchFill = 3;
constexpr int kCrossHatchFill = 4;
constexpr int kNoScreening = 0;
constexpr int kMergeWithRop = 1;

enum LineAttribute : int32_t { kLineEnds = 1, kLineJoins = 2, kMiterLimit = 3 };

}  // namespace

// The command must have been opened by BeginHPGLCommand. Checking the buffer after each value lets
// a list be longer than the buffer.
void CPcl5cPrinter::PutIntList(std::span<const int32_t> values) {
    for (const int32_t value : values) {
        PutParameter(value);
        FlushIfHalfFull();
    }
}

void CPcl5cPrinter::PutFloatList(std::span<const float> values) {
    for (const float value : values) {
        PutParameter(value);
        FlushIfHalfFull();
    }
}

void CPcl5cPrinter::PutPointList(std::span<const Point> points) {
    for (const Point point : points) {
        PutParameter(point.x);
        PutParameter(point.y);
        FlushIfHalfFull();
    }
}

void CPcl5cPrinter::SendHPGL_IN() {
    SendHPGL("IN");
    // This has to be read before ResetPageState, which puts the entry back to its initial value.
    const bool unitIsDefault = m_page.unitOfMeasure.Value() == kDefaultUnitOfMeasure;
    ResetPageState();
    // IN does not take the PCL unit of measure back to its default.
    if (!unitIsDefault) m_page.unitOfMeasure.Forget();
}

void CPcl5cPrinter::SendHPGL_IR4(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    SendHPGL("IR", x1, y1, x2, y2);
    // IR moves the scaling points P1 and P2, so remembered ones no longer hold.
    m_page.hpgl.ForgetScalingPoints();
}

void CPcl5cPrinter::SendHPGL_SC(float xMin, float xMax, float yMin, float yMax, uint8_t type) {
    SendHPGL("SC", xMin, xMax, yMin, yMax, type);
    // The pen stays on its spot, which has other coordinates in the new units.
    m_page.position.Forget();
}

void CPcl5cPrinter::SendHPGL_IW(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    HpglCache& hpgl = m_page.hpgl;
    if (AnyChanged(hpgl.windowFrom.Update({x1, y1}), hpgl.windowTo.Update({x2, y2}))) {
        SendHPGL("IW", x1, y1, x2, y2);
        hpgl.windowIsDefault = false;
    }
    m_page.position.Forget();
}

void CPcl5cPrinter::SendHPGL_IWDefault() {
    if (!std::exchange(m_page.hpgl.windowIsDefault, true)) SendHPGL("IW");
    // Forgetting one corner is enough: the next SendHPGL_IW then finds a change and sends all four
    // coordinates, even if they equal the window used before.
    m_page.hpgl.windowFrom.Forget();
    m_page.position.Forget();
}

void CPcl5cPrinter::SendHPGL_AC(int32_t x, int32_t y) {
    if (m_page.hpgl.anchor.Update({x, y})) SendHPGL("AC", x, y);
}

// Shapes have no cache entry, since two equal calls must draw twice.
void CPcl5cPrinter::SendHPGL_CI(uint16_t radius) { SendHPGL("CI", radius); }

void CPcl5cPrinter::SendHPGL_WG(uint16_t radius, float start, float sweep) {
    SendHPGL("WG", radius, start, sweep);
}

void CPcl5cPrinter::SendHPGL_EW(uint16_t radius, float start, float sweep) {
    SendHPGL("EW", radius, start, sweep);
}

void CPcl5cPrinter::SendHPGL_RR(int32_t x, int32_t y) { SendHPGL("RR", x, y); }

void CPcl5cPrinter::SendHPGL_FP(uint8_t rule) { SendHPGL("FP", rule); }

void CPcl5cPrinter::SendHPGL_EP() { SendHPGL("EP"); }

// Sends no more parameters than the change needs. After type 2, length 10, mode 1, a call with 3,
// 10, 1 sends LT3, and one with 3, 12, 1 after that sends LT3,12.
void CPcl5cPrinter::SendHPGL_LT(uint8_t type, float length, uint8_t mode) {
    HpglCache& hpgl = m_page.hpgl;
    const bool typeChanged = hpgl.lineType.Update(type);
    if (type == kSolidLineType) {
        if (typeChanged) SendHPGL("LT");
        return;
    }
    // The printer keeps the parameters that are left off the end.
    const bool lengthChanged = hpgl.patternLength.Update(length);
    // The mode is tested first because it is the last parameter and cannot be sent without the
    // length before it. The length entry is updated earlier, so it is right in either case.
    if (hpgl.lineMode.Update(mode)) {
        SendHPGL("LT", type, length, mode);
    } else if (lengthChanged) {
        SendHPGL("LT", type, length);
    } else if (typeChanged) {
        SendHPGL("LT", type);
    }
}

void CPcl5cPrinter::SendHPGL_LA(uint8_t ends, uint8_t joins, uint16_t miterLimit) {
    // Room for three pairs of kind and value. If only the miter limit changes, to 5, the command
    // is LA3,5.
    int32_t pairs[6];
    size_t count = 0;
    const auto addIfChanged = [&](LineAttribute kind, CachedInt& entry, int32_t value) {
        if (!entry.Update(value)) return;
        pairs[count++] = kind;
        pairs[count++] = value;
    };
    addIfChanged(kLineEnds, m_page.hpgl.lineEnds, ends);
    addIfChanged(kLineJoins, m_page.hpgl.lineJoins, joins);
    addIfChanged(kMiterLimit, m_page.hpgl.miterLimit, miterLimit);
    // An LA without parameters would set all line attributes back to their defaults.
    if (count == 0) return;
    BeginHPGLCommand("LA");
    PutIntList({pairs, count});
}

void CPcl5cPrinter::SendHPGL_UL(uint8_t index, std::span<const float> gaps) {
    // The command stays open after the index, so the gaps continue its list: index 1 with gaps 50
    // and 50 gives UL1,50,50.
    SendHPGL("UL", index);
    PutFloatList(gaps);
}

void CPcl5cPrinter::SendHPGL_PW(float width, uint8_t pen) { SendHPGL("PW", width, pen); }

void CPcl5cPrinter::SendHPGL_WU(uint8_t unit) {
    if (m_page.hpgl.widthUnit.Update(unit)) SendHPGL("WU", unit);
}

void CPcl5cPrinter::SendHPGL_SP(uint8_t pen) {
    if (m_page.hpgl.selectedPen.Update(pen)) SendHPGL("SP", pen);
}

void CPcl5cPrinter::SendHPGL_FT(uint8_t type, uint16_t option1, uint16_t option2) {
    HpglCache& hpgl = m_page.hpgl;
    // The translation comes before the cache is asked, so the entry holds the id that the printer
    // was given and not the caller's.
    if (type == kPclPatternFill) option1 = GetDevicePatternId(option1);
    const bool changed = AnyChanged(hpgl.fillType.Update(type), hpgl.fillOption1.Update(option1));
    if (IsOneOf(type, {kHatchFill, kCrossHatchFill})) {
        // Passing the earlier result as an argument makes the update of the second option run even
        // when a change is already known. Fill types other than the hatches do not send that
        // option and leave its entry alone.
        if (AnyChanged(changed, hpgl.fillOption2.Update(option2))) SendHPGL("FT", type, option1, option2);
    } else if (changed) {
        SendHPGL("FT", type, option1);
    }
}

// Screening is remembered as a type and an option. Type 0 goes out alone and leaves the option
// entry as it was; for other types a change in either sends both.
void CPcl5cPrinter::SendHPGL_SV(uint8_t type, uint16_t option) {
    HpglCache& hpgl = m_page.hpgl;
    const bool typeChanged = hpgl.screenType.Update(type);
    if (type == kNoScreening) {
        if (typeChanged) SendHPGL("SV", type);
        return;
    }
    // As in SendHPGL_FT, the entry keeps the device's pattern id.
    if (type == kPclPatternFill) option = GetDevicePatternId(option);
    if (AnyChanged(typeChanged, hpgl.screenOption.Update(option))) SendHPGL("SV", type, option);
}

void CPcl5cPrinter::SendHPGL_MC(int16_t rop3) {
    // The operation is remembered in the page state itself, not among the HP-GL/2 entries.
    if (m_page.logicalOperation.Update(rop3)) SendHPGL("MC", kMergeWithRop, rop3);
}

void CPcl5cPrinter::SendHPGL_TR(int16_t mode) {
    if (m_page.hpgl.transparency.Update(mode)) SendHPGL("TR", mode);
}

}  // namespace pcl5c
