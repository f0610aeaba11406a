// The host is called by slot number, so a declaration added or moved by mistake must not go unnoticed.
// The module's own interfaces are called by number in the Windows tests.
#include <gtest/gtest.h>

#include <array>
#include <bit>

#include "host/dialog_site.h"
#include "host/fonts.h"
#include "host/host_draw.h"
#include "host/host_print.h"
#include "host/install.h"
#include "host/print_management.h"

namespace pcl5c {
namespace {

// A pointer to a virtual function holds its byte offset in the table, plus one.
template <class Member>
size_t SlotOf(Member member) {
    return std::bit_cast<std::array<size_t, 2>>(member)[0] / sizeof(void*);
}

#define SLOT(member, number) EXPECT_EQ(SlotOf(&member), size_t{number})

TEST(HostContract, OperationsLieInTheirSlots) {
    SLOT(CHostModuleHelper::FormatModuleName, 22);

    SLOT(CHostSettings::GetHelpFileName, 3);
    SLOT(CHostSettings::GetDriverDirectory, 4);
    SLOT(CHostSettings::GetServerName, 8);
    SLOT(CHostSettings::GetPrinterName, 9);
    SLOT(CHostSettings::GetPrinterNameAlt, 10);
    SLOT(CHostSettings::GetPlatformKind, 11);
    SLOT(CHostSettings::GetPublicDevmode, 12);
    SLOT(CHostSettings::GetPrivateRecord, 17);
    SLOT(CHostSettings::TransformCode, 20);
    SLOT(CHostSettings::GetListItem, 22);
    SLOT(CHostSettings::GetListCount, 23);
    SLOT(CHostSettings::GetNamedValue, 37);
    SLOT(CHostSettings::SetNamedValue, 38);
    SLOT(CHostSettings::AllowsUserValues, 54);
    SLOT(CHostSettings::GetFeatureSet, 60);
    SLOT(CHostSettings::GetJobOption, 69);
    SLOT(CHostSettings::GetPrintableSize, 72);
    SLOT(CHostSettings::GetPageSize, 73);
    SLOT(CHostSettings::GetOrientationCode, 75);
    SLOT(CHostSettings::GetDmPrivate, 77);
    SLOT(CHostSettings::GetMdBase, 78);
    SLOT(CHostSettings::GetFormInfo, 79);
    SLOT(CHostSettings::RemapSource, 84);
    SLOT(CHostSettings::GetOutputInfo, 85);
    SLOT(CHostSettings::GetLineInfo, 86);
    SLOT(CHostSettings::GetOptionTable, 89);
    SLOT(CHostSettings::GetDeviceFontList, 90);
    SLOT(CHostSettings::MapValue, 91);
    SLOT(CHostSettings::GetUiLanguage, 94);
    SLOT(CHostSettings::GetLocalizedString, 95);
    SLOT(CHostSettings::GetSysInfo, 100);
    SLOT(CHostSettings::NormalizePrinterName, 106);
    SLOT(CHostSettings::WideToAnsi, 110);
    SLOT(CHostSettings::AnsiToWide, 111);
    SLOT(CHostSettings::CopyWide, 113);
    SLOT(CHostSettings::BuildValueName, 114);
    SLOT(CHostSettings::CopyPrinterName, 115);
    SLOT(CHostSettings::SetNamedValueAlt, 117);
    SLOT(CHostSettings::GetNamedValueAlt, 118);
    SLOT(CHostSettings::GetCodePage, 119);
    SLOT(CHostSettings::MapVariantCode, 120);
    SLOT(CHostSettings::DeleteNamedValue, 133);
    SLOT(CHostSettings::HasScrivelOverride, 139);
    SLOT(CHostSettings::AllowsUserValuesAlt, 148);
    SLOT(CHostSettings::GetScrivelOverride, 163);
    SLOT(CHostSettings::HasPaperFeature, 206);
    SLOT(CHostSettings::UsesNamedValueStore, 208);
    SLOT(CHostSettings::GetJobValue, 209);
    SLOT(CHostSettings::GetModuleHelper, 212);
    SLOT(CHostSettings::HasFinishingPositions, 242);
    SLOT(CHostSettings::GetUserText, 247);
    SLOT(CHostSettings::UsesSpreadsheetBoxValues, 250);

    SLOT(CHostExtension::IsKind, 6);
    SLOT(CHostExtension::Invoke, 7);
    SLOT(CHostExtension::OnPageEvent, 9);
    SLOT(CHostExtension::OnPageEventEx, 25);

    SLOT(CHostPageContent::IsActive, 9);
    SLOT(CHostPageContent::GetPaperPair, 12);
    SLOT(CHostPageContent::GetFlagA, 16);
    SLOT(CHostPageContent::GetFlagB, 17);

    SLOT(CHostPrint::Write, 1);
    SLOT(CHostPrint::GetJobTimeInfo, 3);
    SLOT(CHostPrint::GetDocumentName, 5);
    SLOT(CHostPrint::GetScaleInfo, 10);
    SLOT(CHostPrint::GetPlatformKind, 11);
    SLOT(CHostPrint::GetPageState, 12);
    SLOT(CHostPrint::GetDrawHelper, 16);
    SLOT(CHostPrint::GetSettings, 17);
    SLOT(CHostPrint::GetExtensionList, 18);
    SLOT(CHostPrint::GetPageContent, 19);
    SLOT(CHostPrint::GetTargetSurface, 23);
    SLOT(CHostPrint::CreateBitmap, 29);
    SLOT(CHostPrint::CreatePen, 33);
    SLOT(CHostPrint::ReadRegistryValue, 35);
    SLOT(CHostPrint::GetCopiesAnsi, 43);
    SLOT(CHostPrint::BeginPageSizeQuery, 59);
    SLOT(CHostPrint::EndPageSizeQuery, 60);
    SLOT(CHostPrint::GetGlyph, 61);
    SLOT(CHostPrint::SetColorPageTotal, 63);
    SLOT(CHostPrint::SetMonoPageTotal, 65);

    SLOT(CHostBitmap::Release, 0);
    SLOT(CHostBitmap::GetHeader, 1);
    SLOT(CHostBitmap::GetPalette, 2);
    SLOT(CHostBitmap::GetBits, 3);
    SLOT(CHostBitmap::GetStride, 4);
    SLOT(CHostBitmap::GetHandle, 5);
    SLOT(CHostBitmap::SetTarget, 6);

    SLOT(CHostClip::HasRegion, 6);
    SLOT(CHostClip::IsComplex, 7);
    SLOT(CHostClip::GetRegionBounds, 8);
    SLOT(CHostClip::GetBounds, 9);
    SLOT(CHostClip::GetRectCount, 10);

    SLOT(CHostBrush::GetBrushInfo, 2);
    SLOT(CHostBrush::GetColorTable, 16);
    SLOT(CHostBrush::GetPatternBits, 17);
    SLOT(CHostBrush::GetHatchBitmap, 23);
    SLOT(CHostBrush::RenderHatch, 24);
    SLOT(CHostBrush::IsPattern, 27);
    SLOT(CHostBrush::IsFixedScale, 28);

    SLOT(CHostPen::Release, 0);
    SLOT(CHostPen::GetWidth, 5);
    SLOT(CHostPen::GetStyle, 6);
    SLOT(CHostPen::GetStyleCount, 8);
    SLOT(CHostPen::GetStyleEntries, 9);
    SLOT(CHostPen::SetWidth, 11);
    SLOT(CHostPen::SetDashAdjustA, 14);
    SLOT(CHostPen::SetDashAdjustB, 15);
    SLOT(CHostPen::SetColor, 18);
    SLOT(CHostPen::GetColor, 19);
    SLOT(CHostPen::IsSolidColor, 20);
    SLOT(CHostPen::GetBrush, 26);
    SLOT(CHostPen::KeepsUserStyle, 27);

    SLOT(CHostPath::GetRecords, 1);
    SLOT(CHostPath::Prepare, 3);

    SLOT(CHostDraw::RasterFillPath, 11);
    SLOT(CHostDraw::RasterStrokePath, 12);
    SLOT(CHostDraw::RasterStrokeFillPath, 13);
    SLOT(CHostDraw::NeedsRasterPath, 23);
    SLOT(CHostDraw::BeginDraw, 24);
    SLOT(CHostDraw::EndDraw, 26);
    SLOT(CHostDraw::GetClipRects, 28);
    SLOT(CHostDraw::ClassifyPath, 29);
    SLOT(CHostDraw::GetComplexClip, 30);
    SLOT(CHostDraw::CopyMirrored, 31);
    SLOT(CHostDraw::Is565, 33);
    SLOT(CHostDraw::IsRgbx, 34);
    SLOT(CHostDraw::ConvertToMono, 35);
    SLOT(CHostDraw::ConvertPatternToMono, 36);
    SLOT(CHostDraw::TransferMonoBoundClip, 37);
    SLOT(CHostDraw::CompressRle, 39);
    SLOT(CHostDraw::CompressTiff, 40);
    SLOT(CHostDraw::CompressDeltaRow, 41);
    SLOT(CHostDraw::CreateMonoBitmap, 42);
    SLOT(CHostDraw::ReleaseMonoBitmap, 43);
    SLOT(CHostDraw::FillBitmap, 44);
    SLOT(CHostDraw::OffsetPath, 45);
    SLOT(CHostDraw::MixToRop, 46);
    SLOT(CHostDraw::PrepareDraw, 51);

    SLOT(CHostGlyph::GetImageInfo, 1);
    SLOT(CHostGlyph::GetBits, 2);

    SLOT(CHostTrueTypeTables::GetTable, 1);
    SLOT(CHostTrueTypeTables::EnumTable, 2);
    SLOT(CHostTrueTypeTables::GetGlyph, 3);
    SLOT(CHostTrueTypeTables::GetVersion, 4);
    SLOT(CHostTrueTypeTables::GetMaxGlyphSize, 5);

    SLOT(CHostFontFile::GetGlyphBitmap, 1);
    SLOT(CHostFontFile::GetCharWidths, 2);
    SLOT(CHostFontFile::GetFontMetrics, 3);
    SLOT(CHostFontFile::GetMaxGlyphBitmapSize, 4);
    SLOT(CHostFontFile::GetGlyphData, 12);
    SLOT(CHostFontFile::GetFontData, 15);
    SLOT(CHostFontFile::GetDefaultMetrics, 17);
    SLOT(CHostFontFile::HasWideGlyphs, 32);
    SLOT(CHostFontFile::HasVeryWideGlyphs, 33);

    SLOT(CHostFont::GetFontInfo, 2);
    SLOT(CHostFont::GetFontFile, 6);
    SLOT(CHostFont::GetTrueTypeTables, 7);

    SLOT(CHostDeviceFontList::GetCount, 1);
    SLOT(CHostDeviceFontList::GetFontRecord, 3);
    SLOT(CHostDeviceFontList::GetStyleName, 5);
    SLOT(CHostDeviceFontList::GetFamilyName, 6);
    SLOT(CHostDeviceFontList::GetTypeface, 9);
    SLOT(CHostDeviceFontList::GetCodeTable, 13);

    SLOT(CHostInstall::GetFileVersion, 5);
    SLOT(CHostInstall::UseAnsiModuleName, 6);
    SLOT(CHostInstall::GetModuleRegistryEntry, 7);
    SLOT(CHostInstall::SetModuleRegistryEntry, 8);
    SLOT(CHostInstall::RemoveModuleRegistryEntry, 9);
    SLOT(CHostInstall::QueryCapability, 13);
    SLOT(CHostInstall::IsInstallAllowed, 14);
    SLOT(CHostInstall::AnsiToWide, 18);
    SLOT(CHostInstall::FormatModuleFileName, 21);

    SLOT(CHostSiteInfo::GetPlatformKind, 1);

    SLOT(CHostDialogSite::GetSettings, 1);
    SLOT(CHostDialogSite::GetSiteInfo, 2);

    SLOT(CPrintMgmtClient::Release, 0);
    SLOT(CPrintMgmtClient::GetValue, 1);
    SLOT(CPrintMgmtClient::SetValue, 2);
}

}  // namespace
}  // namespace pcl5c
