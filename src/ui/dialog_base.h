// CApiPDLDlg: the five slots through which the host's property sheets drive a settings dialog, and the
// services of such a dialog: the interface font and the host's localised texts.
#pragma once

#include <span>
#include <string>

#include "host/dialog_site.h"
#include "host/language.h"
#include "platform/dialogs.h"
#include "ui/copy_string.h"

namespace pcl5c {

class CApiPDLDlg {
public:
    using Window = platform::Window;

    virtual void* Destroy(uint32_t flags) = 0;
    virtual int32_t OnCommand(Window dialog, uintptr_t wParam, intptr_t lParam) = 0;
    virtual int32_t OnInitDialog(Window dialog, uintptr_t wParam, intptr_t lParam) = 0;
    virtual int32_t OnDestroy(Window dialog, uintptr_t wParam, intptr_t lParam) = 0;
    // `instance` is the module that holds the templates. Answers 1 after OK, 0 after Cancel, and -1 when
    // the dialog cannot be shown.
    virtual int32_t DoModal(Window parent, void* instance, uint32_t hostValue, CHostDialogSite* site) = 0;

    // ui/dialogs_uncalled.cpp
    static void DisableDlgItem(Window dialog, int id);
    static void EnableDlgItem(Window dialog, int id);
    static void ShowDlgItem(Window dialog, int id);
    static void HideDlgItem(Window dialog, int id);
    std::u16string CopyString(std::string_view text, bool convert = false) const;
    static std::u16string CopyStringW(std::u16string_view text);
    static std::string CopyStringA(std::string_view text);

protected:
    struct ControlText {
        uint16_t control;
        uint16_t stringId;
    };

    CApiPDLDlg() = default;
    ~CApiPDLDlg() = default;

    // ui/dialog_base.cpp
    // False when the site lends no settings.
    bool Init(void* instance, CHostDialogSite* site);
    // Null before Init.
    CHostSettings* Settings() const { return m_pSite ? m_pSite->GetSettings() : nullptr; }
    // Gives the controls the interface font and their texts, and the dialog its title.
    void SetDialogFont(CHostSettings& settings, Window dialog, std::span<const ControlText> controls,
                       uint16_t titleId);

    void* m_hInstance = nullptr;
    uint32_t m_uCodePage = TextCodePage();
    bool m_bAnsi = false;

private:
    void SelectUIFont(CHostSettings& settings);
    void EnsureFont(Window dialog, const char* debugPrefix);
    static bool IsSupportedLanguage(CHostSettings& settings);
    static bool IsVistaOrLater();
    static void MoveDlgItem(Window dialog, int id, int dx, int dy);
    std::string CopyString(std::u16string_view text, bool convert = false) const {
        return CopyStringIn(m_uCodePage, text, convert);
    }

    CHostDialogSite* m_pSite = nullptr;
    bool m_bVista = IsVistaOrLater();
    std::string m_szFaceName;
    std::u16string m_wszFaceName;
    uint8_t m_byCharset = 0;
    int m_nPointSize = 0;
    platform::Font m_hSmallFont;  // created once, for every showing
};

}  // namespace pcl5c
