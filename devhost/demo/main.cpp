// pcl5c-demo: prints a built-in sample job into a file, through GetClass and the slots as a host would.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "devhost/samples/samples.h"
#include "module/exports.h"

namespace pcl5c::devhost {
namespace {

// Tells a wrong command line from a failed job: main returns 2 for this and 1 for other
// exceptions. Its handler has to stand before the one for std::exception, which would catch it
// too.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Options {
    // The pointer outlives this call, so Samples() has to hand out a list that stays in place.
    const Sample* sample = &Samples().front();
    Model model = Model::kColor;
    int16_t dpi = kDefaultDpi;
    std::string file;
    std::string folder;
    bool help = false;
};

void PrintHelp() {
    std::cout << "Usage: pcl5c-demo [options] -o FILE\n"
                 "Writes the bytes that the module sends to the printer for a sample job.\n\n"
                 "  -o FILE       where the job goes\n"
                 "  --all FOLDER  in place of -o: every job, as FOLDER/NAME.prn\n"
                 "  --job NAME    one of the jobs below (default: the first)\n"
                 "  --model NAME  color (default), mono or finisher\n"
                 "  --dpi N       300, 600 (default) or 1200\n"
                 "  --help        this text\n\nJobs:\n";
    for (const Sample& sample : Samples()) {
        std::cout << "  " << std::left << std::setw(15) << sample.name << sample.description << '\n';
    }
}

// An optional around the pointer, because `known` dereferences its argument once. A bare pointer
// would be unwrapped to the Sample itself.
std::optional<const Sample*> FindSample(std::string_view name) {
    const auto sample = std::ranges::find(Samples(), name, &Sample::name);
    return sample == Samples().end() ? std::nullopt : std::optional(&*sample);
}

Options ParseOptions(std::span<char*> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string option = arguments[i];
        // Moves i on to the option's argument, which the loop then passes over. The word is taken
        // as it stands, so `-o --help` writes to a file called --help.
        const auto value = [&] {
            if (++i == arguments.size()) throw UsageError(option + " needs a value");
            return std::string_view(arguments[i]);
        };
        // By the time this runs, value() has moved i, so arguments[i] is the rejected word, while
        // `option` still holds the name before it.
        const auto known = [&](auto choice) {
            if (!choice) throw UsageError("'" + std::string(arguments[i]) + "' is not a choice of " + option);
            return *choice;
        };
        if (option == "--help") {
            options.help = true;
        } else if (option == "-o") {
            options.file = value();
        } else if (option == "--all") {
            options.folder = value();
        } else if (option == "--job") {
            options.sample = known(FindSample(value()));
        } else if (option == "--model") {
            options.model = known(Lookup(kSampleModels, value()));
        } else if (option == "--dpi") {
            options.dpi = known(Lookup(kSampleResolutions, value()));
        } else {
            throw UsageError("unknown option '" + option + "'");
        }
    }
    // Checked after the loop, since options may come in any order. --help lifts the need for an
    // output, but an unknown option beside it is still an error.
    if (!options.help && options.file.empty() && options.folder.empty())
        throw UsageError("no output file: give -o FILE");
    return options;
}

void WriteJob(const Options& options, const Sample& sample, const std::string& path) {
    // The whole job is built in memory before the file is opened, so an exception here leaves an
    // existing file as it was.
    const std::string bytes = PrintSample(sample, options.model, options.dpi, GetClass);
    std::ofstream file(path, std::ios::binary);
    // The flush brings write errors to light while they can still be reported; the destructor
    // would swallow them. A file that did not open fails the same test, as its stream ignores the
    // output.
    file << bytes << std::flush;
    if (!file) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
    std::cout << "Wrote " << path << " (" << bytes.size() << " bytes): " << sample.description << '\n';
}

void WriteJobs(const Options& options) {
    // Both outputs may be asked for in one run. --job matters to this one alone, while the model
    // and resolution apply to both.
    if (!options.file.empty()) WriteJob(options, *options.sample, options.file);
    if (options.folder.empty()) return;
    // Makes missing parent folders too, and accepts a folder that exists.
    std::filesystem::create_directories(options.folder);
    for (const Sample& sample : Samples())
        WriteJob(options, sample, options.folder + '/' + std::string(sample.name) + ".prn");
}

}  // namespace
}  // namespace pcl5c::devhost

int main(int argc, char** argv) try {
    using namespace pcl5c::devhost;
    // Leaves out the program's name, so argc must be at least 1.
    const Options options = ParseOptions({argv + 1, argv + argc});
    // Help wins over any output option: nothing is written then.
    options.help ? PrintHelp() : WriteJobs(options);
    return 0;
} catch (const pcl5c::devhost::UsageError& error) {
    std::cerr << "pcl5c-demo: " << error.what() << "\nTry 'pcl5c-demo --help'.\n";
    return 2;
} catch (const std::exception& error) {
    std::cerr << "pcl5c-demo: " << error.what() << '\n';
    return 1;
}
