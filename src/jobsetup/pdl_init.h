// CPDLInit, the job set-up: the decisions that hold for a whole job, and every PJL and SCRIVEL sender.
// It is a base of the module object and lives as long. Operations read the host's records afresh, and a
// sender that lacks a record it needs writes nothing. Members are grouped by the file that defines them.
#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_print.h"
#include "host/mailboxes.h"
#include "host/print_management.h"
#include "jobsetup/cluster_api.h"
#include "platform/files.h"
#include "platform/library.h"
#include "ui/copy_string.h"

namespace pcl5c {

class CHostBitmap;
class CHostBrush;
struct JobRecords;
struct NameEncoding;
struct TextRun;

// The printer family's page description languages. This module always speaks kPcl.
enum class PdlType : uint32_t {
    kPclXl = 0,
    kPcl = 1,
    kPclVariant = 2,
    kQpdl = 3,
    kPdf = 7,
    kOakt = 9,
    kPclOl = 13
};

// One item of a virtual mailbox's bin list.
struct MailboxRange {
    int32_t from;
    int32_t to;
};

// The values of the PCL duplex command.
inline constexpr int kSimplex = 0;
inline constexpr int kDuplexLongEdge = 1;
inline constexpr int kDuplexShortEdge = 2;

// Where the glyphs of a run lie: all inside its clip, all outside, or neither.
enum class TextClipState { kInside = 0, kOutside = 1, kCut = 2 };

class CPDLInit {
public:
    CPDLInit();
    CPDLInit(const CPDLInit&) = delete;
    CPDLInit& operator=(const CPDLInit&) = delete;
    virtual void* Destroy(uint32_t flags) { return DestroyObject(this, flags); }

    // jobsetup/pdl_init.cpp
    static bool IsScrivel(CHostPrint& host);
    static bool IsUnicodeModel(CHostPrint& host);
    void SetModelFlags(CHostPrint& host);
    bool SpeaksPcl() const { return m_nPdlType == PdlType::kPcl || m_nPdlType == PdlType::kPclVariant; }
    std::string CopyString(std::u16string_view text, bool convert = false) const {
        return CopyStringIn(m_uCodePage, text, convert);
    }
    std::u16string CopyString(std::string_view text, bool convert = false) const {
        return CopyStringIn(m_uCodePage, text, convert);
    }
    static std::string CopyAString(std::string_view text) { return std::string(text); }
    static std::u16string CopyWString(std::u16string_view text) { return std::u16string(text); }
    // These two copy unit by unit when the conversion fails.
    static std::u16string MultiByteToWide(std::string_view text, uint32_t codePage);
    static std::string WideToMultiByte(std::u16string_view text, uint32_t codePage);
    // The text ends at the first byte that is neither a value 0 to 9 nor a digit.
    static std::string DigitValuesToChars(std::string_view values);

    // jobsetup/pdl_init_uncalled.cpp
    bool IsLargeModel(CHostPrint& host) const;
    uint8_t GetReservedFlag() const;
    void SetReservedFlag(uint8_t value);
    static std::string DigitCharsToValues(std::string_view digits);

    // jobsetup/cluster.cpp
    static bool IsNT52OrLater();
    void LoadClusterApi();
    bool IsClusterServer() const;

    // jobsetup/cluster_uncalled.cpp
    bool GetPrintSpoolerResourceID();
    bool GetPrintSpoolerResourceName();
    bool GetW2k3ClusterDriverPath();
    void CheckClusterName(CHostPrint& host);

    // jobsetup/duplex_copies.cpp
    static bool IsLongEdgeFeedPaper(CHostPrint& host);
    // kSimplex, kDuplexLongEdge or kDuplexShortEdge. Switches duplex off in the host's record when the
    // model has no duplex unit.
    static int GetDuplexMode(CHostPrint& host);
    // The copies that the page stream asks for: at least 1.
    static int GetCopies(CHostPrint& host);

    // jobsetup/orientation.cpp
    // These answer the value of the PCL orientation command: 0 is portrait, 1 landscape, and 2 and 3 are
    // the same turned by 180 degrees. The first chooses between the other two.
    uint8_t GetOrientationOfPage(CHostPrint& host) const;
    static uint8_t GetPageOrientation(CHostPrint& host);
    uint8_t GetPageOrientationEx(CHostPrint& host) const;

    // jobsetup/page_layout_uncalled.cpp
    bool IsPageRotated180(CHostPrint& host) const;
    static uint16_t GetBindingVariant(CHostPrint& host);
    static uint16_t GetBindingCode(CHostPrint& host);
    static int GetCopiesOld(CHostPrint& host);
    static void SendPJL_SETQTYCOPIES(CHostPrint& host);

    // jobsetup/paper_codes.cpp
    static void SendScrivel_PSRC(CHostPrint& host);
    void SendScrivel_SPSZ(CHostPrint& host);
    static int32_t GetPaperWidthDecipoints(CHostPrint& host, int dpi);
    static int32_t GetPaperHeightDecipoints(CHostPrint& host, int dpi);

    // jobsetup/paper_names.cpp
    std::string_view GetPaperName(CHostPrint& host, uint16_t paperCode);
    static std::string_view GetMediaTypeName(CHostPrint& host, uint16_t mediaCode);

    // jobsetup/paper_uncalled.cpp
    int GetPaperSizeXL(CHostPrint& host);
    static int GetDmPaperSizeXL(CHostPrint& host);
    int GetDmPaperSizeXL20(CHostPrint& host);
    static uint8_t GetPclPaperSource(CHostPrint& host);
    uint8_t GetPclPaperSourceEx(CHostPrint& host, bool insert) const;
    static void SendScrivel_PSRCEx(CHostPrint& host, bool insert);
    static void SendPJL_SETMEDIATYPE(CHostPrint& host);
    static void SendPJL_SETPAPER(CHostPrint& host);
    static void SendPJL_SETQINTRAYSELECT(CHostPrint& host);
    static std::string NarrowCopy(std::u16string_view text);
    static std::string BitsToNumberList(uint16_t mask);

    // jobsetup/color_count_log.cpp
    // False only when the log could not be opened, read or written.
    bool CreateColorCountLog(CHostPrint& host, int32_t colorPages, int32_t monoPages);
    bool IsColorPageCounterLog(CHostPrint& host) const;
    static bool CreateColorCountHeader(const platform::ExclusiveFile& file);
    // Drops the records that are over 30 days old, and answers the size that is left.
    static std::optional<uint32_t> ManageColorCountLog(const platform::ExclusiveFile& file, uint32_t size);
    static int DayOfYear(int year, int month, int day);

    // jobsetup/extensions.cpp
    static void NotifyPageEvent(CHostPrint& host, PageEvent event, int32_t page);
    static bool HasFeatureSet(CHostPrint& host, std::string_view moduleName);
    static bool NotifyAccountingModule(CHostPrint& host);
    // The first extension of a kind, or null.
    static CHostExtension* FindExtension(CHostPrint& host, ExtensionKind kind);

    // jobsetup/job_name.cpp
    // The job's name: composed once, and empty when it may not stand between quotes.
    std::string ModifyJobNameCommon(CHostPrint& host);
    std::string ComposeJobName(CHostPrint& host, const JobRecords& records);
    std::string ModifyJobNameCommonCP(CHostPrint& host, const JobRecords& records) const;

    // jobsetup/job_name_forms.cpp
    // The name with the time and date of submission and a running number.
    static std::string ModifyJobName(std::string_view name, NameEncoding encoding, CHostPrint& host,
                                     bool increment);
    static uint32_t GetJobNumber(CHostPrint& host);
    static bool SetJobNumber(uint32_t value, CHostPrint& host);
    static std::string ModifyJobNameInCustomBox(std::string_view name, NameEncoding encoding,
                                                const DmPrivate& priv);
    // From the system's ANSI code page, into fewer than `size` bytes.
    static std::string ConvertJobNameToUTF8(std::string_view name, CHostPrint& host, bool noStamp,
                                            size_t size = 512);

    // jobsetup/name_lines.cpp
    // The job's name in the encoding that the model reads.
    std::string JobNameForModel(CHostPrint& host, const JobRecords& records);
    void SendPJL_SETJOBNAME(CHostPrint& host);
    static void SendPJL_SETUSERNAME(CHostPrint& host);
    static void SendPJL_SETUSERNAMELogin(CHostPrint& host);
    static void SendPJL_DOMAINNAME(CHostPrint& host);
    void SendPJL_SETQJOBFINISHNOTICE(CHostPrint& host);
    static void SendPJL_SETQJOBSUSPENDMODE(CHostPrint& host);

    // jobsetup/pjl_text.cpp
    static bool ValidatePJLString(std::string_view text);
    // The cut at `limit` bytes splits neither a pair nor a character of the text's code page.
    static std::string DoubleBackslashes(std::string_view text, size_t limit, uint32_t codePage);
    static std::string EscapePJLString(std::string_view text);
    // The lowest `digits` places, most significant first.
    static std::string EncodeBase94(uint32_t value, int digits);
    static bool IsUTF8TwoByteOnly(std::string_view text);

    // jobsetup/user_values.cpp
    // The bytes of any per-user value of the printer; empty when there is none.
    std::vector<uint8_t> GetJobAccountID(const char* name, CHostPrint& host) const;
    // The same, but a service process does not go on to the hive of the user it prints for.
    std::vector<uint8_t> GetUserRegValue(const char* name, CHostPrint& host) const;
    bool DeleteUserReg(const char* name, CHostPrint& host) const;
    bool DeleteRegValue(const char* keyPath, const char* name) const;
    // Deletes a value that was left for one job, from the registry or else from the host's named values.
    void DiscardUserValue(const char* name, CHostPrint& host) const;
    // The stored printer name holds for one job, like the values that it leads to.
    void ForgetStoredPrinterName() const;
    bool GetUseJobAccountClient(CHostPrint& host) const;
    bool GetUseJobAccountClient2(CHostPrint& host) const { return GetUseJobAccountClient(host); }
    bool GetUseUserLoginClient(CHostPrint& host) const;
    static bool IsWindows8OrLater();

    // jobsetup/user_values_uncalled.cpp
    static bool IsSplwow64();

    // jobsetup/virtual_mailboxes.cpp
    // The output bins, 1 to 256 in ascending order, of the virtual mailboxes that the job selects.
    std::vector<int> SelectedMailboxBins(CHostPrint& host);
    bool LoadVirtualMailboxData(CHostPrint& host);
    static bool IsMailboxBitSet(int entry, const DmPrivate& priv);
    // Adds to m_dwMailboxBits. A list with one bad item adds nothing.
    void ParseMailboxList(std::string_view list);
    static std::optional<MailboxRange> ParseRange(std::string_view item);
    static bool IsAllDigits(std::string_view text);
    static std::string_view TrimLeft(std::string_view text);
    // Cuts at the first blank, wherever it is.
    static std::string_view TrimRight(std::string_view text);
    static std::string_view Trim(std::string_view text);

    // jobsetup/instruction_page.cpp
    // Gives a fresh bitmap of the host the format of the page, upright, and draws into it.
    bool DrawInstructionPage(CHostPrint& host, CHostBitmap& bitmap) const;

    // jobsetup/instruction_page_uncalled.cpp
    void SendScrivel_InstructionPage(CHostPrint& host) const;

    // jobsetup/pattern_services.cpp
    // How many dots at 600 dpi stand for one pixel of a pattern: 4, 2 or 1.
    int GetHalftoneFactor() const;
    // The page shows through between the lines of the pattern.
    static bool IsTransparentPatternFill(CHostBrush* brush, uint32_t foreMix, uint32_t backMix);

    // jobsetup/text_clip.cpp
    TextClipState GetTextClipState(const TextRun& run) const;

    // jobsetup/private_use_uncalled.cpp
    static bool UsesPrivateUseCodes(const TextRun& run);

    // pjl/header.cpp
    void SendPJLHeader(CHostPrint& host);
    // The option-table header shares the first two of these runs of steps.
    void SendHeaderStart(CHostPrint& host, const JobRecords& records);
    void SendResolutionAndDepth(CHostPrint& host, const MdBase& model) const;
    void SendFinishing(CHostPrint& host, const JobRecords& records);
    void SendColorAndDeviceVariables(CHostPrint& host, const JobRecords& records) const;
    void SendManualDuplexPass(CHostPrint& host);
    static void SendGrayHandling(CHostPrint& host, const MdBase& model);
    static bool TakesCipherType(const MdBase& model);

    // pjl/job_control.cpp
    static void SendUEL(CHostPrint& host);
    void SendPJL_JOB(CHostPrint& host);
    static void SendPJL_SETTIMEOUT(CHostPrint& host);
    static void SendPJL_OPMSG(CHostPrint& host);
    void SendPJL_RDYMSG(CHostPrint& host);
    void SendPJL_ENTERLANGUAGE(CHostPrint& host) const;
    void SendPJL_EOJ(CHostPrint& host);

    // pjl/status_reports.cpp
    // The two groups of a job that asks for status reports, one on either side of the JOB line.
    void SendStatusBeforeJob(CHostPrint& host);
    void SendStatusInJob(CHostPrint& host);
    void SendStatusDestination(CHostPrint& host);
    void SendPJL_SETQSENDADDR(CHostPrint& host);
    void SendPJL_SETQSENDPORT(CHostPrint& host) const;
    void SendPJL_SETJOBNAMEStatus(CHostPrint& host) const;
    void SendPJL_USTATUSON(CHostPrint& host) const;
    void SendPJL_USTATUSOFF(CHostPrint& host) const;

    // pjl/print_quality.cpp
    void SendPJL_SETRESOLUTION(CHostPrint& host) const;
    static void SendPJL_SETQRESOLUTIONCONVERSION(CHostPrint& host);
    void SendPJL_SETBITSPERPIXEL(CHostPrint& host) const;
    // Runs the one of the next three that the model understands.
    static void SendTonerSaving(CHostPrint& host);
    static void SendPJL_SETQECOPRNLEVEL(CHostPrint& host);
    static void SendPJL_SETQECOPLEVEL(CHostPrint& host);
    static void SendPJL_SETECONOMODE(CHostPrint& host);
    static void SendColorBalance(CHostPrint& host);
    static void SendPJL_SETQQUIETMODE(CHostPrint& host);

    // pjl/sheet_layout.cpp
    static void SendPJL_SETDUPLEX(CHostPrint& host);
    void SendPJL_SETQBOOKLETFOLD(CHostPrint& host);
    static void SendPJL_SETQROTATEDCOLLATION(CHostPrint& host);
    static void SendPJL_SETWTANDEM(CHostPrint& host);
    static void SendPJL_COMMENT_CARBONCOPY(CHostPrint& host);

    // pjl/job_identifier.cpp
    // The job identifier and the ODVK comment, for the models and jobs that get them.
    void SendIdentificationBlock(CHostPrint& host);
    // Needs m_hIpHlpApi loaded, and releases a library that cannot read the address table.
    void SendPJL_SETQPJRI(CHostPrint& host);

    // pjl/job_comments.cpp
    static void SendPJL_COMMENT_ODVK(CHostPrint& host);
    // Corrects duplex and the colour mode in the host's record, for the rest of the job.
    static void SendPJL_COMMENT_INFO(CHostPrint& host);

    // pjl/local_address.cpp
    // The text is "0.0.0.0" where no address is known. False when no source of addresses answered.
    static bool GetIPAddressString(CHostPrint& host, std::string& text);

    // pjl/environment_report.cpp
    void SendPJL_EnvironmentInfo(CHostPrint& host) const;

    // pjl/hold.cpp
    static void SendPJL_SETHOLD_PUBLIC(CHostPrint& host);
    static void SendPJL_SETHOLD_PROOF(CHostPrint& host);
    static void SendPJL_SETHOLD_STORE(CHostPrint& host, const std::string& code);
    static void SendPJL_SETHOLD_PRIVATE(CHostPrint& host, const std::string& code);
    static void SendPJL_SETHOLD_QTEMPORARY(CHostPrint& host, const DmPrivate& priv);
    static void SendPJL_SETHOLD_QPERMANENT(CHostPrint& host, const DmPrivate& priv);
    void SendPJL_SETHOLD_QVIRTUALMAILBOX(CHostPrint& host);
    static void SendPJL_SETQTY(CHostPrint& host);

    // pjl/job_storage.cpp
    // How the job is kept, then its user name, job name and quantity.
    void SendPJL_JobStorage(CHostPrint& host);
    // The hold lines of the storage modes that need no access code.
    void SendHoldWithoutCode(CHostPrint& host, const DmPrivate& priv);

    // pjl/accounting.cpp
    void SendPJL_SETWJOBMANAGERCODE(CHostPrint& host) const;
    void SendPJL_SETQJOBMANAGERCODE(CHostPrint& host) const;

    // pjl/login.cpp
    static void SendPJL_SETQCIPHERTYPE(CHostPrint& host);
    void SendPJL_SETQLOGIN(CHostPrint& host) const;

    // pjl/user_box.cpp
    void SendPJL_SETUSERBOX(CHostPrint& host) const;

    // pjl/print_management.cpp
    void SendPJL_SETVLXA2(CHostPrint& host);
    // Creates the printer's key in the user's hive; empty when that fails.
    static std::u16string GetPolicyManagerKeyPath(CHostPrint& host);

    // pjl/print_management_uncalled.cpp
    // Uses up the per-user value that it asks for.
    bool GetUseVlxaClient(CHostPrint& host) const;

    // pjl/output_bin.cpp
    void SendPJL_SETOUTBIN(CHostPrint& host);

    // pjl/staple.cpp
    static void SendPJL_SETFINISH_QFOLD(CHostPrint& host);
    static void SendPJL_SETSTAPLEOPTION(CHostPrint& host);
    // For hosts with finishing positions. Notes the orientation that a corner staple was placed for.
    void SendPJL_SETSTAPLEOPTIONEx(CHostPrint& host);

    // pjl/punch.cpp
    static void SendPJL_SETQPUNCHOPTION(CHostPrint& host);
    // For hosts with finishing positions.
    static void SendPJL_SETQPUNCHPOSITION(CHostPrint& host);

    // pjl/lock_key.cpp
    void SendPJL_SETQLOCKKEY(CHostPrint& host) const;

    // pjl/color_mode.cpp
    // Where colour is restricted, makes the job monochrome in the host's record.
    void SendPJL_SETQCOLORMODE(CHostPrint& host) const;
    // Code 1: vivid; 2 to 7 and 10: a colour to extract; 8 and 9: the colours that the two parts print in.
    static void SendPJL_SETQDUALEXTRACT(CHostPrint& host, int code);
    static void SendPJL_SETQGLOSS(CHostPrint& host);
    static void SendPJL_SETQCOLORPRODUCT(CHostPrint& host);

    // pjl/color_adjustment.cpp
    // Hue and tone, or the RGB levels, or nothing, as the job's settings choose.
    static void SendChosenColorAdjustment(CHostPrint& host);
    static void SendPJL_SETQCONTRAST(CHostPrint& host);
    static void SendPJL_SETQLIGHTNESS(CHostPrint& host);
    static void SendPJL_SETQSATURATION(CHostPrint& host);
    static void SendPJL_SETQHUE(CHostPrint& host);
    static void SendPJL_SETQRGBLEVEL(CHostPrint& host);
    static void SendPJL_SETQLIGHTNESSMono(CHostPrint& host);
    static void SendPJL_SETQCONTRASTMono(CHostPrint& host);

    // pjl/color_adjustment_uncalled.cpp
    static void SendPJL_ColorAdjustment(CHostPrint& host);
    static void SendPJL_MonoAdjustment(CHostPrint& host);

    // pjl/rendering.cpp
    static void SendPJL_SETQPRINTGRAYS(CHostPrint& host);
    static void SendPJL_SETQGRAYCOMP(CHostPrint& host);
    static void SendPJL_SETQTRAPPING(CHostPrint& host);
    static void SendPJL_SETQSCREEN(CHostPrint& host);
    static void SendPJL_SETQMOIREPREVENTION(CHostPrint& host);
    static void SendPJL_SETQSUPERRESOLUTION(CHostPrint& host);

    // pjl/job_variables.cpp
    static void SendPJL_SETQMANUALDUPLEX(CHostPrint& host);
    static void SendPJL_SETQJOBSPOOLPRINT(CHostPrint& host);
    static void SendPJL_SETQFEEDEDGE(CHostPrint& host);
    static void SendPJL_SETQMIXEDBIND(CHostPrint& host);
    static void WriteBindEdge(uint16_t code, CHostPrint& host);
    static void SendPJL_SETQPAGESPERSHEET(CHostPrint& host);
    static void SendPJL_SETQSECURITYWATERMARK(CHostPrint& host);
    static void SendPJL_SETQHALFSPEEDMODE(CHostPrint& host);
    static void SendPJL_SETQBARCODEWIDTHADJMODE(CHostPrint& host);
    static void SendPJL_COMMENT_APP(CHostPrint& host);

    // pjl/option_header_uncalled.cpp
    void SendPJLHeaderByOptionTable(CHostPrint& host);
    static void SendPJL_SETPAGEPROTECT(CHostPrint& host);
    static void SendPJL_SETRET(CHostPrint& host);
    void SendScrivelHeaderAlt(CHostPrint& host);

    // pjl/option_finishing_uncalled.cpp
    static void SendPJL_SETWSORT(CHostPrint& host);
    static void SendPJL_SETWBOOKLET(CHostPrint& host);
    static void SendPJL_SETWBOOKLETDIRECTION(CHostPrint& host);
    static void SendPJL_SETWBOOKLETSIZE(CHostPrint& host);
    static void SendPJL_SETWSTAPLER(CHostPrint& host);
    static void SendPJL_SETFINISH(CHostPrint& host);
    static void SendPJL_SETWHOLEPUNCH(CHostPrint& host);
    static void SendPJL_SETWOUTBIN(CHostPrint& host);
    static void SendPJL_SETOUTBINOld(CHostPrint& host);
    static void SendPJL_DEFAULTJOBOFFSET(CHostPrint& host);

    // pjl/option_sheets_uncalled.cpp
    static void SendPJL_SETWCOVER(CHostPrint& host);
    static void SendPJL_SETWCOVERTRAY(CHostPrint& host);
    static void SendPJL_SETWINSERTTRAY(CHostPrint& host);
    static void SendPJL_SETWINSERTTYPE(CHostPrint& host);
    static void SendPJL_SETWSHEET(CHostPrint& host);
    static void SendPJL_SETWINPUT(CHostPrint& host);
    static void SendPJL_SETWINSERTCOPY(CHostPrint& host);
    static void SendPJL_SETWSEPARATIONTRAY(CHostPrint& host);

    // pjl/option_storage_uncalled.cpp
    static void SendPJL_SETWJOBPROCESS(CHostPrint& host);
    static void SendPJL_SETUSERNAMEJOBNAME(CHostPrint& host);
    static void SendPJL_SETWBOX(CHostPrint& host);
    static void SendPJL_SETWJOBRESERVE(CHostPrint& host);
    void SendPJL_JobStorageOld(CHostPrint& host);

    // scrivel/framing.cpp
    void SendScrivelHeader(CHostPrint& host);
    // Open a block through InScrivelBlock (direct_output.h), which cannot leave it open.
    static void SendScrivel_Begin(CHostPrint& host);
    static void SendScrivel_EXIT(CHostPrint& host);
    // These four are whole blocks.
    static void SendScrivel_F_OF(CHostPrint& host);
    static void SendScrivel_F_ON(CHostPrint& host);
    static void SendScrivel_SEM6(CHostPrint& host);
    static void SendScrivel_RESBlock(CHostPrint& host);
    static void SendScrivel_JOBTIfNeeded(CHostPrint& host);
    static void SendScrivel_JOBT(CHostPrint& host);
    static void SendScrivel_SIR(CHostPrint& host);
    static void SendScrivel_SCG(CHostPrint& host);
    static void SendScrivel_RPG(CHostPrint& host);
    static void SendScrivel_STM0(CHostPrint& host);
    static void SendScrivel_RGST(CHostPrint& host, float xMm, float yMm);
    static float MmToInch(float mm) { return mm / 25.4F; }

    // scrivel/framing_uncalled.cpp
    static void SendScrivel_SEM9(CHostPrint& host);

    // scrivel/paper_media.cpp
    void SendScrivel_SCSZ(CHostPrint& host);
    static void SendScrivel_MTYP(CHostPrint& host);
    static void SendScrivel_SPSZZero(CHostPrint& host);
    void SendScrivel_CMNTPaper(CHostPrint& host);
    static void SendScrivel_CMNTMediaType(CHostPrint& host);

    // scrivel/color.cpp
    static void SendScrivel_ColorGroup(CHostPrint& host);
    static void SendScrivel_CMOD(CHostPrint& host);
    static void SendScrivel_SMNT(CHostPrint& host);
    static void SendScrivel_SMNTCustom(CHostPrint& host);
    static void SendScrivel_SMNT0(CHostPrint& host);
    static void SendScrivel_SMNTNone(CHostPrint& host);
    static void SendScrivel_MCLR(CHostPrint& host);
    static void SendScrivel_GLOS(CHostPrint& host);
    static void SendScrivel_ColorAdjustment(CHostPrint& host);
    static void SendScrivel_CRES(CHostPrint& host);
    static void SendScrivel_GRAY(CHostPrint& host);
    static void SendScrivel_LGHTContrast(CHostPrint& host);
    static void SendScrivel_LGHTLightness(CHostPrint& host);
    static void SendScrivel_SATU(CHostPrint& host);
    static void SendScrivel_HUE(CHostPrint& host);
    static void SendScrivel_RGBL(CHostPrint& host);

    // scrivel/stacking.cpp
    // Also staples and punches, where the bin can.
    static void SendScrivel_OutputBin(CHostPrint& host);
    static void SendScrivel_JOG(CHostPrint& host);

    // scrivel/finishing.cpp
    static void SendScrivel_STPL(CHostPrint& host);
    static void SendScrivel_PNCH(CHostPrint& host);
    static void SendScrivel_STPC(CHostPrint& host);
    static void SendScrivel_BKLT(CHostPrint& host);

    // scrivel/job_separation.cpp
    void SendScrivel_JOBS(CHostPrint& host);
    void SendScrivel_JOBSJOBP(CHostPrint& host);

    // scrivel/commands_uncalled.cpp
    static void SendScrivel_SCRN(CHostPrint& host);
    static void SendScrivel_RCLT(CHostPrint& host);
    static void SendScrivel_CCPYE(CHostPrint& host);
    static void SendScrivel_CCPYD(CHostPrint& host);
    static void SendScrivel_ENDC(CHostPrint& host);
    static void SendScrivel_TERM(CHostPrint& host);
    static void SendScrivel_ACNT(CHostPrint& host);
    static void SendScrivel_RES(CHostPrint& host);
    static void SendPCLXLStreamHeader(CHostPrint& host);

protected:
    ~CPDLInit() = default;
    friend void* DestroyObject<CPDLInit>(CPDLInit*, uint32_t);

    CHostPrint* m_pHostPrint = nullptr;
    PdlType m_nPdlType = PdlType::kPclXl;
    uint32_t m_uCodePage = TextCodePage();

    // A host may run one job as several documents, so none of these is reset between documents.
    bool m_bSendStatus = true;  // cleared for good by an invalid status address
    bool m_bColorLogWritten = false;
    bool m_bManualDuplexToggle = false;
    bool m_bJobNameReady = false;
    bool m_bJobNameUtf8 = false;
    std::string m_szJobName;
    int16_t m_sStapleOrientation = 0;  // noted by the staple sender for the page orientation; 0: none
    uint8_t m_bReservedFlag = 0;

    // Current after SetModelFlags.
    int m_nModelSeries = 0;
    int m_nModelNumber = 0;
    bool m_bJapaneseEnvelopes = false;
    bool m_bNewFinisherModel = false;

    std::vector<VmbRecord> m_pVmbRecords;
    int m_nVmbCount = 0;
    std::bitset<256> m_dwMailboxBits;  // bit n - 1 for bin n

    platform::Library m_hIpHlpApi;
    platform::Library m_hPrintMgmtClient;
    HostPtr<CPrintMgmtClient> m_pPrintMgmtClient;

    bool m_bNT52OrLater = IsNT52OrLater();
    bool m_bClusterServer = false;
    platform::Library m_hClusApi;
    ClusterApi m_cluster;  // bound while m_hClusApi is loaded
    std::u16string m_wszSpoolerResourceId;
    std::u16string m_wszSpoolerResourceName;
    std::u16string m_wszClusterDriverPath;

private:
    bool ReadSpoolerResource(uint32_t code, const char* what, std::u16string& text) const;
};

}  // namespace pcl5c
