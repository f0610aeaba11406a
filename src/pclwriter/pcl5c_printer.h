// The only writer of PCL and HP-GL/2 bytes.
//
// It joins escapes of one family into one sequence, changes between the two languages on demand, and leaves
// out settings that the printer already has. The last command stays unfinished in the buffer until the next
// one shows how it ends, so whoever writes to the host directly calls CloseCommand first.
//
// Only the font and pattern caches allocate (see base_printer.h). Spans and texts may be of any length. A
// real number that is not finite is written as 0.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "host/fonts.h"
#include "host/geometry.h"
#include "pclwriter/base_printer.h"
#include "pclwriter/printer_state.h"

namespace pcl5c {

// What follows ESC in an escape ("&l", "("), or an HP-GL/2 mnemonic.
struct LetterPair {
    consteval LetterPair(const char* letters) : first(letters[0]), second(letters[1]) {}
    bool operator==(const LetterPair&) const = default;

    char first;
    char second;  // 0 when there is only one
};

enum PolygonMode : uint8_t { kBeginPolygon = 0, kCloseSubpolygon = 1, kEndPolygon = 2 };

inline constexpr char kEscape = '\x1B';
inline constexpr uint8_t kUserDefinedPatternType = 4;  // of ESC*v#T and ESC*c#P
inline constexpr uint8_t kPclPatternFill = 22;         // of FT and SV
// As the code of a character download: a component of a composite glyph, which no text can print.
inline constexpr char16_t kComponentCharCode = 0xFFFF;

class CPcl5cPrinter final : public CBasePrinter {
public:
    // output.cpp: the buffer, and the framing of escapes and HP-GL/2 commands
    void Flush();
    void BeginEscape(LetterPair prefix);
    bool CloseEscape();
    void EnterHPGL();
    void LeaveHPGL();
    void BeginHPGLCommand(LetterPair mnemonic);
    bool EndHPGLCommand();
    // Finishes whatever is open in either language and flushes. The language stays.
    void CloseCommand();
    bool IsInHPGL() const { return m_bInHpgl; }
    void PutEscapePrefix(LetterPair prefix);
    void PutMnemonic(LetterPair mnemonic);
    void PutNumber(float value);
    void PutByteNumber(uint8_t value) { PutInteger(value); }
    void PutWordNumber(uint16_t value) { PutInteger(value); }

    // job_control.cpp
    void ResetJobState();
    void ResetPageState();
    void ResetState();
    // Also empties the font and pattern caches, and leaves the writer in PCL mode.
    void SendReset();
    void EndPage();
    // The paper name goes into a SCRIVEL comment as it is, so the caller makes it safe for one.
    void EjectPage(bool comments, bool color, int32_t copies, std::string_view paperName);
    void EjectPageBlankRaster(bool comments, bool color, int32_t copies, std::string_view paperName);
    // The printer has been given this duplex mode in another language.
    void PrimeDuplex(uint8_t mode) { m_job.duplex.Set(mode); }
    PageFormat& LastPageFormat() { return m_page.format; }

    // pcl_setters.cpp
    void SetCopies(uint16_t copies);
    void SetDuplex(uint8_t mode);
    void SetUnitOfMeasure(uint16_t unitsPerInch);
    void SetOrientation(uint8_t orientation);
    void SetPrintDirection(uint16_t degrees);
    // A coordinate of kUnset is left out. In PCL mode the printer takes a negative one as a relative move.
    void MoveCursor(int32_t x, int32_t y);
    void MoveCursor(Point to) { MoveCursor(to.x, to.y); }
    void SetRasterResolution(uint16_t dpi);
    void SetRasterPresentation(uint8_t mode);
    void SetRasterHeight(int32_t rows);
    void SetRasterWidth(int32_t pixels);
    void SetDestRasterHeight(int32_t decipoints);
    void SetDestRasterWidth(int32_t decipoints);
    void SetDestRasterHeightF(float decipoints);
    void SetDestRasterWidthF(float decipoints);
    void StartRaster(uint8_t mode);
    void SetCompressionMethod(uint8_t method);
    // The printer takes at most 32767 bytes in one transfer.
    void TransferRasterData(std::span<const uint8_t> data);
    void EndRaster();
    void SetSourceTransparency(uint8_t mode);
    void SetPatternTransparency(uint8_t mode);
    void SetLogicalOperation(uint8_t rop3);
    void SetPixelPlacement(uint8_t mode);
    void SetRectWidthDots(int32_t width);
    void SetRectHeightDots(int32_t height);
    void SetPatternRefPoint(uint8_t mode);
    void SetPictureFrameAnchor();
    void SetPictureFrameWidth(int32_t decipoints);
    void SetPictureFrameHeight(int32_t decipoints);

    // patterns.cpp: the last three work on the id given to SetPatternId
    uint16_t GetDevicePatternId(uint16_t id);
    void SetPatternId(uint16_t id) { m_page.patternId.Set(id); }
    void SelectPattern(uint8_t type);
    void FillRect(uint8_t kind);
    // Bits that the printer already holds are not sent again: that pattern takes the id and loses its old
    // one.
    void DefineUserPattern(uint8_t format, uint8_t pixelEncoding, uint16_t width, uint16_t height,
                           uint16_t xResolution, uint16_t yResolution, std::span<const uint8_t> bits);

    // color.cpp
    void SetPaletteControl(uint8_t control, uint16_t paletteId);
    void SelectPalette(int32_t paletteId);
    void ConfigureImageData6(const CidHeader& header);
    void SendDriverConfig(uint8_t function, int16_t a, int16_t b);
    void SetRenderAlgorithm(uint8_t algorithm);
    void SetForegroundColor(int32_t index);
    void AssignColorIndex(int32_t index, float red, float green, float blue);
    void SendHPGL_PC(int32_t pen, float red, float green, float blue);
    void SavePaletteState() { m_SavedColor = m_page.lastColor; }
    void RestorePaletteState();

    // hpgl_pen.cpp
    // Moves while the pen is up and draws while it is down.
    void SendHPGL_MovePE(std::span<const Point> points);
    // Without points these two only lower or lift the pen.
    void SendHPGL_PD_PE(std::span<const Point> points = {});
    void SendHPGL_PenUpPE(std::span<const Point> points = {});
    void SendHPGL_BZ(std::span<const Point> points);
    void SendHPGL_AA(int32_t x, int32_t y, float sweep);
    // False for a mode other than 0, 1 and 2.
    bool SendHPGL_PM(uint8_t mode);
    void PutPENumber(int64_t value);
    void PutPEAbsolute(std::span<const Point> points, bool penUp);
    void PutPERelative(std::span<const Point> deltas, bool penUp);

    // hpgl_commands.cpp
    void SendHPGL_IN();
    void SendHPGL_IR4(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void SendHPGL_SC(float xMin, float xMax, float yMin, float yMax, uint8_t type);
    void SendHPGL_IW(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void SendHPGL_IWDefault();
    void SendHPGL_AC(int32_t x, int32_t y);
    void SendHPGL_CI(uint16_t radius);
    void SendHPGL_WG(uint16_t radius, float start, float sweep);
    void SendHPGL_EW(uint16_t radius, float start, float sweep);
    void SendHPGL_RR(int32_t x, int32_t y);
    void SendHPGL_FP(uint8_t rule);
    void SendHPGL_EP();
    void SendHPGL_LT(uint8_t type, float length, uint8_t mode);
    void SendHPGL_LA(uint8_t ends, uint8_t joins, uint16_t miterLimit);
    void SendHPGL_UL(uint8_t index, std::span<const float> gaps);
    void SendHPGL_PW(float width, uint8_t pen);
    void SendHPGL_WU(uint8_t unit);
    void SendHPGL_SP(uint8_t pen);
    // With kPclPatternFill the first option is a caller's pattern id.
    void SendHPGL_FT(uint8_t type, uint16_t option1, uint16_t option2);
    void SendHPGL_SV(uint8_t type, uint16_t option);
    void SendHPGL_MC(int16_t rop3);
    void SendHPGL_TR(int16_t mode);
    // These continue the command that was begun.
    void PutIntList(std::span<const int32_t> values);
    void PutFloatList(std::span<const float> values);
    void PutPointList(std::span<const Point> points);

    // Any command with integer and real parameters, past the state cache.
    template <class... Parameters>
    void SendHPGL(LetterPair mnemonic, Parameters... parameters) {
        BeginHPGLCommand(mnemonic);
        (PutParameter(parameters), ...);
    }

    // font_download.cpp. A download is BeginFontDownload and the header through WriteFontData, unless the
    // printer has the font; then SelectSoftFont, BeginCharDownload for each character, and EndCharDownload.
    static void SetFontOrientationFlags(FontInfo& font, bool asBitmap);
    static uint32_t GetPclFontId(const CSoftFont& font);
    bool IsFontDownloaded(const FontInfo& font) { return FindOrAddFont(font).complete; }
    // May evict any font but the one being downloaded, so ask what is missing afterwards.
    void ReserveFontMemory(uint64_t bytes) { EnsureFontMemory(bytes); }
    // False, and nothing written, when the printer has the font. Otherwise the header must follow in full.
    bool BeginFontDownload(const FontInfo& font, uint32_t headerSize);
    void WriteFontData(std::span<const uint8_t> data);
    void EndFontDownload();
    void SelectSoftFont(const FontInfo& font);
    // `reuseCode` marks a further block of the character sent last.
    void BeginCharDownload(char16_t code, std::span<const uint8_t> data, bool reuseCode);
    void EndCharDownload() { EndFontDownload(); }
    bool IsGlyphInCurrentFont(char16_t code) const;
    void SendDeleteFont(const CSoftFont& font);

    // font_selection.cpp
    // False when the printer already had it selected.
    bool SelectFont(const FontInfo& font, uint16_t height, uint16_t symbolSet, uint16_t style,
                    int16_t strokeWeight);
    void SetTextParsingMethod(const FontInfo& font);
    // The code is number x 32 + (letter - 64): 629 is 19U.
    void SelectSymbolSet(uint16_t code);

    // text_output.cpp
    void MoveToCharacter(Point position);
    // One character at a time in the selected font, the first at the cursor and each later one at the
    // position of its index. Characters beyond the positions follow on from the one before.
    void SendRotatedText(std::u16string_view text, std::span<const Point> positions);
    // The whole text at the cursor: as a label in a turned printer font, else as plain bytes.
    void SendHPGLLabel(std::u16string_view text);
    // The whole text as plain bytes of the system's OEM code page.
    void ConvertText(std::u16string_view text);
    void SetTextPath(int16_t path);
    void EndText() {}

    // pcl5c_printer_uncalled.cpp
    void SetLeftOffset(int32_t decipoints);
    void SetTopOffset(int32_t decipoints);
    void SetDuplexSide(uint8_t side);
    void SetOutputBin(uint8_t bin);
    void SetMediaType(uint8_t type);
    void SetPaperSource(uint8_t source);
    void SetPageSize(uint8_t size);
    void SetTopMargin(uint16_t lines);
    void SetTextLength(uint16_t lines);
    void SetLeftMargin(uint16_t column);
    void SetRightMargin(uint16_t column);
    void SetHMI(int32_t index);
    void SetVMI(int32_t index);
    void SetFontSpacing(uint8_t spacing);
    void SetFontHeight(float points);
    void SetFontPitch(float pitch);
    void SetTypeface(uint16_t typeface);
    void SetRasterYOffset(int32_t rows);
    void SetScaleAlgorithm(uint8_t algorithm);
    void SetPlotWidth(int32_t width);
    void SetPlotHeight(int32_t height);
    bool FindPattern(uint16_t id) { return FindPatternById(id); }
    void ConfigureImageDataLong(const CidHeader& header, const std::array<uint16_t, 6>& references);
    // Whole four-byte values, at most 29; anything else is refused.
    bool ConfigureImageDataRef(const CidHeader& header, std::span<const uint8_t> references);
    void SetSimpleColor(int32_t mode);
    void PushPopPalette(int32_t operation);
    void SetMonochromeMode(int32_t mode);
    void SendHPGL_NP(int32_t pens);
    void SendHPGL_CR(const std::array<float, 6>& ranges);
    void SendHPGL_RelativePE(std::span<const Point> deltas);
    void SendHPGL_BR(std::span<const Point> deltas);
    void SendHPGL_RA(int32_t x, int32_t y);
    void SendHPGL_IP2(int32_t x, int32_t y);
    void SendHPGL_IP4(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void SendHPGL_IR2(int32_t x, int32_t y);
    static std::string FormatFontSerial(const CSoftFont& font);
    // Replaces the text by its distinct codes that the printer lacks, and answers their count.
    size_t IsGlyphDownloaded(const FontInfo& font, std::u16string& text);
    void ReservedSetter(uint32_t) {}
    void ReservedTextCall(uint32_t, uint32_t) {}

private:
    enum class GlState : uint8_t { kClosed, kMnemonic, kParameters };

    bool ComparePattern(const CUserPattern& a, const CUserPattern& b) const override;
    bool CompareFont(const CSoftFont& record, uint32_t hash, const FontInfo& font) const override;
    void DeleteFont(const CSoftFont& font) override { SendDeleteFont(font); }
    uint32_t HashFont(const FontInfo& font) const override;
    uint32_t HashPattern(const CUserPattern& pattern) const override;
    void DownloadPattern(const CUserPattern& pattern) override;

    // output.cpp
    void Put(char byte);
    void Put(std::string_view bytes);
    void PutInteger(int32_t value);
    void PutParameter(std::integral auto value) {
        PutSeparator();
        PutInteger(value);
    }
    void PutParameter(float value) {
        PutSeparator();
        PutNumber(value);
    }
    void PutSeparator();
    void FlushIfHalfFull();
    void WriteDirect(std::string_view bytes);
    void WriteDirect(std::span<const uint8_t> bytes);
    void SendEscape(LetterPair prefix, int32_t value, char terminator);
    void SendRealEscape(LetterPair prefix, float value, char terminator);
    bool SendCached(CachedInt& entry, LetterPair prefix, int32_t value, char terminator);
    void SendData(LetterPair prefix, std::span<const uint8_t> data, std::span<const uint8_t> moreData = {});

    // patterns.cpp
    uint16_t CurrentDevicePatternId();
    void SendPatternSelection(uint16_t deviceId, uint8_t type);

    // color.cpp
    static bool UpdateCidCache(CidRecord& cache, const CidRecord& record);
    bool UpdateColorCache(const AssignedColor& color);
    void SendCid(const CidRecord& record, size_t referenceBytes);
    void NotePaletteChange();

    // hpgl_pen.cpp
    bool IsPenDown() const { return m_bInHpgl && m_page.hpgl.pen.down; }
    void PutPEPoint(int64_t x, int64_t y, bool penUp, bool absolute);
    void Plot(std::span<const Point> points, bool penDown);
    void BeginCurve(LetterPair mnemonic);
    void MovePenTo(Point to);
    void MovePositionBy(Point delta);
    void RecordPolygonStart(Point start);

    // font_download.cpp
    void SendFontId(const CSoftFont& font);

    // font_selection.cpp
    // The host's list of printer fonts; null when it has no font of this number.
    CHostDeviceFontList* ListHolding(uint32_t deviceFontNumber) const;
    void SendFontCharacteristics(const FontInfo& font, uint16_t height, uint16_t style, int16_t strokeWeight);
    void SendLabelFont(const FontInfo& font, uint16_t height, uint16_t symbolSet, uint16_t typeface);

    // text_output.cpp
    bool IsVerticalFont(const CSoftFont& font) const;
    void EndVerticalText();
    void BeginPclText();
    void SendLabel(const CSoftFont& font, std::u16string_view text);
    void SetLabelTerminator(char terminator);
    void SendPclCharacter(const CSoftFont& font, std::string_view bytes, bool vertical);
    void SendLabelCharacters(const CSoftFont& font, std::u16string_view text,
                             std::span<const Point> positions);

    std::array<char, 128> m_abOut = {};
    size_t m_pOut = 0;     // the write position in m_abOut
    char m_chPending = 0;  // the terminator of the open escape; 0 when none is open
    LetterPair m_wOpenPrefix = "\0";
    GlState m_byGlState = GlState::kClosed;
    bool m_bInHpgl = false;
    bool m_bPeOpen = false;
    JobCache m_job;
    PageCache m_page;
    AssignedColor m_SavedColor;
};

}  // namespace pcl5c
