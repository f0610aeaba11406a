// The terms that the page set-up, the PJL senders and the SCRIVEL senders share, each defined once.
#pragma once

#include <string>

#include "host/language.h"
#include "host/lent.h"

namespace pcl5c {

inline constexpr char kSharedFilesKey[] = "SOFTWARE\\Talvora Brenn\\Shared Files";

// Codes up to 256 are the Windows paper codes; the rest are the host's own.
namespace paper {
inline constexpr int kLetter = 1;
inline constexpr int kTabloid = 3;
inline constexpr int kLedger = 4;
inline constexpr int kLegal = 5;
inline constexpr int kA3 = 8;
inline constexpr int kA4 = 9;
inline constexpr int kB4 = 12;
inline constexpr int kB5 = 13;
inline constexpr int kFolio = 14;
inline constexpr int kKakugata2 = 71;
inline constexpr int kNagagata3 = 73;
inline constexpr int kNagagata4 = 74;
inline constexpr int kUserDefined = 256;
inline constexpr int k8K = 286;
inline constexpr int k16K = 287;
inline constexpr int kYounaga3 = 540;
inline constexpr int kCustom = 541;  // also stands for an output paper that the list lacks
}  // namespace paper

// The language of the interface, unless the job overrides it.
language::Code LanguageOf(const JobRecords& records);

// The entry of the paper list that the job prints on, or null.
const PaperItem* OutputPaperItem(const JobRecords& records);

// The document's paper, or the output paper when the job is zoomed.
int OutputPaperCode(const JobRecords& records, int whenUnlisted = paper::kCustom);

// Collated copies are asked for, by whichever record the host lets decide.
bool IsCollated(const JobRecords& records);

// The device can print further copies of a job that was sent once.
bool DeviceCanCopy(const JobRecords& records);

// Orientation, binding, staples and punches follow the edge that the paper is fed by.
bool UsesFeedEdgeLayout(const JobRecords& records);

// Where colour is restricted, makes the job monochrome in the host's record, for every later reader.
void ApplyMonochromeRule(const JobRecords& records);

// Without a duplex unit, switches duplex off in the host's record, for every later reader.
void DropUnavailableDuplex(const JobRecords& records);

// Where a stored job's barcode goes on the page being printed.
int BarcodePosition(CHostPrint& host, const DmPrivate& priv);

// The host runs on the first release of the ANSI systems.
bool IsFirstAnsiRelease(CHostPrint& host);

// The local date and time that the device shows for a stored job.
std::string StoredJobDate();

}  // namespace pcl5c
