/*
 * Prints the devhost samples on the listed models and resolutions through GetClass and reads the
 * jobs back, looking for errors, pages, marks and the closing universal exit.
 */
#include "devhost/samples/samples.h"

#include "support/host_test.h"
#include "support/printed_job.h"

namespace pcl5c::test {
namespace {

using SampleJobs = SystemTest;

size_t MarksOn(const PrintedPage& page) {
    return page.rasters.size() + page.rectangles.size() + page.paths.size() + page.characters.size();
}

TEST_F(SampleJobs, AreSoundOnEveryModelAtEveryResolution) {
    for (const devhost::Sample& sample : devhost::Samples()) {
        for (const auto& [modelName, model] : devhost::kSampleModels) {
            for (const auto& [dpiName, dpi] : devhost::kSampleResolutions) {
                SCOPED_TRACE(::testing::Message() << sample.name << ' ' << modelName << ' ' << dpiName);
                const PrintedJob job =
                    ReadJob(PrintSample(sample, model, dpi, GetClass), {.max_pixel_bytes = 0});
                // An ASSERT leaves the test, so the first unsound combination ends the sweep and
                // front() below has a page to return.
                ASSERT_EQ(job.error, "");
                ASSERT_FALSE(job.pages.empty());
                // Works both ways: the blank sample must leave no marks, and the others must leave
                // some on their first page.
                EXPECT_EQ(MarksOn(job.pages.front()) == 0, sample.name == "blank");
                EXPECT_EQ(job.tokens.back().kind, TokenKind::kUniversalExit);
            }
        }
    }
}

}  // namespace
}  // namespace pcl5c::test
