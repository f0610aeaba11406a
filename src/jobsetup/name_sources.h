// Where the names of a job and of its user come from. Several lines of the header choose among them.
#pragma once

#include <string>
#include <string_view>

#include "host/lent.h"

namespace pcl5c {

inline constexpr char kNoUserName[] = "No UserName";
inline constexpr char kUnknownName[] = "Unknown";

// The model class that files jobs under numbered names.
inline bool NumbersJobs(const MdBase& model) { return model.dwModelCaps3.modelClass == 7; }

// The model reads names as UTF-8.
bool TakesUnicodeNames(CHostPrint& host);

// The name that the user typed for the job, in UTF-8.
std::string_view CustomJobName(const DmPrivate& priv);

// The low byte of every unit, up to the first that is zero.
std::string NarrowedName(std::u16string_view name);

// The user who last logged on to the machine; empty when the registry does not say.
std::string LogonUserName(CHostPrint& host);

// Stands in when the system does not tell the user's name.
std::string UnknownUserName(const MdBase& model);

}  // namespace pcl5c
