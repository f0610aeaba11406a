#include "jobsetup/job_terms.h"

#include "base/format.h"
#include "platform/clock.h"
#include "platform/version.h"

namespace pcl5c {

language::Code LanguageOf(const JobRecords& records) {
    return language::CodeOf(records.job.bLanguageOverride == 1 ? records.job.dwLanguage
                                                               : records.settings.GetUiLanguage());
}

const PaperItem* OutputPaperItem(const JobRecords& records) {
    return ListItemAt<PaperItem>(records.settings, ListKind::kPaper, records.priv.wOutputPaperIndex);
}

int OutputPaperCode(const JobRecords& records, int whenUnlisted) {
    if (!records.priv.dwZoom.IsZoomed()) return records.devmode.dmPaperSize;
    const PaperItem* item = OutputPaperItem(records);
    return item ? static_cast<int16_t>(item->wPaperCode) : whenUnlisted;
}

bool IsCollated(const JobRecords& records) {
    return records.job.dwJobOpt0.deviceCollates ? records.priv.dwJobFlags.deviceCopies != 0
                                                : records.devmode.WantsCollation();
}

bool DeviceCanCopy(const JobRecords& records) {
    return records.job.KeepsJobs() || records.model.dwModelCaps2.deviceCopies;
}

bool UsesFeedEdgeLayout(const JobRecords& records) {
    return records.model.dwModelCaps5.feedEdge && records.priv.wFeedEdge.on;
}

void ApplyMonochromeRule(const JobRecords& records) {
    const bool restricted = records.job.dwJobOpt1.restrictColor || records.priv.dwPaperFlags.forceMono;
    if (restricted && records.priv.bColorModeLocked == 0) records.priv.wColorMode.mode = kColorModeMono;
}

void DropUnavailableDuplex(const JobRecords& records) {
    const ModelCaps0 caps = records.model.dwModelCaps0;
    if (caps.builtInDuplexer || (caps.optionalDuplexer && records.job.dwJobOpt0.duplexerFitted)) return;
    records.priv.wDuplex.on = 0;
    records.priv.wDuplex.allowed = 0;
}

int BarcodePosition(CHostPrint& host, const DmPrivate& priv) {
    int position = priv.dwSeparationOpt.position;
    // Eight places run around the sheet, so a quarter turn moves by two.
    if (PageOrientationOf(host) == kLandscape) position = (position + 2) % 8;
    return priv.dwSeparationOpt.shifted ? position + 128 : position;
}

bool IsFirstAnsiRelease(CHostPrint& host) {
    return AskSettings(host, &CHostSettings::GetPlatformKind) == kAnsiPlatform &&
           platform::Version().minor == 0;
}

std::string StoredJobDate() {
    const platform::SystemTime now = platform::LocalTime();
    return Format(" %02d/%02d/%4d %02d:%02d", now.month, now.day, now.year, now.hour, now.minute);
}

}  // namespace pcl5c
