/*
 * Prepares the font and the texts of a settings dialog. Init has to run first: it stores the site,
 * learns whether the platform is ANSI and lets SelectUIFont choose face, charset and point size by
 * language. SetDialogFont later works from those choices, with EnsureFont creating the font at
 * first need, and then sets the text of each listed control and the title.
 */
#include "ui/dialog_base.h"

#include "base/table.h"
#include "diag/debug.h"
#include "host/lent.h"
#include "platform/version.h"
#include "ui/dialog_support.h"

namespace pcl5c {
namespace {

using namespace language;

constexpr uint8_t kDefaultCharset = 1;
constexpr int kWesternPoints = 8;
constexpr int kAsianPoints = 9;
constexpr uint32_t kFaceNameSize = 20;

// A language without a row in the table below is treated as Western, with the default charset and
// the smaller point size.
struct AsianFont {
    Code language;
    uint8_t charset;
    std::u16string_view face;
    uint16_t localizedFaceId;  // ANSI systems know the face by its native name only
};

constexpr AsianFont kAsianFonts[] = {
    {kJapanese, 128, u"Ms UI Gothic", 1885},
    {kKorean, 129, u"Gulim", 1888},
    {kSimplifiedChinese, 134, u"Simsun", 1886},
    {kTraditionalChinese, 136, u"PMingliu", 1887},
};

bool FitsTemplateFont(Code code) {
    return IsOneOf(code, {kDanish, kGerman, kEnglish, kSpanish, kFinnish, kFrench, kItalian, kDutch,
                          kNorwegian, kPortuguese, kSwedish});
}

}  // namespace

bool CApiPDLDlg::Init(void* instance, CHostDialogSite* site) {
    // Stored before Settings() is called, which reads it. A null site makes Settings() null, so
    // the use of `site` further down is never reached with one.
    m_pSite = site;
    m_hInstance = instance;
    CHostSettings* settings = Settings();
    if (!settings) return false;
    CHostSiteInfo* info = site->GetSiteInfo();
    // Missing site information counts as a platform that is not ANSI.
    m_bAnsi = info && info->GetPlatformKind() == kAnsiPlatform;
    // Needs m_bAnsi, which decides whether the narrow or the wide face name is filled.
    SelectUIFont(*settings);
    return true;
}

void CApiPDLDlg::SelectUIFont(CHostSettings& settings) {
    const Code code = DialogLanguage(settings);
    const AsianFont* asian = FindRow(kAsianFonts, &AsianFont::language, code);
    m_byCharset = asian ? asian->charset : kDefaultCharset;
    m_nPointSize = asian ? kAsianPoints : kWesternPoints;
    // English is tested apart because `code` may come from the job record while
    // IsSupportedLanguage asks the host: with a Polish host and a job set to English, the first
    // test alone lets Segoe UI through.
    if (!asian && m_bVista && (code == kEnglish || IsSupportedLanguage(settings))) {
        m_wszFaceName = u"Segoe UI";
    } else if (m_bAnsi) {
        m_szFaceName = asian ? CopyString(LocalizedString(settings, asian->localizedFaceId, kFaceNameSize))
                             : "Sans Serif";
    } else {
        m_wszFaceName = asian ? asian->face : u"Microsoft Sans Serif";
    }
}

// Asks the host's own language: the job record's override plays no part here.
bool CApiPDLDlg::IsSupportedLanguage(CHostSettings& settings) {
    constexpr uint16_t kCanadianFrench = 0x0C0C;
    constexpr uint16_t kEuropeanPortuguese = 0x0816;
    const uint16_t id = settings.GetUiLanguage();
    // French and Portuguese are on the list, so these two regional variants have to be ruled out
    // by their full ids.
    return IsOneOf(CodeOf(id), {kGerman, kEnglish, kSpanish, kFrench, kItalian, kDutch, kPortuguese}) &&
           id != kCanadianFrench && id != kEuropeanPortuguese;
}

bool CApiPDLDlg::IsVistaOrLater() { return platform::Version().IsAtLeast(6, 0); }

// Despite the name, the left and top edges stay; only the right and bottom ones move.
void CApiPDLDlg::MoveDlgItem(Window dialog, int id, int dx, int dy) { GrowDlgItem(dialog, id, dx, dy); }

void CApiPDLDlg::EnsureFont(Window dialog, const char* debugPrefix) {
    if (!m_hSmallFont) {
        // Adding 36, half of 72, rounds to the nearest pixel: 8 points at 96 dpi give (768 + 36) /
        // 72 = 11, so the height is -11. A negative height asks Windows for the character height,
        // not the cell height.
        const int height = -((m_nPointSize * platform::VerticalDpi(dialog) + 36) / 72);
        m_hSmallFont = m_bAnsi ? platform::Font(height, m_byCharset, m_szFaceName)
                               : platform::Font(height, m_byCharset, m_wszFaceName);
    }
    DebugPrintf("%sm_hSmallFont = %d    Error = %d\n", debugPrefix, static_cast<int>(m_hSmallFont.Id()),
                static_cast<int>(platform::LastError()));
}

void CApiPDLDlg::SetDialogFont(CHostSettings& settings, Window dialog, std::span<const ControlText> controls,
                               uint16_t titleId) {
    const bool keepsTemplateFont = m_bAnsi && FitsTemplateFont(DialogLanguage(settings));
    for (const auto [id, stringId] : controls) {
        Window control = platform::DialogItem(dialog, id);
        // The point size doubles as the mark of an Asian font, whose controls are made 2 pixels
        // taller.
        if (m_nPointSize == kAsianPoints) MoveDlgItem(dialog, id, 0, 2);
        EnsureFont(dialog, "");
        if (!keepsTemplateFont) m_hSmallFont.ApplyTo(control);
        SetLocalizedText(control, LocalizedString(settings, stringId, kControlTextSize), m_bAnsi,
                         m_uCodePage);
    }
    // Creates the font even when the list of controls is empty; the prefix changes only the debug
    // line.
    EnsureFont(dialog, m_bAnsi ? "" : "????");
    SetTitle(dialog, LocalizedString(settings, titleId, kTitleSize), m_bAnsi);
}

}  // namespace pcl5c
