#include "platform/dialogs.h"

#include <algorithm>

#include "platform/windows/win32.h"

namespace pcl5c::platform {
namespace {

HWND Native(Window window) { return static_cast<HWND>(window); }

int Ask(Window window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageA(Native(window), message, wParam, lParam);
}

template <class Create, class Char>
Handle CreateInterfaceFont(Create create, int height, uint8_t charset, const Char* face) {
    return Handle(create(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, charset, OUT_TT_PRECIS,
                         CLIP_EMBEDDED, PROOF_QUALITY, 0, face),
                  {[](void* font) { DeleteObject(font); }});
}

void SetItemData(Window list, LRESULT item, uint32_t data) {
    // An index of -1 would give the data to every item.
    if (item >= 0) Ask(list, LB_SETITEMDATA, item, data);
}

}  // namespace

int RunDialog(bool ansi, void* instance, uint16_t templateId, Window parent, DialogProcedure procedure) {
    auto* module = static_cast<HINSTANCE>(instance);
    auto* native = reinterpret_cast<DLGPROC>(reinterpret_cast<void (*)()>(procedure));
    return ansi ? DialogBoxParamA(module, MAKEINTRESOURCEA(templateId), Native(parent), native, 0)
                : DialogBoxParamW(module, MAKEINTRESOURCEW(templateId), Native(parent), native, 0);
}

void CloseDialog(Window dialog, int result) { EndDialog(Native(dialog), result); }

Window DialogItem(Window dialog, int id) { return GetDlgItem(Native(dialog), id); }

void* UserData(Window window) {
    return reinterpret_cast<void*>(GetWindowLongPtrA(Native(window), GWLP_USERDATA));
}

void SetUserData(Window window, void* data) {
    SetWindowLongPtrA(Native(window), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(data));
}

void SetText(Window window, const std::string& text) { SetWindowTextA(Native(window), text.c_str()); }

void SetText(Window window, const std::u16string& text) {
    SetWindowTextW(Native(window), AsWchar(text.c_str()));
}

void SetChecked(Window checkBox, bool checked) {
    Ask(checkBox, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

void SetVisible(Window window, bool visible) { ShowWindow(Native(window), visible ? SW_SHOW : SW_HIDE); }

void SetEnabled(Window window, bool enabled) { EnableWindow(Native(window), enabled); }

void GiveFocus(Window window) {
    if (window) SetFocus(Native(window));
}

void BringToFront(Window window) {
    SetWindowPos(Native(window), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    GiveFocus(window);
    SetForegroundWindow(Native(window));
}

WindowRect ScreenRect(Window window) {
    RECT rect = {};
    GetWindowRect(Native(window), &rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

WindowPoint ToClient(Window window, WindowPoint onScreen) {
    POINT point = {onScreen.x, onScreen.y};
    ScreenToClient(Native(window), &point);
    return {point.x, point.y};
}

void Place(Window window, const WindowRect& rect) {
    MoveWindow(Native(window), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

int VerticalDpi(Window window) {
    HDC context = GetDC(Native(window));
    const int dpi = GetDeviceCaps(context, LOGPIXELSY);
    ReleaseDC(Native(window), context);
    return dpi;
}

Font::Font(int height, uint8_t charset, const std::string& face)
    : m_handle(CreateInterfaceFont(CreateFontA, height, charset, face.c_str())) {}

Font::Font(int height, uint8_t charset, const std::u16string& face)
    : m_handle(CreateInterfaceFont(CreateFontW, height, charset, AsWchar(face.c_str()))) {}

void Font::ApplyTo(Window control) const { Ask(control, WM_SETFONT, Id(), TRUE); }

uint32_t LastError() { return GetLastError(); }

void ListBox::Add(const std::string& text, uint32_t data) const {
    SetItemData(m_window,
                SendMessageA(Native(m_window), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())),
                data);
}

void ListBox::Add(const std::u16string& text, uint32_t data) const {
    SetItemData(m_window,
                SendMessageW(Native(m_window), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())),
                data);
}

int ListBox::Count() const { return Ask(m_window, LB_GETCOUNT); }

uint32_t ListBox::DataOf(int item) const { return Ask(m_window, LB_GETITEMDATA, item); }

bool ListBox::IsSelected(int item) const { return Ask(m_window, LB_GETSEL, item) > 0; }

void ListBox::Select(int item) const { Ask(m_window, LB_SETSEL, TRUE, item); }

int ListBox::SelectedCount() const { return Ask(m_window, LB_GETSELCOUNT); }

int ListBox::Caret() const { return std::max(Ask(m_window, LB_GETCARETINDEX), 0); }

}  // namespace pcl5c::platform
