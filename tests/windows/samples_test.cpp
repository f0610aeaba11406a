// The library and the native build write the same bytes. scripts/test-windows has the native demo write its
// jobs into native-jobs/ beforehand.
#include "devhost/samples/samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "support/stream_reader.h"
#include "windows/dll.h"
#include "windows/without_domain.h"

namespace pcl5c::test {
namespace {

std::string FileBytes(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// The digits of the time stamp after the job's name become zeros.
std::string WithoutTime(std::string bytes, std::string_view jobName) {
    const std::string start = "NAME=\"" + std::string(jobName);
    for (size_t at = 0; (at = bytes.find(start, at)) != std::string::npos;) {
        for (at += start.size(); bytes.at(at) != '"'; ++at) {
            if (std::isdigit(static_cast<unsigned char>(bytes[at]))) bytes[at] = '0';
        }
    }
    return bytes;
}

// GDI draws the instruction page for the library, so the rows of the first raster differ.
std::string WithoutInstructionRows(std::string bytes) {
    const std::vector<Token> tokens = ReadStream(bytes).tokens;
    const auto start = std::ranges::find(tokens, "*rA", &Token::name);
    const auto end =
        std::find_if(start, tokens.end(), [](const Token& token) { return token.name == "*rC"; });
    if (end == tokens.end()) return "no raster";
    return bytes.erase(start->offset, end->offset - start->offset);
}

::testing::AssertionResult SameBytes(std::string_view library, std::string_view native) {
    if (library == native) return ::testing::AssertionSuccess();
    const auto differs = static_cast<size_t>(std::ranges::mismatch(library, native).in1 - library.begin());
    const size_t from = differs - std::min<size_t>(differs, 30);
    return ::testing::AssertionFailure()
           << "at byte " << differs << "\n  DLL:    " << Printable(library.substr(from, 80))
           << "\n  native: " << Printable(native.substr(from, 80));
}

TEST(DllSamples, AreTheBytesOfTheNativeBuild) {
    for (const devhost::Sample& sample : devhost::Samples()) {
        const auto comparable = [&](std::string bytes) {
            if (sample.name == "manual-duplex") bytes = WithoutInstructionRows(std::move(bytes));
            return WithoutTime(WithoutDomain(std::move(bytes)), sample.name);
        };
        for (const auto& [modelName, model] : devhost::kSampleModels) {
            for (const auto& [dpiName, dpi] : devhost::kSampleResolutions) {
                std::ostringstream path;
                path << "native-jobs/" << modelName << '-' << dpiName << '/' << sample.name << ".prn";
                const std::string native = FileBytes(path.str());
                ASSERT_NE(native, "") << path.str();
                EXPECT_TRUE(
                    SameBytes(comparable(PrintSample(sample, model, dpi, DllGetClass())), comparable(native)))
                    << path.str();
            }
        }
    }
}

}  // namespace
}  // namespace pcl5c::test
