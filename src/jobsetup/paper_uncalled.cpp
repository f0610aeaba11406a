// Paper and source codes for PCL XL and for PJL, and the sources of covers and inserted sheets.
#include "diag/debug.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/paper_tables.h"

namespace pcl5c {
namespace {

// PCL XL takes most of the printer's own codes with 100 added.
constexpr int kXlOffset = 100;
constexpr int kXlA4 = kXlOffset + kScrivelA4;
constexpr int kXlCustomSize = 266;

constexpr Mapping<int, int> kXlPapers[] = {{1, 0},
                                           {3, 4},
                                           {4, 4},
                                           {5, 1},
                                           {7, 3},
                                           {8, 5},
                                           {9, 2},
                                           {11, 16},
                                           {12, 10},
                                           {13, 11},
                                           {19, 116},
                                           {20, 6},
                                           {27, 9},
                                           {28, 8},
                                           {30, 130},
                                           {37, 7},
                                           {38, 117},
                                           {43, 14},
                                           {256, kXlCustomSize},
                                           {257, 17},
                                           {258, 18},
                                           {259, 12},
                                           {260, 117},
                                           {281, 133},
                                           {283, 136},
                                           {284, 137},
                                           {285, 138},
                                           {288, kXlCustomSize},
                                           {289, kXlCustomSize},
                                           {290, kXlCustomSize},
                                           {291, kXlCustomSize},
                                           {541, kXlCustomSize}};

constexpr uint32_t kMapOfXlSources = 0;
constexpr int kUpperSource = 1;
constexpr int kAutomaticSource = 7;

constexpr Mapping<int, int> kXlSourceExceptions[] = {
    {kAutomaticSource, 1}, {15, 1}, {260, 0}, {279, 110}, {280, 111}};

constexpr Mapping<int, std::string_view> kTrayNames[] = {
    {1, "INTRAY2"},   {2, "INTRAY5"},   {3, "INTRAY3"},   {4, "INTRAY1"},   {5, "INTRAY4"},
    {14, "INTRAY2"},  {257, "INTRAY6"}, {258, "INTRAY7"}, {259, "INTRAY8"}, {261, "INTRAY4"},
    {262, "INTRAY1"}, {263, "INTRAY5"}, {264, "INTRAY5"}, {265, "INTRAY6"}, {266, "INTRAY7"},
    {268, "INTRAY3"}, {269, "INTRAY5"}, {270, "INTRAY6"}, {271, "INTRAY7"}, {272, "INTRAY9"},
    {273, "INTRAY5"}, {274, "INTRAY6"}, {275, "INTRAY8"}, {276, "INTRAY9"}, {279, "INTRAY10"},
    {280, "INTRAY11"}};

uint8_t XlSourceOf(const MdBase& model, int source) {
    const int code = ScrivelSourceOf(model, source);
    const int usual = code == kScrivelAutomaticSource ? 0 : kXlOffset + code;
    return static_cast<uint8_t>(Lookup(kXlSourceExceptions, source).value_or(usual));
}

std::optional<uint8_t> XlSourceMappedByHost(CHostSettings& settings, int source) {
    int32_t mapped = 0;
    if (!settings.MapValue(kMapOfXlSources, 1, source, &mapped, 0)) return std::nullopt;
    return static_cast<uint8_t>(mapped);
}

int SourceOfExtraSheet(const DmPrivate& priv, bool insert, SourceWord cover) {
    if (insert) return priv.wInsertSource.source;
    if (priv.dwInterleaveSheet.on) return priv.wInterleaveSource.source;
    return priv.dwCoverSheet.on ? cover.source : 0;
}

}  // namespace

int CPDLInit::GetPaperSizeXL(CHostPrint& host) {
    const MdBase* model = ModelOf(host);
    return model && model->wPclXlClass >= 20 ? GetDmPaperSizeXL20(host) : GetDmPaperSizeXL(host);
}

int CPDLInit::GetDmPaperSizeXL(CHostPrint& host) {
    const auto records = RecordsOf(host);
    return records ? Lookup(kXlPapers, PaperOfSheet(host, OutputPaperCode(*records))).value_or(kXlA4) : kXlA4;
}

int CPDLInit::GetDmPaperSizeXL20(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return kXlA4;
    SetModelFlags(host);
    int code = OutputPaperCode(*records);
    const PaperItem* item = OutputPaperItem(*records);
    if (item && records->priv.bRegistrationShift == 1 && records->devmode.dmPaperSize == paper::kUserDefined)
        code = static_cast<int16_t>(item->wPaperCode);
    code = PaperOfSheet(host, code);

    if (IsOneOf(code, {paper::kA3, paper::kB4}) && records->model.dwModelCaps1.takesA3 &&
        records->priv.dwPaperFlags.largeAsA4)
        DebugPrintf("CPDLInit::GetDmPaperSizeXL20 - FORCED A4!!!");
    // These have a code in SCRIVEL only.
    if (code >= 269 && code <= 278) return kXlA4;
    if (code == 291) return kXlCustomSize;
    const int value = ScrivelPaperOf(*records, code, m_bJapaneseEnvelopes).value;
    return value == kScrivelCustomSize ? kXlCustomSize : kXlOffset + value;
}

uint8_t CPDLInit::GetPclPaperSource(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return 0;
    const int source = RemappedSource(*records);
    if (const auto mapped = XlSourceMappedByHost(records->settings, source)) return *mapped;
    const MdBase& model = records->model;
    if (source == 261 && model.Series() == 3 && IsOneOf(model.Number(), {88, 89})) return kXlOffset + 5;
    return source == 267 ? 0 : XlSourceOf(model, source);
}

uint8_t CPDLInit::GetPclPaperSourceEx(CHostPrint& host, bool insert) const {
    const auto records = RecordsOf(host);
    if (!records) return 0;
    const DmPrivate& priv = records->priv;
    int source =
        SourceOfExtraSheet(priv, insert, GetReservedFlag() != 0 ? priv.wCoverSourceAlt : priv.wCoverSource);
    if (source == 0 || (priv.dwInterleaveSheet.on && priv.wInterleaveFlags.on))
        source = records->model.dwModelCaps4.autoInsertSource ? kAutomaticSource : 0;
    if (const auto mapped = XlSourceMappedByHost(records->settings, source)) return *mapped;
    return source == kUpperSource ? 0 : XlSourceOf(records->model, source);
}

void CPDLInit::SendScrivel_PSRCEx(CHostPrint& host, bool insert) {
    const auto records = RecordsOf(host);
    if (!records) return;
    const int source = SourceOfExtraSheet(records->priv, insert, records->priv.wCoverSource);
    WriteScrivel(host, "PSRC%d;",
                 source == kUpperSource ? kScrivelAutomaticSource : ScrivelSourceOf(records->model, source));
}

void CPDLInit::SendPJL_SETMEDIATYPE(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (records && HasMediaList(*records))
        WritePjl(host, Format("@PJL SET MEDIATYPE=%s\n", MediaTypeOfJob(*records).pjl));
}

void CPDLInit::SendPJL_SETPAPER(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return;
    const int code = PaperOfSheet(host, OutputPaperCode(*records, paper::kLetter));
    WritePjl(host, Format("@PJL SET PAPER=%s\n", PaperNamesOf(code).pjl));
}

void CPDLInit::SendPJL_SETQINTRAYSELECT(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records) return;
    if (const auto tray = Lookup(kTrayNames, RemappedSource(*records)))
        WritePjl(host, Format("@PJL SET QINTRAYSELECT=%s\n", *tray));
}

std::string CPDLInit::NarrowCopy(std::u16string_view text) { return Narrow(text); }

std::string CPDLInit::BitsToNumberList(uint16_t mask) {
    std::string list;
    for (int bit = 0; bit < 15; ++bit) {
        if ((mask >> bit & 1) != 0) list += Format(list.empty() ? "%d" : ",%d", bit + 1);
    }
    return list + ";";
}

}  // namespace pcl5c
