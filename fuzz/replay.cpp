// Runs a fuzz target once over each given file, or each file of a given folder, without libFuzzer.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

// Collects the paths given as arguments, with a folder replaced by its direct entries, then reads
// each one whole into memory and hands it to the target's entry point in turn.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (const fs::path path : std::vector(argv + 1, argv + argc)) {
        if (fs::is_directory(path)) {
            inputs.insert(inputs.end(), fs::directory_iterator(path), fs::directory_iterator());
        } else {
            inputs.push_back(path);
        }
    }
    for (const fs::path& input : inputs) {
        // Flushed before the run, so that the name is already out if the target aborts.
        std::cout << input.filename().string() << std::endl;
        std::vector<uint8_t> bytes(fs::file_size(input));
        std::ifstream(input, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    // Without a single input the run counts as failed, so an empty folder can't pass for success.
    return inputs.empty() ? 1 : 0;
}
