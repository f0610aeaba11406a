/*
 * Plays dialogs in memory, with each Window pointing to a WindowModel. RunDialog keeps the dialog
 * on its stack, sends the start message, lets the model's user function act, sends the destroy
 * message and returns the stored result. Controls live inside their dialog, so windows are valid
 * only until RunDialog returns. Focus, help calls and the number of live fonts are kept in the
 * shared system model.
 */
#include "platform/dialogs.h"

#include "base/text.h"
#include "platform/help.h"
#include "platform/portable/system_model.h"

namespace pcl5c::platform {
namespace {

// What is done to a null window is lost.
WindowModel& Model(Window window) {
    // Cleared at every call with a null window, so reading from one gives the defaults and not
    // what was written before.
    static WindowModel nowhere;
    return window ? *static_cast<WindowModel*>(window) : (nowhere = {});
}

// The count goes up here and down in the closer, so it shows how many fonts are still held.
Handle CreateFont(FontModel font) {
    Handle handle(new FontModel(std::move(font)), {[](void* created) {
                      delete static_cast<FontModel*>(created);
                      --System().dialogs.liveFonts;
                  }});
    ++System().dialogs.liveFonts;
    return handle;
}

void RecordHelp(DialogModel::HelpCall call, const HelpTopic* topics) {
    // The table must not be null and must end with control 0. When a control appears twice, its
    // later row wins.
    for (; topics->control != 0; ++topics) call.contexts[topics->control] = topics->context;
    System().dialogs.helpCalls.push_back(std::move(call));
}

}  // namespace

int RunDialog(bool ansi, void*, uint16_t templateId, Window, DialogProcedure procedure) {
    if (!System().dialogs.user) return -1;
    WindowModel dialog;
    dialog.ansi = ansi;
    dialog.templateId = templateId;
    dialog.procedure = procedure;
    // Comes before the user acts, so that the procedure can fill the controls first.
    dialog.Send(kInitDialogMessage);
    System().dialogs.user(dialog);
    dialog.Send(kDestroyMessage);
    // A dialog that nobody closed answers -1, the same as one that could not be created.
    return dialog.result.value_or(-1);
}

// Only notes the result: the dialog goes on until the user function returns, and a second call
// overwrites the first.
void CloseDialog(Window dialog, int result) { Model(dialog).result = result; }

// The map never moves its elements, so a control's address stays good while others are added.
Window DialogItem(Window dialog, int id) { return dialog ? &Model(dialog).controls[id] : nullptr; }

void* UserData(Window window) { return Model(window).userData; }

void SetUserData(Window window, void* data) { Model(window).userData = data; }

void SetText(Window window, const std::string& text) { SetText(window, Widen(text)); }

void SetText(Window window, const std::u16string& text) { Model(window).text = text; }

void SetChecked(Window checkBox, bool checked) { Model(checkBox).checked = checked; }

void SetVisible(Window window, bool visible) { Model(window).visible = visible; }

void SetEnabled(Window window, bool enabled) { Model(window).enabled = enabled; }

void GiveFocus(Window window) { System().dialogs.focus = window; }

// There is no stacking order here, so the focus is all that changes.
void BringToFront(Window window) { GiveFocus(window); }

// Every dialog's client area starts at the screen's corner.
WindowRect ScreenRect(Window window) { return Model(window).rect; }

WindowPoint ToClient(Window, WindowPoint onScreen) { return onScreen; }

void Place(Window window, const WindowRect& rect) { Model(window).rect = rect; }

int VerticalDpi(Window) { return 96; }

Font::Font(int height, uint8_t charset, const std::string& face) : Font(height, charset, Widen(face)) {}

Font::Font(int height, uint8_t charset, const std::u16string& face)
    : m_handle(CreateFont({height, charset, face})) {}

void Font::ApplyTo(Window control) const {
    // The control gets a copy of the font's description; a false font leaves the control as it
    // was.
    if (m_handle) Model(control).font = *static_cast<FontModel*>(m_handle.get());
}

uint32_t LastError() { return 0; }

void ListBox::Add(const std::string& text, uint32_t data) const { Add(Widen(text), data); }

void ListBox::Add(const std::u16string& text, uint32_t data) const {
    auto& items = Model(m_window).items;
    // Sorted by code unit, so "Z" comes before "a", and equal texts keep the order in which they
    // were added. An insertion shifts the items behind it: after "B" with 1 and "A" with 2,
    // DataOf(0) is 2.
    items.insert(std::ranges::upper_bound(items, text, {}, &WindowModel::ListItem::text), {text, data});
}

int ListBox::Count() const { return static_cast<int>(Model(m_window).items.size()); }

// An index outside the list throws std::out_of_range, here and in IsSelected.
uint32_t ListBox::DataOf(int item) const { return Model(m_window).items.at(item).data; }

bool ListBox::IsSelected(int item) const { return Model(m_window).items.at(item).selected; }

void ListBox::Select(int item) const {
    // Selecting past the end is ignored instead.
    if (item < Count()) Model(m_window).items.at(item).selected = true;
}

int ListBox::SelectedCount() const {
    return static_cast<int>(
        std::ranges::count(Model(m_window).items, true, &WindowModel::ListItem::selected));
}

int ListBox::Caret() const { return Model(m_window).caret; }

Window HelpMessageItem(intptr_t lParam) { return reinterpret_cast<Window>(lParam); }

void ShowWinHelp(Window control, const std::string& file, HelpRequest request, const HelpTopic* topics) {
    RecordHelp({control, file, request, false, {}}, topics);
}

void ShowHtmlHelp(Window control, const std::string& file, HelpRequest request, const HelpTopic* topics) {
    RecordHelp({control, file, request, true, {}}, topics);
}

}  // namespace pcl5c::platform
