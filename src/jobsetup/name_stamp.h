// The time stamp that tells jobs of the same name apart, and the room that the model leaves before it.
#pragma once

#include <string>
#include <string_view>

#include "host/lent.h"
#include "jobsetup/name_cut.h"

namespace pcl5c {

// The local time, with the date in the order of the interface language.
std::string PlainStamp(const JobRecords& records);

// The same, unless the job's profile asks for underscores or for a text of its own.
std::string JobStamp(const JobRecords& records);

// The bytes of a name that the model shows before the stamp.
size_t NameLimit(const MdBase& model);

// The name, shortened to about `limit` bytes, and the stamp.
std::string Stamped(std::string_view name, NameEncoding encoding, size_t limit, std::string_view stamp);

}  // namespace pcl5c
