// The line and path operations: the choice between HP-GL/2 and the raster fallback, and the input window.
#include "module/pdl_pcl5c.h"
#include "pclwriter/pcl5c_printer.h"
#include "render/clip_rects.h"
#include "render/draw_call.h"
#include "render/raster_operation.h"

namespace pcl5c {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr float kLineMiterLimit = 5;
constexpr Rect kWidestWindow = {0, 0, INT16_MAX, INT16_MAX};

enum class Route { kNothing, kVectors, kRaster };

template <class Record>
Route RouteOf(CHostDraw& draw, const Record& record) {
    if (!record.pPath) return Route::kNothing;
    const int32_t complexity = draw.ClassifyPath(record.pClip, &record.rcBounds);
    if (complexity < 0) return Route::kNothing;
    return complexity > 1 || draw.NeedsRasterPath(record.pClip, record.pPath) ? Route::kRaster
                                                                              : Route::kVectors;
}

bool IsInvisible(CHostPen* pen) {
    return !pen || pen->GetStyle() == pen_style::kInvisible ||
           (pen->GetColor() == kWhite && pen->GetWidth() == 0);
}

bool IsSolidBlack(const BrushInfo* info) {
    return info && info->style == BrushStyle::kSolid && info->color == 0;
}

void SendWindow(CPcl5cPrinter& printer, int64_t left, int64_t top, int64_t right, int64_t bottom) {
    printer.SendHPGL_IW(static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
                        static_cast<int16_t>(bottom));
}

void SendWindow(CPcl5cPrinter& printer, const Rect& window) {
    SendWindow(printer, window.left, window.top, window.right, window.bottom);
}

// The host has cut the bounds of a path to its clip.
template <class Record>
void SendPathWindow(CPcl5cPrinter& printer, const Record& record) {
    if (record.pClip) {
        SendWindow(printer, record.rcBounds);
    } else {
        printer.SendHPGL_IWDefault();
    }
}

}  // namespace

int32_t CPdlPcl5C::EmitLineTo(uint32_t, LineToRecord* record) {
    m_bBlankText = false;
    return Draw("CPdlPcl5C::EmitLineTo()", record, [&] {
        BeginVectors(record->dwMix);
        RealizeBrush(record->pBrush);
        SetScreenedVectorsGL2();
        SetPenWidth(1);
        if (!record->pBrush || IsSolidBlack(record->pBrush->GetBrushInfo())) SetSolidLine();
        SetLineAttributes(pen_style::kButtEnds | pen_style::kMiterJoins, kLineMiterLimit);
        SendClipRegionGL2(record->pClip);
        const DrawCall call(*m_pHostDraw, record->pClip, record->pTarget);
        SendPolylineClipped({record->pPoints, record->pPoints ? record->nPoints : 0}, record->pClip);
    });
}

int32_t CPdlPcl5C::EmitFillPath(uint32_t, FillPathRecord* record) {
    m_bBlankText = false;
    return Draw("CPdlPcl5C::EmitFillPath()", record, [&] {
        const bool transparent = IsTransparentPatternFill(record->pBrush, record->dwMix, record->dwBackMix);
        const Route route = RouteOf(*m_pHostDraw, *record);
        if (route == Route::kRaster) {
            const DrawCall call(*m_pHostDraw, record->pClip, record->pTarget);
            m_pPrinter->SetPixelPlacement(kGridIntersection);
            FillPathRaster(*record);
        } else if (route == Route::kVectors) {
            BeginVectors(record->dwMix);
            RealizeBrush(record->pBrush, transparent);
            SendPathWindow(*m_pPrinter, *record);
            FillPathGL2(record->pPath, record->pBrush != nullptr, record->dwMix, record->dwFillFlags);
        }
    });
}

int32_t CPdlPcl5C::EmitStrokePath(uint32_t, StrokePathRecord* record) {
    m_bBlankText = false;
    return Draw("CPdlPcl5C::EmitStrokePath()", record, [&] {
        const Route route = IsInvisible(record->pPen) ? Route::kNothing : RouteOf(*m_pHostDraw, *record);
        if (route == Route::kRaster) {
            const DrawCall call(*m_pHostDraw, record->pClip, record->pTarget);
            m_pPrinter->SetPixelPlacement(kGridIntersection);
            StrokePathRaster(*record);
        } else if (route == Route::kVectors) {
            CHostPen& pen = *record->pPen;
            BeginVectors(record->dwMix);
            RealizePen(pen);
            SetScreenedVectorsGL2();
            SetLineAttributes(pen.GetStyle(), record->fMiterLimit);
            SetPenWidth(pen.GetWidth());
            SendPathWindow(*m_pPrinter, *record);
            SetLineType(pen);
            SendStrokePath(record->pPath);
        }
    });
}

int32_t CPdlPcl5C::EmitStrokeAndFillPath(uint32_t, StrokeAndFillPathRecord* record) {
    m_bBlankText = false;
    return Draw("CPdlPcl5C::EmitStrokeAndFillPath()", record, [&] {
        const bool transparent = IsTransparentPatternFill(record->pBrush, record->dwMix, record->dwBackMix);
        const Route route = RouteOf(*m_pHostDraw, *record);
        if (route == Route::kRaster) {
            m_pPrinter->SetPixelPlacement(kGridIntersection);
            const DrawCall call(*m_pHostDraw, record->pClip, record->pTarget);
            StrokeAndFillPathRaster(*record);
        } else if (route == Route::kVectors) {
            BeginVectors(record->dwMix);
            SendPathWindow(*m_pPrinter, *record);
            RealizeBrush(record->pBrush, transparent);
            FillPathGL2(record->pPath, record->pBrush != nullptr, record->dwMix, record->dwFillFlags);
            if (!record->pPen) return;
            CHostPen& pen = *record->pPen;
            RealizePen(pen);
            SetPenWidth(pen.GetWidth());
            SetLineAttributes(pen.GetStyle(), record->fMiterLimit);
            SetLineType(pen);
            SetScreenedVectorsGL2();
            SendStrokePath(record->pPath);
        }
    });
}

void CPdlPcl5C::BeginVectors(uint32_t mix) {
    m_pPrinter->SetPixelPlacement(kGridCentered);
    SetRop2GL2(mix);
}

void CPdlPcl5C::SendClipRegionGL2(CHostClip* clip) {
    if (!clip) {
        m_pPrinter->SendHPGL_IWDefault();
    } else if (!clip->HasRegion()) {
        SendWindow(*m_pPrinter, kWidestWindow);
    } else if (Rect* bounds = clip->GetRegionBounds()) {
        ClampToPrintableArea(*bounds);
        SendWindow(*m_pPrinter, *bounds);
    }
}

// HP-GL/2 has one window, so the line is drawn again through each rectangle of the clip.
void CPdlPcl5C::SendPolylineClipped(std::span<const Point> points, CHostClip* clip) {
    const auto windows = ClipRectsOf(*m_pHostDraw, clip);
    if (!windows) return;
    if (windows->empty()) {
        m_pPrinter->SendHPGL_IWDefault();
        SendPolyline(points);
    }
    for (const Rect& window : *windows) {
        SendWindow(*m_pPrinter, int64_t{window.left} - 1, int64_t{window.top} - 1, window.right,
                   window.bottom);
        SendPolyline(points);
    }
}

}  // namespace pcl5c
