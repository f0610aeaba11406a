// Modal dialogs and their controls. 8-bit text goes through the ANSI calls, UTF-16 through the wide ones.
// An operation on a null window does nothing.
#pragma once

#include <cstdint>
#include <string>

#include "platform/handle.h"

namespace pcl5c::platform {

using Window = void*;

struct WindowPoint {
    int x;
    int y;
};

struct WindowRect {
    int left;
    int top;
    int right;
    int bottom;
    bool operator==(const WindowRect&) const = default;
};

enum Message : uint32_t {
    kDestroyMessage = 0x2,
    kHelpMessage = 0x53,
    kContextMenuMessage = 0x7B,
    kInitDialogMessage = 0x110,
    kCommandMessage = 0x111,
};

using DialogProcedure = intptr_t(PLATFORM_CALL*)(Window dialog, uint32_t message, uintptr_t wParam,
                                                 intptr_t lParam);

// Answers what was given to CloseDialog, or -1 when the dialog cannot be created.
int RunDialog(bool ansi, void* instance, uint16_t templateId, Window parent, DialogProcedure procedure);
void CloseDialog(Window dialog, int result);
Window DialogItem(Window dialog, int id);

void* UserData(Window window);
void SetUserData(Window window, void* data);

void SetText(Window window, const std::string& text);
void SetText(Window window, const std::u16string& text);
void SetChecked(Window checkBox, bool checked);
void SetVisible(Window window, bool visible);
void SetEnabled(Window window, bool enabled);
void GiveFocus(Window window);
// Makes it topmost, gives it the focus and brings it to the foreground.
void BringToFront(Window window);

WindowRect ScreenRect(Window window);
WindowPoint ToClient(Window window, WindowPoint onScreen);
// In the parent's client coordinates; for a dialog, the screen's.
void Place(Window window, const WindowRect& rect);
int VerticalDpi(Window window);

// An upright font of normal weight. One that could not be created is false.
class Font {
public:
    Font() = default;
    Font(int height, uint8_t charset, const std::string& face);
    Font(int height, uint8_t charset, const std::u16string& face);

    explicit operator bool() const { return m_handle != nullptr; }
    uintptr_t Id() const { return reinterpret_cast<uintptr_t>(m_handle.get()); }
    // The font must outlive the control.
    void ApplyTo(Window control) const;

private:
    Handle m_handle;
};

// The error code of the thread's last failed system call.
uint32_t LastError();

// A list box with several selections. It may sort its items, so each carries a number of the caller's.
class ListBox {
public:
    explicit ListBox(Window window) : m_window(window) {}

    void Add(const std::string& text, uint32_t data) const;
    void Add(const std::u16string& text, uint32_t data) const;
    int Count() const;
    uint32_t DataOf(int item) const;
    bool IsSelected(int item) const;
    void Select(int item) const;
    int SelectedCount() const;
    // The item with the focus rectangle; 0 when there is none.
    int Caret() const;

private:
    Window m_window;
};

}  // namespace pcl5c::platform
