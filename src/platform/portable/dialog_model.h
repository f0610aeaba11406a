// Headless dialogs. There are no templates: a control exists from the first time that it is asked for. A
// test plays the user.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/help.h"

namespace pcl5c::platform {

struct FontModel {
    int height;
    uint8_t charset;
    std::u16string face;
    bool operator==(const FontModel&) const = default;
};

struct WindowModel {
    struct ListItem {
        std::u16string text;
        uint32_t data;
        bool selected = false;
    };

    std::u16string text;  // 8-bit text is kept byte by byte
    std::optional<FontModel> font;
    WindowRect rect = {0, 0, 100, 20};
    bool visible = false;
    bool enabled = true;
    bool checked = false;
    std::vector<ListItem> items;  // sorted
    int caret = 0;

    // Of a dialog.
    bool ansi = false;
    uint16_t templateId = 0;
    DialogProcedure procedure = nullptr;
    void* userData = nullptr;
    std::map<int, WindowModel> controls;
    std::optional<int> result;

    intptr_t Send(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0) {
        return procedure(this, message, wParam, lParam);
    }
};

struct DialogModel {
    struct HelpCall {
        Window control;
        std::string file;
        HelpRequest request;
        bool html;
        std::map<int, int> contexts;  // by control
    };

    // Runs while a dialog is open. Without a user, no dialog can be created.
    std::function<void(WindowModel&)> user;
    Window focus = nullptr;
    int liveFonts = 0;
    std::vector<HelpCall> helpCalls;  // the lParam of a help message is the control itself
};

}  // namespace pcl5c::platform
