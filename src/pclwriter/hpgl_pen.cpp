// Commands that move the HP-GL/2 pen, and the polyline encoding (PE), whose points are relative to the pen.
#include <cmath>

#include "base/numbers.h"
#include "pclwriter/pcl5c_printer.h"

namespace pcl5c {
namespace {

constexpr uint64_t kPeBase = 64;
constexpr uint64_t kPeDigit = 63;
constexpr uint64_t kPeLastDigit = 191;
constexpr float kFullTurn = 360;

constexpr Point kNoMove[] = {{0, 0}};

void Advance(CachedInt& coordinate, int32_t delta) {
    if (coordinate.IsSet()) coordinate.Set(ClampToInt32(int64_t{coordinate.Value()} + delta));
}

}  // namespace

void CPcl5cPrinter::PutPENumber(int64_t value) {
    // The sign goes in the lowest bit, and the least significant digit comes first.
    const auto bits = static_cast<uint64_t>(value);
    uint64_t rest = value >= 0 ? 2 * bits : 1 - 2 * bits;
    for (; rest >= kPeBase; rest /= kPeBase) Put(static_cast<char>(rest % kPeBase + kPeDigit));
    Put(static_cast<char>(rest + kPeLastDigit));
}

void CPcl5cPrinter::PutPEPoint(int64_t x, int64_t y, bool penUp, bool absolute) {
    if (penUp) Put('<');
    if (absolute) Put('=');
    PutPENumber(x);
    PutPENumber(y);
    FlushIfHalfFull();
    m_byGlState = GlState::kParameters;
}

void CPcl5cPrinter::PutPEAbsolute(std::span<const Point> points, bool penUp) {
    Point previous = m_page.position.Value();
    // A negative PCL cursor move is relative, so it leaves the pen at an unknown place. Unset is negative
    // too.
    bool known = previous.x >= 0 && previous.y >= 0;
    for (const Point point : points) {
        const Point origin = known ? previous : Point{0, 0};
        PutPEPoint(int64_t{point.x} - origin.x, int64_t{point.y} - origin.y, penUp, !known);
        previous = point;
        known = true;
    }
}

void CPcl5cPrinter::PutPERelative(std::span<const Point> deltas, bool penUp) {
    for (const Point delta : deltas) PutPEPoint(delta.x, delta.y, penUp, false);
}

void CPcl5cPrinter::MovePositionBy(Point delta) {
    Advance(m_page.position.x, delta.x);
    Advance(m_page.position.y, delta.y);
}

void CPcl5cPrinter::RecordPolygonStart(Point start) {
    if (m_page.hpgl.inPolygon && !m_page.hpgl.polygonStart.IsSet()) m_page.hpgl.polygonStart.Set(start);
}

void CPcl5cPrinter::Plot(std::span<const Point> points, bool penDown) {
    BeginHPGLCommand("PE");
    if (m_page.hpgl.relative) {
        PutPERelative(points, !penDown);
        MovePositionBy(points.front());
        RecordPolygonStart(m_page.position.Value());
        for (const Point delta : points.subspan(1)) MovePositionBy(delta);
    } else {
        PutPEAbsolute(points, !penDown);
        RecordPolygonStart(points.front());
        m_page.position.Set(points.back());
    }
    m_page.hpgl.pen = {penDown, penDown};
}

void CPcl5cPrinter::SendHPGL_MovePE(std::span<const Point> points) {
    const bool wasRelative = std::exchange(m_page.hpgl.relative, false);
    if (!points.empty()) return Plot(points, IsPenDown());
    if (wasRelative) SendHPGL("PA");
}

void CPcl5cPrinter::SendHPGL_PD_PE(std::span<const Point> points) {
    if (!points.empty()) return Plot(points, true);
    RecordPolygonStart(m_page.position.Value());
    if (!IsPenDown()) SendHPGL("PD");
    m_page.hpgl.pen = {true, true};
}

void CPcl5cPrinter::SendHPGL_PenUpPE(std::span<const Point> points) {
    if (!points.empty()) return Plot(points, false);
    if (!m_page.hpgl.pen.lowered) return;
    BeginHPGLCommand("PE");
    PutPERelative(kNoMove, true);
    m_page.hpgl.pen = {};
}

void CPcl5cPrinter::MovePenTo(Point to) {
    SendHPGL_PenUpPE();  // PA would draw a line with a lowered pen
    SendHPGL("PA", to.x, to.y);
    m_page.position.Set(to);
}

void CPcl5cPrinter::BeginCurve(LetterPair mnemonic) {
    // A curve has no pen flag of its own, and an earlier visit to HP-GL/2 may have left the pen lowered.
    if (!IsPenDown()) SendHPGL_PenUpPE();
    RecordPolygonStart(m_page.position.Value());
    BeginHPGLCommand(mnemonic);
}

void CPcl5cPrinter::SendHPGL_BZ(std::span<const Point> points) {
    if (points.empty()) return;
    BeginCurve("BZ");
    PutPointList(points);
    m_page.position.Set(points.back());
}

void CPcl5cPrinter::SendHPGL_AA(int32_t x, int32_t y, float sweep) {
    BeginCurve("AA");
    PutParameter(x);
    PutParameter(y);
    PutParameter(sweep);
    // Only the printer knows where the arc ends.
    if (std::fmod(sweep, kFullTurn) != 0) m_page.position.Forget();
}

bool CPcl5cPrinter::SendHPGL_PM(uint8_t mode) {
    HpglCache& hpgl = m_page.hpgl;
    if (mode > kEndPolygon) return false;
    if (mode == kBeginPolygon) {
        SendHPGL("PM");
        hpgl.polygonStart = m_page.position;
        hpgl.penBeforePolygon = hpgl.pen;
        hpgl.inPolygon = true;
        return true;
    }
    SendHPGL("PM", mode);
    m_page.position = std::exchange(hpgl.polygonStart, {});
    hpgl.inPolygon = hpgl.inPolygon && mode == kCloseSubpolygon;
    if (mode == kEndPolygon) hpgl.pen = hpgl.penBeforePolygon;
    return true;
}

}  // namespace pcl5c
