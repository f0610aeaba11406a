// The JOBS command, by which a model without a finisher keeps a job: to print its sets, to store it under a
// name, or to deliver it to virtual mailboxes.
#include "base/table.h"
#include "jobsetup/direct_output.h"
#include "jobsetup/finishing_terms.h"
#include "jobsetup/name_sources.h"
#include "platform/code_page.h"
#include "platform/version.h"

namespace pcl5c {
namespace {

constexpr unsigned kVirtualMailboxMode = 7;
constexpr Mapping<unsigned, int> kNamedJobForms[] = {{5, 1}, {6, 2}};

constexpr int kNoBarcode = 2;
constexpr size_t kDocumentNameLimit = 30;
constexpr size_t kUserNameLimit = 259;

// A custom name wins over the document title. Each is cut with the code page it is encoded in, so
// that a character of several bytes is not split.
std::string DocumentName(CHostPrint& host, const DmPrivate& priv) {
    using namespace platform;
    if (priv.dwCustomJobName.on)
        return SafeName(CutAtCharacter(CustomJobName(priv), kDocumentNameLimit, kUtf8));
    const std::u16string_view title = DocumentNameOf(host);
    // Here the title is cut in UTF-16 units before it is narrowed. On NT it is converted first and
    // cut afterwards, and a failed conversion leaves an empty name.
    if (!Version().isNt) return SafeName(NarrowedName(title.substr(0, kDocumentNameLimit)));
    return SafeName(
        CutAtCharacter(ToMultiByte(kSystemAnsi, title).value_or(""), kDocumentNameLimit, kSystemAnsi));
}

void SendNamedJob(CHostPrint& host, const JobRecords& records, int form) {
    const DmPrivate& priv = records.priv;
    const SeparationOptions options = priv.dwSeparationOpt;
    // Without a barcode this field is 2 and the position is the separation setting; with one, the
    // field tells whether all pages carry it and the position is that of the barcode.
    const int barcodePages = options.barcode ? static_cast<int>(options.allPages) : kNoBarcode;
    const int position = options.barcode ? BarcodePosition(host, priv) : static_cast<int>(options.position);
    const std::string_view user =
        FieldText(priv.dwStorage.altUserName ? records.job.szUserNameAlt : records.job.szUserName);
    WriteScrivel(host, R"(JOBS%d,%d,%d,%d,0,"%s","%s","%s";)", form, records.devmode.dmCopies, barcodePages,
                 position, DocumentName(host, priv),
                 SafeName(CutAtCharacter(user, kUserNameLimit, platform::kSystemAnsi)), StoredJobDate());
}

}  // namespace

void CPDLInit::SendScrivel_JOBS(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !IsScrivel(host) || !records->settings.GetOutputInfo()) return;
    const DmPrivate& priv = records->priv;
    if (records->model.IsFinisherModel() || priv.dwStorage.on) return;

    // Sets and booklets come first, so a job that also asks to be held is sent as "JOBS0". Three
    // copies at position 1 give "JOBS0,3,2,1;", where the 2 is the same value as for no barcode.
    if ((DeviceCanPrintSets(*records) && IsCollated(*records)) || DeviceMakesBooklet(*records)) {
        WriteScrivel(host, "JOBS0,%d,2,%d;", records->devmode.dmCopies, priv.dwSeparationOpt.position);
    } else if (records->job.dwJobOpt0.holdsJobs && priv.dwJobSeparation.on) {
        if (priv.dwJobSeparation.mode == kVirtualMailboxMode) return SendScrivel_JOBSJOBP(host);
        // Mode 5 becomes form 1 and mode 6 form 2; a mode without a row sends nothing.
        if (const auto form = Lookup(kNamedJobForms, priv.dwJobSeparation.mode))
            SendNamedJob(host, *records, *form);
    }
}

void CPDLInit::SendScrivel_JOBSJOBP(CHostPrint& host) {
    const auto records = RecordsOf(host);
    if (!records || !IsScrivel(host)) return;
    const std::vector<int> bins = SelectedMailboxBins(host);
    // Without a selected mailbox there is nothing to deliver to, and front() below needs at least
    // one.
    if (bins.empty()) return;
    WriteScrivel(host, "JOBS8,%d,%d,0,0;", records->devmode.dmCopies, bins.front());
    // The first bin appears in both commands: for 3 copies to bins 2 and 5 the output is
    // "JOBS8,3,2,0,0;JOBP80,2;JOBP80,5;".
    for (const int bin : bins) WriteScrivel(host, "JOBP80,%d;", bin);
}

}  // namespace pcl5c
