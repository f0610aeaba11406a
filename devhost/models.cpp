// The defaults of a job and the printer models that the stand-in host knows.
#include "devhost/settings.h"
#include "jobsetup/job_terms.h"

namespace pcl5c::devhost {
namespace {

constexpr uint16_t kA4NameId = 1009;
constexpr int16_t kAutomaticSource = 7;
constexpr uint32_t kPlainPaper = 1;
constexpr uint16_t kFinisherTray = 0x10;

// Takes the size in tenths of a millimetre, so A4 is 2100 by 2970. Fields not set here stay zero.
PaperItem Paper(uint16_t code, uint16_t width, uint16_t height) {
    PaperItem item = {};
    item.wPaperCode = code;
    item.wPaperWidth = width;
    item.wPaperHeight = height;
    item.bStaplable = 1;
    return item;
}

void SetJobDefaults(Settings& settings) {
    settings.SetResolution(kDefaultDpi);
    settings.devmode.dmOrientation = kPortrait;
    settings.devmode.dmPaperSize = paper::kA4;
    settings.devmode.dmCopies = 1;
    settings.devmode.dmDefaultSource = kAutomaticSource;
    settings.devmode.dmMediaType = kPlainPaper;
    settings.priv.wCopies = 1;
    settings.priv.wPagesPerSheet = 1;
    settings.priv.dwZoom.off = 1;
    settings.form.wNameId = kA4NameId;
    settings.form.wFormPaperCode = paper::kA4;
    // The landscape extent is the portrait one with its axes swapped: 4760 by 6800 becomes 6800 by
    // 4760.
    settings.form.wExtent[0] = settings.form.wExtentLandscape[1] = 4760;
    settings.form.wExtent[1] = settings.form.wExtentLandscape[0] = 6800;
    // The form refers to its name by number, so the text has to be stored under the number in
    // wNameId.
    settings.strings[kA4NameId] = u"A4";
}

void AddInstructionTexts(Settings& settings) {
    settings.strings.insert({{2200, u"Printing on both sides"},
                             {2201, u"Flip on long edge"},
                             {2202, u"1. Take the stack from the output tray."},
                             {2203, u"2. Keep this sheet on top."},
                             {2204, u"3. Load it with the arrows pointing in."},
                             {2205, u"4. Press Go to print the other sides."},
                             {2207, u"Keep this sheet with the stack"},
                             {2208, u"Keep this sheet with the stack"},
                             {2209, u"Flip on short edge"}});
}

// Allows duplex without turning it on: a job does that through wDuplex.on, as PrintFinishedSet
// does.
void MakeOfficePrinter(Settings& settings) {
    AddInstructionTexts(settings);
    settings.papers = {Paper(paper::kA4, 2100, 2970), Paper(paper::kLetter, 2159, 2794),
                       Paper(paper::kA3, 2970, 4200)};
    settings.hasMediaList = true;
    settings.model.dwModelCaps0.builtInDuplexer = 1;
    settings.priv.wDuplex.allowed = 1;
    settings.priv.wBinding.edge = kBindLongEdge;
}

void AddColor(MdBase& model) {
    model.dwModelCaps0.color = 1;
    model.dwModelCaps1.colorClass = 4;
    model.dwModelCaps4.countsColorPages = 1;
}

void AddFinisher(Settings& settings) {
    settings.model.dwModelCaps4.finisherForms = 1;
    settings.model.dwModelCaps4.namesWithoutStorage = 1;
    // The job's output code names the bin that the next line adds, so both take the same constant.
    settings.outputInfo.wOutputCode = kFinisherTray;
    settings.outputBins.emplace_back().wBinCode = kFinisherTray;
    settings.job.wPunchKind = 1;
    settings.job.dwJobOpt0.holdsJobs = 1;
    // These mark what the printer offers; a job asks for it with the separate on fields.
    settings.priv.wStaple.available = 1;
    settings.priv.wPunch.available = 1;
}

}  // namespace

// Builds a model in layers, each relying on the one before. kBare stops after the job defaults, so
// it gets no papers and no instruction texts. kMonochrome is the office printer in mono mode.
// Other profiles add colour to the office printer, and kFinisher then adds its finisher on top, so
// that model has colour too.
Settings::Settings(Model profile) {
    SetJobDefaults(*this);
    if (profile == Model::kBare) return;
    MakeOfficePrinter(*this);
    if (profile == Model::kMonochrome) {
        priv.wColorMode.mode = kColorModeMono;
    } else {
        AddColor(model);
    }
    if (profile == Model::kFinisher) AddFinisher(*this);
}

}  // namespace pcl5c::devhost
