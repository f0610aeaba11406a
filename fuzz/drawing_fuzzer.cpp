// Colour and monochrome jobs made of every drawing call but text. Each call must leave the host's record and
// objects as they came and close its BeginDraw, and the printer must be able to read the stream.
#include <new>

#include "devhost/path_records.h"
#include "devhost/print_job.h"
#include "drawing_host.h"
#include "drawing_values.h"
#include "module/exports.h"
#include "support/printed_job.h"

// The module would take up to a gigabyte for an absurd size, and fill it.
void* operator new(size_t size) {
    // While memoryIsScarce is set, a block above this size fails with bad_alloc. Call sets it
    // around the module's call alone, so the harness keeps its own large blocks.
    constexpr size_t kLargestScarceBlock = 100'000;
    void* block = pcl5c::fuzz::memoryIsScarce && size > kLargestScarceBlock ? nullptr : std::malloc(size);
    if (!block) throw std::bad_alloc();
    return block;
}
// Not subject to the limit above.
void* operator new(size_t size, const std::nothrow_t&) noexcept { return std::malloc(size); }
// Must match the malloc in both forms of new.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }

// A run is short, and memory that is used again soon costs no page faults.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16:malloc_context_size=8"; }

namespace pcl5c::fuzz {
namespace {

using devhost::BytesOf;

constexpr int kMostSteps = 12;
// Checked between steps, so one step may still take the output past it.
constexpr size_t kLongEnoughStream = 20'000;

// Whatever rendering reads of the settings.
void TakeSettings(Input& in, devhost::Host& host) {
    // The order of the takes is the input format: moving one changes what every stored input
    // means. Break calls this again in mid-run, and whatever an early return skips keeps its
    // former value.
    devhost::Settings& settings = host.settings;
    DmPrivate& priv = settings.priv;
    // Seldom any 16-bit number, zero and negative ones included; otherwise a usual resolution.
    settings.SetResolution(Seldom(in) ? in.Take<int16_t>() : in.OneOf<int16_t>({300, 600, 1200}));
    if (!in.Flag()) return;
    settings.job.dwJobOpt0.forceMono = Seldom(in);
    settings.job.dwJobOpt2.rawImages = in.Flag();
    settings.model.dwModelCaps4.finisherForms = in.Flag();
    settings.model.dwModelCaps4.countsColorPages = in.Flag();
    settings.lineInfo.wWidthLimit = in.Take<uint16_t>();
    priv.nImageFilter = static_cast<decltype(priv.nImageFilter)>(TakeNumber(in) % 5);
    priv.sBrightness = static_cast<int16_t>(TakeNumber(in));
    priv.sContrast = static_cast<int16_t>(TakeNumber(in));
    priv.wHalftone.patternScale = in.Take<uint8_t>();
    priv.wFeedEdge.on = in.Flag();
    priv.dwJobFlags.clipExact = in.Flag();
    priv.bPageForegroundBlack = in.Flag();
    if (!in.Flag()) return;
    settings.devmode.dmOrientation = static_cast<int16_t>(in.Below(4));
    priv.wPagesPerSheet = static_cast<uint16_t>(in.Below(5));
    priv.bForcePortrait = in.Flag();
    priv.dwLayoutFlags.turned = in.Flag();
    host.scale.dwScaleFlags.rotated = in.Flag();
    if (Seldom(in)) in.Fill(settings.form.wExtent, sizeof settings.form.wExtent);
    // Lend then returns null for these two. Nothing here clears the set again, so they stay
    // withheld for the rest of the run.
    if (Seldom(in)) settings.withheld = {&settings.form, &settings.lineInfo};
}

template <class Value>
std::string BytesOfList(const std::vector<Value>& list) {
    return {reinterpret_cast<const char*>(list.data()), list.size() * sizeof(Value)};
}

std::string StateOf(const devhost::Bitmap& bitmap) {
    // Header, palette and pixels are joined, so a change in any of them shows.
    return BytesOf(bitmap.header) + BytesOfList(bitmap.palette) + BytesOfList(bitmap.bits);
}

// A hatch is rendered anew at the module's request.
std::string StateOf(const devhost::Brush& brush) {
    const BrushInfo& info = brush.info;
    return BytesOf(info.style) + BytesOf(info.color) +
           (info.style == BrushStyle::kBitmap ? StateOf(brush.pattern) : BytesOf(info.hatchStyle));
}

std::string StateOf(const devhost::Pen& pen) {
    return StateOf(pen.brush) + BytesOf(pen.width) + BytesOf(pen.style) + BytesOfList(pen.dashes);
}

// The bounds are the module's to clamp.
std::string StateOf(const devhost::Clip& clip) { return BytesOfList(clip.rects); }

const devhost::Path& StateOf(const devhost::Path& path) { return path; }

// The object of one kind that was lent last. Lending it again reaches what the module remembers.
template <class Object, Object (*kTake)(Input&)>
class Lent {
public:
    // Of 16 choices, 0 to 9 make a new object, 10 to 14 lend the last one again and 15 lends none.
    // Without an earlier object, 10 to 14 make one as well. A null leaves the kept object in place
    // for later.
    Object* Take(Input& in) {
        const uint32_t choice = in.Below(16);
        if (choice == 15) return nullptr;
        if (choice < 10 || !m_object) {
            m_object = std::make_unique<Object>(kTake(in));
            // Taken when the object is made, not at each loan, so the comparison spans all calls
            // that got it.
            m_state = StateOf(*m_object);
        }
        return m_object.get();
    }
    Object* TakeIfFlagged(Input& in) { return in.Flag() ? Take(in) : nullptr; }

    bool IsAsItCame() const { return !m_object || StateOf(*m_object) == m_state; }

private:
    std::unique_ptr<Object> m_object;
    // The decay turns the reference that StateOf gives for a path into a copy; a reference would
    // compare the path with itself.
    std::decay_t<decltype(StateOf(*m_object))> m_state;
};

// Turns the input into one print job. Each step builds a record from the input and lends it
// through Call, which checks the outcome before the next step. Objects outlast the step, the page
// and the document, so a later call can meet one that the module has seen before.
class DrawingJob {
public:
    DrawingJob(Input& input, FailingHost& host) : m_in(input), m_host(host), m_job(host, GetClass) {}

    void Run() {
        m_job.StartDoc();
        m_job.StartPage();
        // Ends after 12 steps, on spent input or on a long stream, whichever comes first. BitBlt
        // and StretchBlt stand twice in the list of 13, so each is twice as likely as another
        // call.
        for (int step = 0; step < kMostSteps && !m_in.IsEmpty() && m_host.output.size() < kLongEnoughStream;
             ++step) {
            using Job = DrawingJob;
            (this->*m_in.OneOf({&Job::BitBlt, &Job::StretchBlt, &Job::PatBlt, &Job::FillRect, &Job::ScanLines,
                                &Job::LineTo, &Job::FillPath, &Job::StrokePath, &Job::StrokeAndFillPath,
                                &Job::BitBlt, &Job::StretchBlt, &Job::Break, &Job::ChangeTone}))();
        }
        // Reached however the loop ended, so that the stream is complete when it is read.
        m_job.EndPage();
        m_job.EndDoc();
    }

private:
    template <class Record, class... Rest>
    void Call(int32_t (CApiPDL::*slot)(uint32_t, Record*, Rest...), const Record& record) {
        const auto lent = std::make_unique<Record>(record);
        // Before and after are read from the same object, so padding bytes differ only if
        // something wrote to them.
        const std::string before = BytesOf(*lent);
        // One call in eight takes a value from the input; the others reset it to 0, so that it
        // does not carry over from an earlier call.
        m_host.faults.ring = m_in.Below(8) == 7 ? m_in.Take<uint8_t>() : 0;
        // One call in 64 gets no record at all; the checks below still hold for the objects.
        Record* argument = m_in.Below(64) == 63 ? nullptr : lent.get();
        {
            // The inner block ends the shortage before the checks, whose strings may be large. Any
            // further parameters of the slot are passed as zero.
            const Override scarce(memoryIsScarce, true);
            (*m_job.module.*slot)(0, argument, Rest{}...);
        }
        Require(m_host.drawing->openCalls == 0, "BeginDraw and EndDraw do not balance");
        Require(BytesOf(*lent) == before, "the record was changed");
        // Checked after each call, so a failure points at the call that made the change.
        Require(m_source.IsAsItCame() && m_mask.IsAsItCame(), "a bitmap was changed");
        Require(m_brush.IsAsItCame() && m_pen.IsAsItCame(), "the brush or the pen was changed");
        Require(m_path.IsAsItCame() && m_clip.IsAsItCame(), "the path or the clip was changed");
    }

    // A record with the members that all have.
    template <class Record>
    Record NewRecord() {
        Record record = {};
        record.pTarget = Seldom(m_in) ? nullptr : &m_host.surface;
        record.pClip = m_clip.TakeIfFlagged(m_in);
        // The two tests are made at compile time: a record type without the member skips the line
        // and takes no input for it.
        if constexpr (requires { record.pBrush; }) record.pBrush = m_brush.Take(m_in);
        if constexpr (requires { record.dwMix; }) record.dwMix = TakeMix(m_in);
        return record;
    }

    template <class Record>
    Record NewTransferRecord() {
        auto record = NewRecord<Record>();
        record.pSource = m_source.Take(m_in);
        record.xDest = TakeNumber(m_in);
        record.yDest = TakeNumber(m_in);
        if (m_in.Below(4) == 3) {
            record.xSrc = TakeNumber(m_in);
            record.ySrc = TakeNumber(m_in);
        }
        // Both raster operations are equal unless a mask comes along, in which case the back one
        // is drawn anew below.
        record.dwRopBack = record.dwRop = TakeRop(m_in);
        record.dwBltFlags.transparentSource = m_in.Flag();
        if (m_in.Below(4) == 3) {
            record.pMask = m_mask.Take(m_in);
            record.xMask = TakeNumber(m_in);
            record.yMask = TakeNumber(m_in);
            record.dwRopBack = TakeRop(m_in);
        }
        return record;
    }

    template <class Record>
    Record NewPathRecord() {
        auto record = NewRecord<Record>();
        // Kept under its own type, because VisibleBounds needs the path itself and the record's
        // member may be of a base type.
        devhost::Path* path = m_path.Take(m_in);
        record.pPath = path;
        // Stays null for a plain fill, so the bounds are then computed without a pen.
        CHostPen* pen = nullptr;
        if constexpr (requires { record.pPen; }) {
            record.pPen = pen = m_pen.Take(m_in);
            record.fMiterLimit = m_in.Flag() ? m_in.Take<float>() : devhost::kMiterLimit;
        }
        if constexpr (requires { record.dwFillFlags; }) {
            record.dwBackMix = m_in.Flag() ? TakeMix(m_in) : kMixNoOperation;
            record.dwFillFlags.winding = m_in.Flag();
            record.dwFillFlags.opaqueHatch = m_in.Flag();
        }
        // The cast holds because NewRecord fills pClip from m_clip, which lends a devhost::Clip or
        // null.
        const auto* clip = static_cast<devhost::Clip*>(record.pClip);
        // Without a path there is nothing to measure, so the null test must come first. Bounds
        // from the input may disagree with the path.
        record.rcBounds = !path || m_in.Flag() ? TakeRect(m_in) : VisibleBounds(*path, pen, clip);
        // One path call in four. The setting stays until the next path record is built.
        m_host.drawing->refusesVectors = m_in.Below(4) == 3;
        return record;
    }

    Size TakeSourceSize(CHostBitmap* source) {
        // Without a source there is no header to ask, so the size comes from the input; with one,
        // a flag chooses between the two.
        if (!source || m_in.Flag()) return {TakeLength(m_in), TakeLength(m_in)};
        return {source->GetHeader()->biWidth, source->GetHeader()->biHeight};
    }

    void BitBlt() {
        auto record = NewTransferRecord<BitBltRecord>();
        // Must follow the record, whose source decides the size.
        const Size size = TakeSourceSize(record.pSource);
        record.cxBlt = size.cx;
        record.cyBlt = size.cy;
        Call(&CApiPDL::EmitBitBlt, record);
    }

    void StretchBlt() {
        auto record = NewTransferRecord<StretchBltRecord>();
        const Size size = TakeSourceSize(record.pSource);
        record.cxDest = record.cxSrc = size.cx;
        record.cyDest = record.cySrc = size.cy;
        // One time in four the destination keeps the source's size, a stretch that changes
        // nothing.
        if (m_in.Below(4) != 3) {
            record.cxDest = TakeLength(m_in);
            record.cyDest = TakeLength(m_in);
        }
        Call(&CApiPDL::EmitStretchBlt, record);
    }

    void PatBlt() {
        auto record = NewRecord<PatBltRecord>();
        record.rcFill = TakeRect(m_in);
        Call(&CApiPDL::EmitPatBlt, record);
    }

    void FillRect() {
        auto record = NewRecord<FillRectRecord>();
        // From 0 to 4 rectangles. The vector owns them and must live until Call returns; a null
        // list may come with a count above 0.
        record.nRects = m_in.Below(5);
        const std::vector<Rect> rects = TakeList(m_in, record.nRects, TakeRect);
        record.pRects = Seldom(m_in) ? nullptr : rects.data();
        Call(&CApiPDL::EmitFillRect, record);
    }

    void ScanLines() {
        auto record = NewRecord<ScanLinesRecord>();
        record.pPath = m_path.Take(m_in);
        Call(&CApiPDL::EmitScanLines, record);
    }

    void LineTo() {
        auto record = NewRecord<LineToRecord>();
        // The counts 0 and 1 are too few for a line, and 100 makes a long one.
        record.nPoints = m_in.OneOf({2, 3, 5, 1, 0, 100});
        const std::vector<Point> points = TakeList(m_in, record.nPoints, TakePoint);
        record.pPoints = Seldom(m_in) ? nullptr : points.data();
        Call(&CApiPDL::EmitLineTo, record);
    }

    void FillPath() { Call(&CApiPDL::EmitFillPath, NewPathRecord<FillPathRecord>()); }
    void StrokePath() { Call(&CApiPDL::EmitStrokePath, NewPathRecord<StrokePathRecord>()); }
    void StrokeAndFillPath() {
        Call(&CApiPDL::EmitStrokeAndFillPath, NewPathRecord<StrokeAndFillPathRecord>());
    }

    // A new page, on this sheet or the next, or a new document; either may have other settings.
    void Break() {
        m_host.page.dwPageFlags.endSheet = !m_in.Flag();
        // Called directly instead of through the job's EndPage, so that the input can choose the
        // flag.
        m_job.module->EmitEndPage(1, !m_in.Flag());
        const bool newDocument = m_in.Flag();
        // The old document closes before the settings change and the new one opens after it, so
        // each document starts and ends under one set. Without a new document, the change falls
        // between two pages.
        if (newDocument) m_job.EndDoc();
        if (m_in.Flag()) TakeSettings(m_in, m_host);
        if (newDocument) m_job.StartDoc();
        m_job.StartPage();
    }

    void ChangeTone() {
        // Taken in a statement of its own, as C++ does not fix the order in which arguments are
        // evaluated. Two takes in one call could swap the values from one compiler to another.
        const int32_t brightness = TakeNumber(m_in);
        m_job.module->SetBrightnessContrast(brightness, TakeNumber(m_in));
    }

    Input& m_in;
    FailingHost& m_host;
    devhost::PrintJob m_job;
    Lent<devhost::Bitmap, TakeBitmap> m_source;
    Lent<devhost::Bitmap, TakeBitmap> m_mask;
    Lent<devhost::Clip, TakeClip> m_clip;
    Lent<Brush, TakeBrush> m_brush;
    Lent<Pen, TakePen> m_pen;
    Lent<devhost::Path, TakePath> m_path;
};

}  // namespace
}  // namespace pcl5c::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pcl5c;
    // Comes before the host exists. The model and the first settings are then taken before the job
    // is built, so StartDoc already sees them.
    fuzz::FreshSystem();
    fuzz::Input input(data, size);
    fuzz::FailingHost host(input.OneOf({devhost::Model::kColor, devhost::Model::kMonochrome}));
    fuzz::TakeSettings(input, host);
    fuzz::DrawingJob(input, host).Run();

    // The job object is a temporary and is gone by now, so the output is read after the module has
    // finished.
    const test::PrintedJob job = test::ReadJob(host.output, {.max_pixel_bytes = 0});
    fuzz::Require(job.error.empty(), job.error);
    return 0;
}
