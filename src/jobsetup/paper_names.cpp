// The names of papers and media in device comments and PJL lines.
#include "jobsetup/paper_tables.h"
#include "jobsetup/pdl_init.h"

namespace pcl5c {
namespace {

constexpr PaperNames kUnknownPaper = {0, "CUSTOM", "LETTER"};
constexpr int kFoolscap = 292;

constexpr PaperNames kPaperNames[] = {
    {1, "LETTER", "LETTER"},
    {3, "LEDGER", "LEDGER"},
    {4, "CUSTOM", "LEDGER"},
    {5, "LEGAL", "LEGAL"},
    {6, "STATEMENT", "STATEMENT"},
    {7, "EXECUTIVE", "EXECUTIVE"},
    {8, "A3", "A3"},
    {9, "A4", "A4"},
    {11, "A5", "A5"},
    {12, "B4", "B4"},
    {13, "B5", "B5"},
    {14, "FOLIO", "FOLIO"},
    {19, "ENVELOPE_9", "COM9"},
    {20, "ENVELOPE_10", "COM10"},
    {27, "ENVELOPE_DL", "DL"},
    {28, "ENVELOPE_C5", "C5"},
    {30, "ENVELOPE_C4", "C4"},
    {31, "YOUKEI_2", "YOUKEI2"},
    {37, "ENVELOPE_MONARCH", "MONARCH"},
    {38, "CUSTOM", "COM6"},
    {43, "CUSTOM", "JPOST"},
    {71, "KAKUGATA_2", "KAKUGATA2"},
    {73, "NAGAGATA_3", "NAGAGATA3"},
    {74, "NAGAGATA_4", "NAGAGATA4"},
    {82, "OUFUKU_HAGAKI", "JPOSTD"},
    {91, "YOUKEI_4", "YOUKEI4"},
    {257, "A6", "A6"},
    {258, "B6", "B6"},
    {259, "B5_ISO", "ISOB5"},
    {260, "ENVELOPE_6", "COM6"},
    {266, "STOCK_FORM", "LETTER"},
    {267, "HAGAKI", "JPOST"},
    {268, "OUFUKU_HAGAKI", "JPOSTD"},
    {279, "YOUKEI_2", "YOUKEI2"},
    {280, "YOUKEI_4", "YOUKEI4"},
    {281, "OFICIO_II", "OFICIO2"},
    {283, "A3_WIDE", "A3WIDE"},
    {284, "LEDGER_WIDE", "LDWIDE"},
    {285, "_12_X_18", "FB12X18"},
    {286, "_8K", "ROC8K"},
    {287, "_16K", "ROC16K"},
    {kFoolscap, "_8_5_X_13_5", "FF8.5X13.5"},
    {302, "CUSTOM", "LSIZE"},
    {303, "CUSTOM", "P13X19.2"},
    {304, "CUSTOM", "P13X19"},
    {540, "YOUNAGA_3", "YOUNAGA3"},
};

constexpr uint32_t kAutomaticMedia = 284;
constexpr uint32_t kUnspecifiedMedia = 290;

// Codes 1 and 2 are the Windows media codes; the rest are the host's own.
constexpr MediaType kMediaTypes[] = {
    {1, 1, "PLAIN", "PLAIN"},
    {2, 2, "TRANSPARENCY", "TRANSPARENCY"},
    {257, 5, "BOND", "BOND"},
    {258, 6, "RECYCLE", "RECYCLED"},
    {259, 7, "VELLUM", "VELLUM"},
    {260, 8, "ROUGH", "ROUGH"},
    {261, 9, "LETTERHEAD", "LETTERHEAD"},
    {262, 10, "COLOR", "COLOR"},
    {263, 11, "PREPUNCHED", "PREPUNCHED"},
    {264, 12, "ENVELOPE", "ENVELOPE"},
    {265, 13, "CARDSTOCK", "CARDSTOCK"},
    {266, 21, "CUSTOM1", "CUSTOM1"},
    {267, 22, "CUSTOM2", "CUSTOM2"},
    {268, 23, "CUSTOM3", "CUSTOM3"},
    {269, 24, "CUSTOM4", "CUSTOM4"},
    {270, 25, "CUSTOM5", "CUSTOM5"},
    {271, 26, "CUSTOM6", "CUSTOM6"},
    {272, 27, "CUSTOM7", "CUSTOM7"},
    {273, 28, "CUSTOM8", "CUSTOM8"},
    {274, 18, "INDEXTABS", "INDEXTABS"},
    {276, 4, "LABELS", "LABELS"},
    {277, 3, "PREPRINTED", "PREPRINTED"},
    {278, 31, "THIN", "THIN"},
    {kAutomaticMedia, 0, "AUTO", "AUTO"},
    {285, 0, "AUTO", "AUTO"},
    {286, 14, "COATED", "COATED"},
    {287, 15, "_2ND_SIDE", "SECONDSIDE"},
    {288, 16, "THICK", "THICK"},
    {289, 17, "HIGH_QUALITY", "FINE"},
    {kUnspecifiedMedia, 99, "UNSPECIFIED", "NONE"},
};

const MediaType& MediaTypeOf(const MdBase* model, uint32_t code) {
    if (const MediaType* row = FindRow(kMediaTypes, &MediaType::code, code)) return *row;
    const bool unspecified = model && model->dwModelCaps5.unspecifiedMedia;
    return *FindRow(kMediaTypes, &MediaType::code, unspecified ? kUnspecifiedMedia : kAutomaticMedia);
}

}  // namespace

const PaperNames& PaperNamesOf(int code) {
    const PaperNames* row = FindRow(kPaperNames, &PaperNames::code, code);
    return row ? *row : kUnknownPaper;
}

const MediaType& MediaTypeOfJob(const JobRecords& records) {
    return MediaTypeOf(&records.model,
                       records.priv.HasExtraSheets() ? kAutomaticMedia : records.devmode.dmMediaType);
}

std::string_view CPDLInit::GetPaperName(CHostPrint& host, uint16_t paperCode) {
    SetModelFlags(host);
    if (IsJapaneseEnvelope(paperCode) && !m_bJapaneseEnvelopes) return kUnknownPaper.comment;
    const JobOption* job = JobOptionOf(host);
    if (paperCode == kFoolscap && job && job->wUnitSystem != 0) return "_216_X_340";
    return PaperNamesOf(paperCode).comment;
}

std::string_view CPDLInit::GetMediaTypeName(CHostPrint& host, uint16_t mediaCode) {
    return MediaTypeOf(ModelOf(host), mediaCode).comment;
}

}  // namespace pcl5c
