/*
 * Prints one job per model and compares it with its stored text, both in printable form, then has
 * ReadJob confirm that the same bytes parse without error.
 */
#include "support/host_test.h"
#include "support/printed_job.h"
#include "support/whole_jobs.h"

namespace pcl5c::test {
namespace {

using WholeJob = SystemTest;

TEST_F(WholeJob, OfTheColorModel) {
    const std::string bytes = PrintColorModelJob(GetClass);
    EXPECT_EQ(Printable(bytes), Printable(kColorModelJob));
    EXPECT_EQ(ReadJob(bytes).error, "");
}

TEST_F(WholeJob, OfTheMonochromeModel) {
    const std::string bytes = PrintMonochromeModelJob(GetClass);
    EXPECT_EQ(Printable(bytes), Printable(kMonochromeModelJob));
    EXPECT_EQ(ReadJob(bytes).error, "");
}

}  // namespace
}  // namespace pcl5c::test
