#include "platform/canvas.h"

#include "platform/handle.h"
#include "platform/windows/win32.h"

namespace pcl5c::platform {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

Handle OwnObject(HGDIOBJ object) {
    return {object, {[](void* handle) { DeleteObject(handle); }}};
}

// An object cannot be deleted while it is selected, so a selection is declared after its object.
class Selection {
public:
    Selection(HDC context, HGDIOBJ object) : m_context(context), m_previous(SelectObject(context, object)) {}
    ~Selection() {
        if (m_previous) SelectObject(m_context, m_previous);
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

    bool Succeeded() const { return m_previous != nullptr; }

private:
    HDC m_context;
    HGDIOBJ m_previous;
};

Handle MakeFont(const CanvasFont& font) {
    LOGFONTA description = {};
    description.lfHeight = font.height;
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfCharSet = font.charset;
    font.face.copy(description.lfFaceName, LF_FACESIZE - 1);
    return OwnObject(CreateFontIndirectA(&description));
}

RECT AsRect(const CanvasBox& box) { return {box.left, box.top, box.right, box.bottom}; }

class GdiCanvas final : public Canvas {
public:
    explicit GdiCanvas(void* bitmap) : m_bitmap(Context(), bitmap) { SetTextColor(Context(), kBlack); }
    // GDI may still hold calls back, and the pixels are read straight from memory.
    ~GdiCanvas() override { GdiFlush(); }

    bool IsOpen() const { return m_bitmap.Succeeded(); }

    void FillBlack(const CanvasBox& box) override {
        const RECT rect = AsRect(box);
        FillRect(Context(), &rect, static_cast<HBRUSH>(m_black.get()));
    }

    void DrawBox(const CanvasBox& box) override {
        Rectangle(Context(), box.left, box.top, box.right, box.bottom);
    }

    void FillPolygon(std::span<const CanvasPoint> corners, uint8_t gray) override {
        if (corners.empty()) return;
        const Handle brush = OwnObject(CreateSolidBrush(RGB(gray, gray, gray)));
        const Selection selection(Context(), brush.get());
        BeginPath(Context());
        MoveToEx(Context(), corners.front().x, corners.front().y, nullptr);
        for (const CanvasPoint& corner : corners.subspan(1)) LineTo(Context(), corner.x, corner.y);
        CloseFigure(Context());
        EndPath(Context());
        FillPath(Context());
    }

    void WriteLine(const CanvasText& text, const CanvasFont& font, const CanvasBox& box,
                   TextPlacement placement) override {
        const Handle handle = MakeFont(font);
        const Selection selection(Context(), handle.get());
        if (const auto* narrow = std::get_if<std::string>(&text)) {
            Write(TextOutA, DrawTextA, narrow->c_str(), box, placement);
        } else {
            Write(TextOutW, DrawTextW, AsWchar(std::get<std::u16string>(text).c_str()), box, placement);
        }
    }

private:
    HDC Context() const { return static_cast<HDC>(m_context.get()); }

    template <class Char>
    void Write(auto textOut, auto drawText, const Char* text, const CanvasBox& box, TextPlacement placement) {
        const auto length = static_cast<int>(std::char_traits<Char>::length(text));
        if (placement == TextPlacement::kTopLeft) {
            textOut(Context(), box.left, box.top, text, length);
            return;
        }
        RECT rect = AsRect(box);
        const UINT alignment = placement == TextPlacement::kCentered ? DT_CENTER : DT_RIGHT | DT_RTLREADING;
        drawText(Context(), text, length, &rect, alignment | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }

    Handle m_context{CreateCompatibleDC(nullptr), {[](void* handle) { DeleteDC(static_cast<HDC>(handle)); }}};
    Handle m_pen = OwnObject(CreatePen(PS_SOLID, kPenWidth, kBlack));
    Handle m_black = OwnObject(CreateSolidBrush(kBlack));
    Handle m_white = OwnObject(CreateSolidBrush(kWhite));
    Selection m_bitmap;
    Selection m_selectedPen{Context(), m_pen.get()};
    Selection m_selectedBrush{Context(), m_white.get()};
};

}  // namespace

std::unique_ptr<Canvas> Canvas::Open(const CanvasBitmap& bitmap) {
    auto canvas = std::make_unique<GdiCanvas>(bitmap.handle);
    if (!canvas->IsOpen()) return nullptr;
    return canvas;
}

}  // namespace pcl5c::platform
