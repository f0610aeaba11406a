// Ellipses, wedges and arcs. HP-GL/2 knows circles only, so an oval is a circle under a scaling that lasts as
// long as its shape.
#include <cmath>
#include <utility>

#include "base/numbers.h"
#include "host/lent.h"
#include "module/dot_scaling.h"
#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"
#include "render/path_records.h"

namespace pcl5c {
namespace {

constexpr double kDegreesPerRadian = 57.29578;
constexpr double kRadiansPerDegree = 0.017453;
constexpr uint32_t kEllipsePoints = 2;
constexpr uint32_t kArcPoints = 5;  // two corners, the two rays, and one of the host's own

int32_t Round(double value) { return TruncateToInt32(std::round(value)); }

// The box around an oval. A side of 0 counts as one pixel, since the printer refuses a scaling by 0.
struct Box {
    explicit Box(std::span<const Point> corners)
        : centre{Middle(corners[0].x, corners[1].x), Middle(corners[0].y, corners[1].y)},
          width(Side(corners[0].x, corners[1].x)),
          height(Side(corners[0].y, corners[1].y)) {}

    static int32_t Middle(int64_t from, int64_t to) { return static_cast<int32_t>((from + to) / 2); }
    static float Side(int64_t from, int64_t to) { return from == to ? 1 : static_cast<float>(to - from); }

    Point centre;
    float width;
    float height;
};

// Stretches the user units of the page while it lives.
class StretchedUnits {
public:
    StretchedUnits(CPcl5cPrinter& printer, int dpi, float x, float y)
        : m_printer(printer), m_dpi(dpi), m_stretched(x != 1 || y != 1) {
        if (m_stretched) SendDotScaling(printer, dpi, x, y);
    }
    ~StretchedUnits() {
        if (m_stretched) SendDotScaling(m_printer, m_dpi);
    }
    StretchedUnits(const StretchedUnits&) = delete;
    StretchedUnits& operator=(const StretchedUnits&) = delete;

private:
    CPcl5cPrinter& m_printer;
    int m_dpi;
    bool m_stretched;
};

// The oval of a wedge or arc as a circle: the units along its longer side are stretched.
class Circle {
public:
    explicit Circle(const Box& box) {
        if (box.width < box.height) {
            stretchY = box.height / box.width;
            m_sy = box.width / box.height;
        } else if (box.width > box.height) {
            stretchX = box.width / box.height;
            m_sx = box.height / box.width;
        }
        radius = static_cast<uint16_t>(TruncateToInt32(std::abs(box.width * m_sx / 2)));
        centre = {Round(static_cast<float>(box.centre.x) * m_sx),
                  Round(static_cast<float>(box.centre.y) * m_sy)};
    }

    float Dx(Point point) const { return static_cast<float>(point.x) * m_sx - static_cast<float>(centre.x); }
    float Dy(Point point) const { return static_cast<float>(point.y) * m_sy - static_cast<float>(centre.y); }
    float AngleOf(Point point) const { return CPdlPcl5C::GetAngleDegrees(Dx(point), Dy(point)); }

    // Where the ray through the point meets the circle.
    Point Meet(Point point) const {
        const double angle = AngleOf(point) * kRadiansPerDegree;
        const double rise = radius * std::sin(angle);
        return {Round(centre.x + radius * std::cos(angle)),
                Round(centre.y + (Dy(point) >= 0 ? std::abs(rise) : -rise))};
    }

    float stretchX = 1;
    float stretchY = 1;
    uint16_t radius;
    Point centre;  // in the stretched units

private:
    float m_sx = 1;
    float m_sy = 1;
};

}  // namespace

float CPdlPcl5C::GetAngleDegrees(double dx, double dy) {
    if (dx == 0) return dy == 0 ? 0 : dy < 0 ? 90 : 270;
    const double acute = std::atan(std::abs(dy / dx)) * kDegreesPerRadian;
    if (dy <= 0) return static_cast<float>(dx > 0 ? acute : 180 - acute);
    return static_cast<float>(dx > 0 ? 360 - acute : 180 + acute);
}

bool CPdlPcl5C::SendEllipse(const PathRecord& record) {
    const std::span<const Point> corners = PointsOf(record);
    if (!record.flags.last || corners.size() != kEllipsePoints || corners[1].x <= corners[0].x) return false;
    const Box box(corners);
    m_pPrinter->SendHPGL_MovePE({&box.centre, 1});
    {
        const StretchedUnits units(*m_pPrinter, DpiOf(*m_pHostPrint), 1, box.height / box.width);
        m_pPrinter->SendHPGL_PM(kBeginPolygon);
        m_pPrinter->SendHPGL_CI(static_cast<uint16_t>(TruncateToInt32(box.width)) / 2);
        m_pPrinter->SendHPGL_PM(kCloseSubpolygon);
        m_pPrinter->SendHPGL_PM(kEndPolygon);
    }
    m_pPrinter->SendHPGL_PenUpPE();
    return true;
}

bool CPdlPcl5C::SendWedge(const PathRecord& record, bool fill) {
    const std::span<const Point> points = PointsOf(record);
    if (!record.flags.last || points.size() != kArcPoints) return false;
    const Box box(points);
    const Circle circle(box);
    float from = circle.AngleOf(points[2]);
    float to = circle.AngleOf(points[3]);
    if (box.height / box.width < 0) std::swap(from, to);
    const float sweep = from >= to ? to + 360 - from : to - from;

    m_pPrinter->SendHPGL_MovePE({&box.centre, 1});
    {
        // The page's y axis points down, which turns the printer's angles clockwise.
        const StretchedUnits units(*m_pPrinter, DpiOf(*m_pHostPrint), circle.stretchX, circle.stretchY);
        if (fill) {
            m_pPrinter->SendHPGL_WG(circle.radius, -to, sweep);
        } else {
            m_pPrinter->SendHPGL_EW(circle.radius, -to, sweep);
        }
    }
    m_pPrinter->SendHPGL_PenUpPE();
    return true;
}

bool CPdlPcl5C::SendArc(const PathRecord& record, bool polygon) {
    const std::span<const Point> points = PointsOf(record);
    if (!record.flags.last || points.size() != kArcPoints) return false;
    const Circle circle{Box(points)};
    const Point start = circle.Meet(points[2]);
    const float from = circle.AngleOf(points[2]);
    float to = circle.AngleOf(points[3]);
    if (to <= from) to += 360;

    const StretchedUnits units(*m_pPrinter, DpiOf(*m_pHostPrint), circle.stretchX, circle.stretchY);
    m_pPrinter->SendHPGL_MovePE({&start, 1});
    if (polygon) m_pPrinter->SendHPGL_PM(kBeginPolygon);
    m_pPrinter->SendHPGL_PD_PE();
    m_pPrinter->SendHPGL_AA(circle.centre.x, circle.centre.y, -(to - from));
    if (polygon) m_pPrinter->SendHPGL_PM(kEndPolygon);
    m_pPrinter->SendHPGL_PenUpPE();
    return true;
}

}  // namespace pcl5c
