// CPdlPcl5C, the module object: the host prints a job through its CApiPDL slots. It owns the command
// writer and holds the state that the life of a job and the drawing operations share. Members are grouped
// by the file that defines them.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "diag/trace.h"
#include "host/api_pdl.h"
#include "host/bitmap_view.h"
#include "host/fonts.h"
#include "host/host_draw.h"
#include "jobsetup/pdl_init.h"

namespace pcl5c {

class CFontSubList;
class CPcl5cPrinter;
struct BlockTransfer;
struct ColorImage;
struct ColorRowState;
struct Columns;
enum class TextMode : uint8_t;
struct GlyphBox;
struct OutlineGlyph;
struct PixelFormat;
enum class FourBitPixels : uint8_t;
enum class Scaling : uint8_t;
enum class ColorSpace : uint8_t;
enum class PixelEncoding : uint8_t;
struct JobRecords;

// The kind of the printer's current pattern. A solid colour becomes a user pattern before it is current.
enum class BrushKind : uint8_t {
    kNone = 0,
    kShading = 1,
    kUserPattern = 2,
    kCrossHatch = 3,
    kSolidColor = 4
};
struct Area;
struct BrushPatternDesc;
struct BrushTile;
struct IndexedTile;
struct PatternImage;
struct PatternLayout;

class CPdlPcl5C final : public CApiPDL, public CPDLInit {
public:
    // module/pdl_pcl5c.cpp
    CPdlPcl5C();
    ~CPdlPcl5C();
    void* Destroy(uint32_t flags) override { return DestroyObject(this, flags); }
    void SetHostInterface(CHostPrint* host) override;
    void RefreshDrawingHelper() override;
    void SetHostData(uint32_t data) override { m_dwHostData = data; }
    uint32_t GetHostData() override { return m_dwHostData; }
    bool IsColorPage() override { return m_bPageHasColor; }
    void SetBrightnessContrast(int32_t brightness, int32_t contrast) override;

    int32_t EmitReserved(uint32_t, uint32_t) override { return 0; }
    bool ReservedCallA(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                       uint32_t) override {
        return true;
    }
    bool ReservedCallB(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                       uint32_t) override {
        return true;
    }
    bool ReservedQueryA() override { return true; }
    bool ReservedQueryB() override { return false; }
    bool ReservedQueryC() override { return false; }
    bool ReservedQueryD() override { return true; }
    bool ReservedQueryE() override { return true; }
    bool ReservedQueryF() override { return true; }
    void ReservedNotifyA() override {}
    void ReservedNotifyB() override {}
    void ReservedNotifyC() override {}
    void ReservedNotifyD() override {}
    void ReservedNotifyE() override {}

    // module/job_start.cpp
    int32_t EmitStartDoc(uint32_t) override;
    void SendJobPreamble(uint32_t pageArgument, uint32_t pageFlags);

    // module/page_start.cpp
    int32_t EmitStartPage(uint32_t, uint32_t pageArgument, uint32_t pageFlags) override;
    void SetUpSheet(const JobRecords& records);
    void SendPageResolution();
    // The SCRIVEL block that selects the paper. The writer may hold an escape, but none that is half sent.
    void SendPaperBlock(bool withMediaType);
    void SendBlackForeground();
    void SendPictureFrame(int dpi);

    // module/registration.cpp
    void SendRegistrationBlock(uint8_t orientation);
    static bool ApplyNewEnvelopePaperSize(CHostPrint& host, uint8_t orientation);
    static bool IsEnvelopeShiftModel(CHostPrint& host);
    static bool IsEnvelopeShiftAllowed(CHostPrint& host);

    // module/page_end.cpp
    int32_t EmitEndPage(uint32_t pageDone, uint8_t closeDrawing) override;
    void CloseSheet(const JobRecords& records);

    // module/job_end.cpp
    int32_t EmitEndDoc(uint32_t) override;
    void SendColorTotals(const JobRecords& records);
    void SendJobEnd(const MdBase& model);
    void ReportPageTotals(const DmPrivate& priv);

    // module/device_comments.cpp
    void SendDeviceComments();

    // module/pass_through.cpp
    int32_t Emitpassthrough(uint32_t, PassthroughRecord* record) override;
    bool ForwardToExtension(uint32_t first, ForwardedValues values, float real, uint32_t seventh,
                            uint32_t eighth) override;
    void NotifyExtensions(PageEvent event, int32_t page);
    // Has the writer send all it holds and leaves the printer in PCL mode, ready for a direct write.
    void ReturnToPcl();

    // render/pixel_format.cpp
    // Converts `count` pixels of a source row, as far as `out` holds them, and notes colour on the page.
    void ConvertRow(const PixelFormat& format, Bytes row, size_t first, size_t count, WritableBytes out);
    void ConvertRowRGB(const PixelFormat& format, Bytes row, size_t first, WritableBytes out);
    void ConvertRowIndexed(const PixelFormat& format, Bytes row, size_t first, size_t count,
                           WritableBytes out);
    void NoteColorOf(Bytes rgb);
    bool IsLookingForColor() const { return m_bDetectColor && !m_bPageHasColor; }

    // render/image_configuration.cpp
    void SendConfigureImageData(ColorSpace space, PixelEncoding encoding, uint8_t bits);
    void SendImagePalette(ColorSpace space, Palette palette);

    // render/raster_operation.cpp
    void SetRop4(uint32_t rop);
    void SetRop2(uint32_t mix);
    void SetRop2GL2(uint32_t mix);
    void SetMaskRopOr(uint32_t rop);
    void SetMaskRopAnd(uint32_t rop);

    // render/row_compression.cpp: one row of an open raster, cut to what one transfer carries
    void SendRowTiffOrRaw(Bytes row, size_t longestTiff);
    void SendRowTiff(Bytes row) { SendRowTiffOrRaw(row, row.size() - 1); }
    void SendRowTiffColor(Bytes row) { SendRowTiff(row); }

    // render/block_transfer.cpp. Image routines answer 0, also when nothing is visible, or ImageFailure.
    int32_t EmitBitBlt(uint32_t hostValue, BitBltRecord* record) override;
    int32_t EmitStretchBlt(uint32_t hostValue, StretchBltRecord* record, uint32_t) override;
    int32_t EmitBitBltColor(const BitBltRecord& record);
    int32_t EmitStretchBltColor(const StretchBltRecord& record);
    int32_t EmitBitBltMono(BitBltRecord& record);
    int32_t EmitStretchBltMono(StretchBltRecord& record);
    int32_t FillDestination(const BitBltRecord& record);
    void SelectCurrentPattern();
    static int32_t ImageFailure(const char* reason);

    // render/color_image.cpp
    int32_t SendImage(const BlockTransfer& transfer);
    // Tells the printer the format and the palette, unless there is nothing to draw.
    std::optional<ColorImage> ConfigureImage(const BlockTransfer& transfer, FourBitPixels fourBits);
    int32_t SendImageNoClip(BlockTransfer transfer);
    int32_t SendImageClip(const BlockTransfer& transfer, std::span<const Rect> rects);
    void SendImageScanClip(const ColorImage& image, std::span<const Rect> rects, uint32_t rop);
    void SendSrcImageScanClip(const ColorImage& image, std::span<const Rect> rects, uint32_t rop);

    // render/color_bound_clip.cpp
    int32_t BitBltClip(const BitBltRecord& record, ComplexClip& clip);
    int32_t StretchBltClip(const StretchBltRecord& record, ComplexClip& clip);
    int32_t SendImageBoundClip(const BlockTransfer& transfer, ComplexClip& clip);
    int32_t SendSrcImageBoundClip(const BlockTransfer& transfer, ComplexClip& clip);

    // render/color_raster.cpp. A segment is an image of one source row, which the printer scales.
    void SendColorRaster(const ColorImage& image, Scaling scaling, int filterLevel = 0);
    void SendRowColor(ColorRowState& state, int32_t y);
    void SendScanSegment(const ColorImage& segment);
    void SendSrcScanSegment(const ColorImage& segment);
    void SendSegment(const ColorImage& segment, bool exactSize);
    void SendScanRow(const ColorImage& segment, Columns strip);

    // render/mono_image.cpp
    int32_t SendImageMono(const BlockTransfer& transfer);
    void SendImageMonoNoClip(const Area& image, const BitmapView& pixels);
    void SendImageMonoRectClip(const Area& image, const BitmapView& pixels, const Rect& rect);
    void SendImageMonoScanClip(const Area& image, const BitmapView& pixels, std::span<const Rect> rects);
    void SendImageMonoMaskClip(const Area& image, const BitmapView& pixels, std::span<const Rect> rects,
                               uint32_t rop);
    void SendImageMonoRow(Point at, int32_t width, Bytes row);
    void SendImageMonoBlock(const Area& image, const BitmapView& plane);
    // Leaves out the first `skip` columns of the pixels, and sends `spareBytes` beyond the raster's width.
    void SendMonoRaster(const Area& image, const BitmapView& pixels, int32_t skip = 0,
                        int32_t spareBytes = 0);

    // render/mono_conversion.cpp
    int32_t BitBltClipMono(const BitBltRecord& record, ComplexClip& clip);
    int32_t StretchBltClipMono(const StretchBltRecord& record, ComplexClip& clip);
    int32_t SendImageBoundClipMono(const BlockTransfer& transfer, ComplexClip& clip);
    int32_t BitBltToMono(BitBltRecord& record);
    int32_t StretchBltToMono(StretchBltRecord& record);
    int32_t SendAsMono(BlockTransfer transfer, CHostBitmap*& recordTarget);
    bool ConvertSrcToMono(const BlockTransfer& transfer, CHostBitmap* work);

    // render/notice_page.cpp
    void SendNoticePage();

    // render/printable_area.cpp
    // False, with the rectangle left alone, when the host lends no form.
    bool ClampToPrintableArea(Rect& rect) const;

    // render/brushes.cpp
    // Make the paint the current pattern, which stays as it was for one that cannot be realised. With
    // `crossHatch` a hatch is left to the printer instead of being downloaded.
    void RealizeBrush(CHostBrush* brush, bool crossHatch = false);
    void RealizePen(CHostPen& pen);
    static bool PaintsWithBrush(CHostPen& pen);
    // The id is enough for rectangles; rasters and text also need the type.
    void SelectPatternId();
    void SelectPatternType();
    uint16_t CurrentPatternId() const;
    uint16_t NextPatternId();
    std::optional<BrushPatternDesc> GetTiledPattern(CHostBrush& brush, const BrushInfo& info,
                                                    bool crossHatch);
    int PatternEnlargement(CHostBrush& brush) const;
    void DefinePattern(uint32_t id, const PatternLayout& layout, Bytes bits);
    void MakeCurrent(const BrushPatternDesc& desc);

    // render/brushes_mono.cpp
    void RealizeBrushMono(CHostBrush& brush, bool crossHatch);
    void RealizePenMono(CHostBrush& brush, uint32_t color);
    BrushPatternDesc SolidPatternMono(uint32_t color) const;
    std::optional<BrushPatternDesc> GetBrushPatternMono(CHostBrush& brush, bool crossHatch);
    void DownloadBrushPatternMono(CHostBrush& brush, const BrushPatternDesc& desc);
    void SendDIBPattern(uint32_t id, const BrushTile& tile, Size size);
    void DefinePatternMono(uint32_t id, Size size, Bytes bits);

    // render/gray_patterns.cpp
    int AdjustGrayLevel(int level) const;
    void SendGrayPattern(uint32_t id, uint8_t gray);
    // 16 x 16 bits, set where the paper stays white.
    using DitherBits = std::array<uint8_t, 32>;
    static DitherBits MakeDitherPattern(Point phase, int level);
    static DitherBits MakeGrayPattern(int level) { return MakeDitherPattern({2, 0}, level); }

    // render/brushes_color.cpp
    static BrushPatternDesc SolidPattern(uint32_t color);
    std::optional<BrushPatternDesc> GetBrushPattern(CHostBrush& brush, bool crossHatch);
    void DownloadBrushPattern(CHostBrush& brush, BrushPatternDesc desc);
    bool DownloadTile(CHostBrush& brush, const BrushPatternDesc& desc);
    // For a tile of 24 bits. Nothing when it has more colours than a palette.
    static std::optional<IndexedTile> ConvertDIBToIndex(const BrushTile& tile);
    // Lays the pattern out; SendDIBPattern fills in its bits and sends what they need.
    PatternImage ChecDIBColor(const BrushTile& tile, const PixelFormat& format, int enlargement) const;
    void SendDIBPattern(const BrushTile& tile, const PixelFormat& format, PatternImage& image);
    static size_t CountUsedIndices(const BrushTile& tile, const PixelFormat& format);
    void SendPatternPalette(const PixelFormat& format, size_t count);
    void SetForegroundColor(uint32_t color);

    // render/rectangles.cpp: rectangles include their right and bottom edges
    int32_t EmitPatBlt(uint32_t, PatBltRecord* record) override;
    int32_t EmitFillRect(uint32_t, FillRectRecord* record) override;
    int32_t EmitScanLines(uint32_t, ScanLinesRecord* record) override;
    void FillScanLineRects(CHostPath* path, CHostClip* clip);
    // With the pattern of SelectPatternId.
    void FillRectClipped(const Rect& rect, CHostClip* clip);
    void SendFillRect(const Rect& rect, uint8_t fillType);

    // render/vectors.cpp
    int32_t EmitLineTo(uint32_t, LineToRecord* record) override;
    int32_t EmitFillPath(uint32_t, FillPathRecord* record) override;
    int32_t EmitStrokePath(uint32_t, StrokePathRecord* record) override;
    int32_t EmitStrokeAndFillPath(uint32_t, StrokeAndFillPathRecord* record) override;
    void BeginVectors(uint32_t mix);
    void SendClipRegionGL2(CHostClip* clip);
    void SendPolylineClipped(std::span<const Point> points, CHostClip* clip);

    // render/vector_attributes.cpp
    void SetLineAttributes(uint32_t penStyle, float miterLimit);
    void SetPenWidth(uint32_t width);
    void SetSolidLine();
    void SetLineType(CHostPen& pen);
    void SetFillTypeGL2(FillFlags flags);
    void SetScreenedVectorsGL2();

    // render/vector_paths.cpp
    void SendPolyline(std::span<const Point> points);
    bool SendPolygonPath(const PathRecord& first);
    void FillPathGL2(CHostPath* path, bool hasBrush, uint32_t mix, FillFlags flags);
    // Answers whether the polygon buffer now holds the path.
    bool SendFillPath(const PathRecord& first, bool hasBrush);
    void SendStrokePath(CHostPath* path);
    bool IsSamePath(const PathRecord& first) const;
    // Follows everything that replaces the polygon buffer.
    void SavePath(const PathRecord& first);

    // render/vector_shapes.cpp: false, and nothing sent, for a malformed record
    bool SendEllipse(const PathRecord& record);
    // Fills or edges the wedge at once, and leaves it in the polygon buffer.
    bool SendWedge(const PathRecord& record, bool fill);
    // Draws the arc, or puts it into the polygon buffer closed by its chord.
    bool SendArc(const PathRecord& record, bool polygon);
    // Anticlockwise from the x axis, with y growing downwards.
    static float GetAngleDegrees(double dx, double dy);

    // render/vectors_uncalled.cpp
    void SendRectListGL2(std::span<const Rect> rects);

    // render/raster_paths.cpp
    void FillPathRaster(FillPathRecord& record);
    void StrokePathRaster(StrokePathRecord& record);
    void StrokeAndFillPathRaster(StrokeAndFillPathRecord& record);
    void PaintMask(CHostBitmap* mask, const Area& area, CHostClip* clip, uint32_t mix);
    // Fill the 1 bits or the 0 bits with the current pattern.
    void SendImageScanLine(CHostBitmap* mask, const Area& area, CHostClip* clip, uint32_t rop, bool setBits);
    void FillMaskRuns(Point start, int32_t width, std::span<const uint8_t> row, bool setBits);

    // render/text_out.cpp
    int32_t EmitTextOut(uint32_t, TextOutRecord* record) override;
    void SendTextRun(const TextRun& run);
    void FillTextBackground(const TextRun& run);
    // Right and bottom inclusive. Clamps the host's own rectangle on the way.
    std::optional<Rect> GetTextClipRect(const TextRun& run) const;
    // The brush and the raster operation of the characters.
    void BeginTextPaint(const TextRun& run);
    void EndTextPaint(const TextRun& run);
    void SelectTextFont(const FontInfo& info, uint16_t symbolSet);
    // The characters whose index passes the test. Valid until the next call.
    TextRun VisiblePartOf(const TextRun& run, const std::function<bool(size_t)>& isVisible);
    void SendChars(const TextRun& run, bool startOnPage = false);
    void SendSoftFontText(const TextRun& run);

    // render/text_mode.cpp: a font's printer-font number must be 0 or in the host's list
    TextMode GetTextOutMode(const TextRun& run);
    TextMode GetSubstitutingMode(const TextRun& run);
    // 1 for a font that is neither stretched nor squeezed.
    static float GetFontScaleRatio(const FontInfo& info);
    // Without its style word. The host owns the characters.
    std::u16string_view GetFontFamilyName(const FontInfo& info) const;
    // The number of the printer font that the user wants for this family, or 0.
    uint32_t FindSubstitute(const FontInfo& info);
    void ApplyFontSubstitution(const TextRun& run);
    static bool IsSameFontName(std::u16string_view a, std::u16string_view b) { return a == b; }

    // render/printer_font_text.cpp
    void TextOutDeviceFont(const TextRun& run);
    void SendDeviceFontChars(const TextRun& run);
    int16_t GetDeviceFontStrokeWeight(const FontInfo& info) const;
    uint16_t GetDeviceFontStyle(const FontInfo& info) const;
    static std::string CopyWideToChar(std::u16string_view text);

    // render/bitmap_font_text.cpp
    void TextOutBitmapFont(const TextRun& run);
    void DownloadBitmapFontAndText(float scale, const TextRun& run);

    // render/raster_text.cpp
    void TextOutAsRaster(float scale, const TextRun& run);
    void PaintRasterText(const TextRun& run, const std::function<void(char16_t, Point)>& sendGlyph);
    void SendGlyphRaster(const TextRun& run, Point position, const GlyphBox& box,
                         std::span<const uint8_t> bits);
    // The bits are rows padded to four bytes, from the top, with 1 for black. They are cut to the clip's
    // rectangle if it is one, else to the bounds.
    void SendLargeBitmapFont(std::span<const uint8_t> bits, const Area& glyph, CHostClip* clip,
                             const Rect* bounds);
    void SendLargeBitmapFontColor(std::span<const uint8_t> bits, const Area& glyph, CHostClip* clip,
                                  const Rect* bounds);
    void SendLargeBitmapFontMono(std::span<const uint8_t> bits, const Area& glyph, CHostClip* clip,
                                 const Rect* bounds);

    // render/truetype_font.cpp
    static bool IsDownloadTable(uint32_t tag);
    static uint64_t GetGlyphTableSegmentSize(CHostTrueTypeTables& tables);
    static Size GetHeadCellSize(CHostFontFile* file);

    // render/truetype_text.cpp
    void DownloadTrueTypeFontAndText(const TextRun& run);
    // False when a glyph of the run cannot be sent as an outline.
    bool DownloadOutlines(const TextRun& run, CHostTrueTypeTables& tables);
    static uint64_t GetTrueTypeHeaderSize(CHostTrueTypeTables& tables);
    void SendTrueTypeHeader(const TextRun& run, CHostTrueTypeTables& tables);
    void SendFontSegment(std::string_view name, std::span<const uint8_t> data);
    void SendGalleyCharSegment();
    void SendPanoseSegment(std::span<const uint8_t> panose) { SendFontSegment("PA", panose); }
    void SendGlyphTableSegment(std::span<const uint8_t> tables) { SendFontSegment("GT", tables); }
    void SendNullSegment();
    void SendCompositeComponents(const OutlineGlyph& glyph);
    void SendComponentGlyph(std::span<const uint8_t> character);

    // render/text_uncalled.cpp
    int16_t GetFontPixelHeight(const FontInfo& info) const;
    static void TrimTextSpaces(std::u16string& text);
    static std::u16string CopyCharToWide(std::string_view text);
    void SendDeviceFontCharsEx(const TextRun& run);
    size_t EstimateTextRasterSize(const TextRun& run, CHostFontFile& file) const;
    void TextOutAsRasterEx(const TextRun& run);
    // Nothing when the clip leaves the run alone.
    std::optional<TextMode> GetTextClipMode(const TextRun& run) const;
    void SendCharEnhancementSegment();
    // As a table directory stores it.
    static uint32_t CalcTableChecksum(std::span<const uint8_t> table);

private:
    // Runs the body of an Emit operation inside its call trace and the exception barrier. The body runs
    // only while a host is attached that lends the four records of a job; it may return the result.
    template <class Body>
    int32_t Emit(const char* name, Body body, int32_t failure = 0);
    // The same for a drawing operation, which also needs its record and the drawing services.
    template <class Body>
    int32_t Draw(const char* name, const void* record, Body body, int32_t failure = 0);
    bool HasJobRecords(const char* operation) const;
    bool CanDraw(const char* operation, const void* record) const;

    bool IsMonochromeJob() const { return m_dwColorMode.monochrome; }

    std::unique_ptr<CPcl5cPrinter> m_pPrinter;
    CHostDraw* m_pHostDraw = nullptr;
    uint32_t m_dwHostData = 0;

    // The job. A monochrome decision and the page counts outlast a document.
    struct {
        bool preamblePending = false;
        bool monochrome = false;
    } m_dwColorMode;
    // The PJL header broke off. It may lack the lines that hold the job or charge it to an account, so
    // nothing of this document is printed.
    bool m_bDocumentWithheld = false;
    bool m_bDetectColor = false;
    int32_t m_nColorPages = 0;
    int32_t m_nMonoPages = 0;
    int32_t m_nPageNumber = 0;
    bool m_bPageEndDeferred = false;  // the next page shares the open sheet
    uint16_t m_wSentMedia = 0;        // of the last paper block

    // The page.
    bool m_bPageHasColor = false;
    bool m_bBlankText = false;  // nothing but a blank has been drawn yet
    int32_t m_nBrightness = 0;
    int32_t m_nContrast = 0;

    // The raster being sent.
    uint16_t m_wPaletteId = 0;
    // Work memory of rows that are sent singly, kept from one to the next.
    std::vector<uint8_t> m_ScanRow;
    std::vector<uint8_t> m_TiffRow;

    // Text. Only the memory of these outlasts a run, so that the next one allocates nothing.
    std::shared_ptr<CFontSubList> m_pFontSubList;  // not shared, but deletable without its definition
    std::u16string m_visibleText;
    std::vector<Point> m_visiblePositions;

    // The current pattern.
    static constexpr uint16_t kFirstPatternId = 101;
    static constexpr uint16_t kFirstGrayId = 65279;  // plus the gray level
    uint16_t m_wNextPatternId = kFirstPatternId;
    BrushKind m_byPatternKind = BrushKind::kNone;
    uint32_t m_dwPatternValue = 0;  // shading percentage, pattern id or hatch style
    bool m_bPatternUsesForeground = false;

    // Vectors.
    uint8_t m_byUserLineType = 0;
    uint32_t m_nCachedPathRecords = 0;  // 1 while the printer's polygon buffer holds m_CachedPath
    struct {
        PathFlags flags;
        uint32_t count;
        Point points[256];
    } m_CachedPath = {};
};

template <class Body>
int32_t CPdlPcl5C::Emit(const char* name, Body body, int32_t failure) {
    const CFuncTrace trace(name);
    return Guarded(name, failure, [&]() -> int32_t {
        if (!HasJobRecords(name)) return 0;
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return 0;
        } else {
            return body();
        }
    });
}

template <class Body>
int32_t CPdlPcl5C::Draw(const char* name, const void* record, Body body, int32_t failure) {
    return Emit(
        name, [&] { return CanDraw(name, record) ? body() : decltype(body())(); }, failure);
}

}  // namespace pcl5c
