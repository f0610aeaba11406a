// Paths as HP-GL/2 lines, curves and polygons, and the memory of what the printer's polygon buffer holds.
// Every sender leaves the pen up.
#include <algorithm>

#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"
#include "render/path_records.h"

namespace pcl5c {
namespace {

constexpr size_t kBezierPoints = 3;

void SendSegments(CPcl5cPrinter& printer, std::span<const Point> points, bool bezier) {
    printer.SendHPGL_PD_PE();
    if (!bezier) {
        printer.SendHPGL_PD_PE(points);
    } else if (points.size() % kBezierPoints == 0) {
        for (size_t i = 0; i < points.size(); i += kBezierPoints) {
            printer.SendHPGL_BZ(points.subspan(i, kBezierPoints));
        }
    }
}

// Draws the figures, or puts them into the polygon buffer. False for a path without a point.
bool SendFigures(CPcl5cPrinter& printer, const PathRecord& first, bool polygon) {
    std::span<const Point> start;
    for (const PathRecord* record = &first; record; record = record->Next()) {
        std::span<const Point> points = PointsOf(*record);
        if (start.empty()) {
            if (points.empty()) continue;
            start = points.first(1);
            points = points.subspan(1);
            printer.SendHPGL_MovePE(start);
            if (polygon) printer.SendHPGL_PM(kBeginPolygon);
        } else if (record->flags.figureStart && !points.empty()) {
            start = points.first(1);
            points = points.subspan(1);
            printer.SendHPGL_PenUpPE(start);
        }
        SendSegments(printer, points, record->flags.bezier);
        if (!record->flags.closeFigure) continue;
        if (polygon) {
            printer.SendHPGL_PM(kCloseSubpolygon);
        } else {
            SendSegments(printer, start, false);
            printer.SendHPGL_PenUpPE();
        }
    }
    if (start.empty()) return false;
    if (polygon) printer.SendHPGL_PM(kEndPolygon);
    printer.SendHPGL_PenUpPE();
    return true;
}

}  // namespace

void CPdlPcl5C::SendPolyline(std::span<const Point> points) {
    if (points.size() < 2) return;
    m_pPrinter->SendHPGL_MovePE(points.first(1));
    m_pPrinter->SendHPGL_PD_PE(points.subspan(1));
    m_pPrinter->SendHPGL_PenUpPE();
}

bool CPdlPcl5C::SendPolygonPath(const PathRecord& first) { return SendFigures(*m_pPrinter, first, true); }

void CPdlPcl5C::FillPathGL2(CHostPath* path, bool hasBrush, uint32_t mix, FillFlags flags) {
    const PathRecord* first = FirstRecordOf(path);
    if (!first) return;
    // WG fills at once, with the fill type of the path before. Unless FP will hide that completely, WG has to
    // be the fill, and the only one.
    const bool hides = static_cast<uint8_t>(mix) == kMixCopyPen && m_byPatternKind != BrushKind::kCrossHatch;
    if (!hides && ShapeOf(*first) == PathShape::kWedge && !IsSamePath(*first)) {
        SetFillTypeGL2(flags);
        SendFillPath(*first, hasBrush);
    } else if (SendFillPath(*first, hasBrush)) {
        SetFillTypeGL2(flags);
        m_pPrinter->SendHPGL_FP(flags.winding);
    }
}

bool CPdlPcl5C::SendFillPath(const PathRecord& first, bool hasBrush) {
    if (IsSamePath(first)) return true;
    bool sent = false;
    switch (ShapeOf(first)) {
        case PathShape::kFigures: sent = SendPolygonPath(first); break;
        case PathShape::kEllipse: sent = SendEllipse(first); break;
        case PathShape::kWedge: sent = hasBrush && SendWedge(first, /*fill=*/true); break;
        case PathShape::kClosedArc:
        case PathShape::kOpenArc: sent = SendArc(first, /*polygon=*/true); break;
    }
    if (sent) SavePath(first);
    return sent;
}

void CPdlPcl5C::SendStrokePath(CHostPath* path) {
    const PathRecord* first = FirstRecordOf(path);
    if (!first) return;
    // Figures and open arcs go past the polygon buffer, which would close them.
    switch (ShapeOf(*first)) {
        case PathShape::kFigures: SendFigures(*m_pPrinter, *first, false); return;
        case PathShape::kOpenArc: SendArc(*first, /*polygon=*/false); return;
        case PathShape::kEllipse:
            if (!IsSamePath(*first) && !SendEllipse(*first)) return;
            break;
        case PathShape::kClosedArc:
            if (!(first->flags.arc && IsSamePath(*first)) && !SendArc(*first, /*polygon=*/true)) return;
            break;
        case PathShape::kWedge:
            if (IsSamePath(*first)) break;
            if (SendWedge(*first, /*fill=*/false)) SavePath(*first);
            return;
    }
    SavePath(*first);
    m_pPrinter->SendHPGL_EP();
}

bool CPdlPcl5C::IsSamePath(const PathRecord& first) const {
    return m_nCachedPathRecords != 0 && RawWord(first.flags) == RawWord(m_CachedPath.flags) &&
           std::ranges::equal(PointsOf(first), std::span(m_CachedPath.points).first(m_CachedPath.count));
}

void CPdlPcl5C::SavePath(const PathRecord& first) {
    m_nCachedPathRecords = 0;
    if (!first.flags.last || first.count > std::size(m_CachedPath.points)) return;
    m_CachedPath.flags = first.flags;
    m_CachedPath.count = first.count;
    std::ranges::copy(PointsOf(first), m_CachedPath.points);
    m_nCachedPathRecords = 1;
}

}  // namespace pcl5c
