// Where the host's settings pages keep values for one user and one printer: a key for each printer below
// kUserKey in the user's hive. The module reads and deletes values there, and never stores one.
#pragma once

#include <string>
#include <string_view>

namespace pcl5c {

class CHostSettings;

inline constexpr const char* kUserKey = "SOFTWARE\\Talvora Brenn";
// A value of kUserKey: the printer for which the settings pages left the values of the next job.
inline constexpr char kPrinterNameValue[] = "PrinterName";

// The path of a printer's key in the user's hive.
std::string PrinterKeyPath(CHostSettings& settings, std::string_view printerName);

// The processes in which the spooler runs a driver on behalf of an application.
inline constexpr char16_t kPrintThunkProgram[] = u"splwow64.exe";
inline constexpr char16_t kIsolationHostProgram[] = u"printisolationhost.exe";

bool RunsInProgram(std::u16string_view fileName);

}  // namespace pcl5c
