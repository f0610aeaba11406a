// A system directory of this process's own, with the page-count log in it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../fuzzing.h"
#include "jobsetup/job_terms.h"

namespace pcl5c::fuzz {

// Owns a temporary directory for as long as it lives and offers it as the system directory.
// SwitchOn must come after FreshSystem, whose reset would discard the directory and the registry
// switch; LineEnds then counts what the log holds.
class CountLog {
public:
    CountLog() {
        std::string pattern = std::filesystem::temp_directory_path() / "pcl5c-fuzz-XXXXXX";
        Require(mkdtemp(pattern.data()) != nullptr, "no temporary directory");
        // Taken after the call, because mkdtemp writes the chosen name over the X's in place.
        m_directory = pattern;
        m_file = m_directory / "ZVACNT.log";
        // Both platform kinds find the same file.
        std::filesystem::create_directories(m_directory / "spool/drivers");
        // The link leads back to the directory itself, so spool/drivers/w32x86/ZVACNT.log is
        // ZVACNT.log again.
        std::filesystem::create_directory_symlink(m_directory, m_directory / "spool/drivers/w32x86");
    }
    ~CountLog() { std::filesystem::remove_all(m_directory); }

    void SwitchOn(const std::string& contents) const {
        platform::System().systemDirectory = m_directory;
        platform::System().localMachine.SetDword(Widen(kSharedFilesKey), u"IsColorPageCounterLog", 1);
        std::ofstream(m_file, std::ios::binary) << contents;
    }

    std::ptrdiff_t LineEnds() const {
        if (!platform::System().systemDirectory) return 0;
        std::ifstream file(m_file, std::ios::binary);
        // A last line without its line end isn't counted: "a\nb" gives 1.
        return std::count(std::istreambuf_iterator<char>(file), {}, '\n');
    }

private:
    std::filesystem::path m_directory;
    std::filesystem::path m_file;
};

}  // namespace pcl5c::fuzz
