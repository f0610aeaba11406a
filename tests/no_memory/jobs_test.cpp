// Allocations of a job fail in turn. The sanitizers see to crashes and leaks.
#include "devhost/samples/samples.h"
#include "no_memory/starved_module.h"
#include "pjl/storage.h"
#include "support/host_test.h"
#include "support/printed_job.h"

namespace pcl5c::test {
namespace {

using devhost::Model;

// The host's own memory does not run out: it must throw nothing into the module.
template <class Action>
decltype(auto) Unstarved(Action action) {
    // A default Allocations refuses nothing and replaces the starving one until the action
    // returns.
    return Allocations().During(action);
}

// The module calls these from inside its slots, while its allocations are being refused. The base
// class does the work; the wrapping keeps its allocations out of the count.
struct FedDrawing : devhost::Drawing {
    bool RasterFillPath(FillPathRecord* record) override {
        return Unstarved([&] { return Drawing::RasterFillPath(record); });
    }
    bool RasterStrokePath(StrokePathRecord* record) override {
        return Unstarved([&] { return Drawing::RasterStrokePath(record); });
    }
    bool RasterStrokeFillPath(StrokeAndFillPathRecord* record) override {
        return Unstarved([&] { return Drawing::RasterStrokeFillPath(record); });
    }
};

struct FedHost : devhost::Host {
    explicit FedHost(Model profile) : Host(profile) {
        settings.SetResolution(300);
        drawing = std::make_unique<FedDrawing>();
    }
    // Output is collected in host.output, which may have to grow in the middle of a slot.
    void Write(const void* bytes, uint32_t length) override {
        Unstarved([&] { Host::Write(bytes, length); });
    }
};

using Print = std::function<void(devhost::PrintJob&)>;
using Check = std::function<void(const PrintedJob&)>;

// Prints one job on a new host and parses the output. The counter must outlive the job, because
// StarvedModule keeps its address. The two zero checks show whether a failure made the module skip
// the closing half of a paired call.
PrintedJob PrintUnder(Allocations& allocations, Model model, const Print& print) {
    FedHost host(model);
    devhost::PrintJob job(host, StarvedModule::Under(allocations));
    print(job);
    EXPECT_EQ(host.drawing->openCalls, 0);
    EXPECT_EQ(host.openSizeQueries, 0);
    return ReadJob(host.output, {.max_pixel_bytes = 0});
}

struct Famine {
    int64_t length = 1;                    // allocations refused in a row
    int64_t mostRuns = Allocations::kAll;  // with fewer than the job has allocations, some are passed over
};

// Prints the job again and again, and each time the famine starts later.
void Starve(Model model, const Print& print, Famine famine, const Check& check) {
    Allocations plenty;
    // A run without refusals counts the job's allocations, which sets the range of starting
    // points.
    PrintUnder(plenty, model, print);
    // Without this, a job that allocates nothing would skip the loop and pass untested.
    ASSERT_GT(plenty.Count(), 0);
    // With 1000 allocations and mostRuns at 20 the step is 51, so the runs start after 0, 51 and
    // so on up to 969, which makes 20. With kAll the quotient is 0 and no starting point is
    // skipped.
    const int64_t step = 1 + plenty.Count() / famine.mostRuns;
    // Stops at the first failure, so the trace names the earliest starting point that breaks.
    for (int64_t granted = 0; granted < plenty.Count() && !::testing::Test::HasFailure(); granted += step) {
        SCOPED_TRACE(::testing::Message() << "after " << granted << " allocations");
        Allocations allocations(granted, famine.length);
        check(PrintUnder(allocations, model, print));
    }
}

void ExpectSoundAndEnded(const PrintedJob& job) {
    // Returns before back() could be called on an empty token list.
    ASSERT_EQ(job.error, "");
    EXPECT_EQ(job.tokens.back().kind, TokenKind::kUniversalExit);
}

using NoMemory = SystemTest;

TEST_F(NoMemory, TheClassFactoryAnswersNull) {
    // With the first allocation refused, the factory has to answer null and not let an exception
    // out.
    for (const char* name : {"CPdlPcl5C", "PDLDLG", "CPDL5CControlSet"})
        EXPECT_EQ(Allocations(0).During([&] { return GetClass(name, 14); }), nullptr) << name;
}

TEST_F(NoMemory, AJobStaysSoundWhicheverAllocationFails) {
    for (const Model model : {Model::kFinisher, Model::kMonochrome})
        Starve(model, devhost::PrintFinishedSet, {}, ExpectSoundAndEnded);
}

TEST_F(NoMemory, NoCommandIsLeftHalfWrittenWhenMemoryNeverReturns) {
    // Memory stays away to the end, so the closing universal exit may be missing; what was written
    // must still parse.
    Starve(Model::kFinisher, devhost::PrintFinishedSet, {.length = Allocations::kAll},
           [](const PrintedJob& job) { EXPECT_EQ(job.error, ""); });
}

TEST_F(NoMemory, APrivateJobIsNeverPrintedWithoutItsHold) {
    int32_t answer = 0;
    int withheld = 0;
    const auto printPrivately = [&](devhost::PrintJob& job) {
        devhost::Settings& settings = job.host.settings;
        settings.model.dwModelCaps4.finisherForms = 2;
        settings.job.dwJobOpt0.holdsJobs = 1;
        settings.priv.dwStorage.on = settings.priv.dwStorage.isPrivate = 1;
        settings.priv.dwStorage.mode = storage::kPrivate;
        job.StartDoc();
        // Called directly to keep its answer. Drawing and the page end follow even after an answer
        // of 1, so it is the module that has to keep the refused page empty.
        answer = job.module->EmitStartPage(0, 0, 0);
        devhost::Brush brush(0);
        PatBltRecord square = {&job.host.surface, nullptr, &brush, {0, 0, 9, 9}, kMixCopyPen};
        job.module->EmitPatBlt(0, &square);
        job.EndPage();
        job.EndDoc();
    };
    Starve(Model::kColor, printPrivately, {}, [&](const PrintedJob& job) {
        const std::vector<std::string> lines = job.PjlLines();
        const bool held = std::ranges::any_of(
            lines, [](const std::string& line) { return line.starts_with("@PJL SET HOLD="); });
        // Either the hold line got through or nothing was printed. The next check ties an answer
        // of 1 to a job without pages, in both directions.
        EXPECT_TRUE(held || job.pages.empty()) << job;
        EXPECT_EQ(job.pages.empty(), answer == 1);
        withheld += answer;
    });
    // Proves that the sweep reached at least one run in which the page was withheld.
    EXPECT_GT(withheld, 0);
}

class NoMemoryInSample : public SystemTest,
                         public ::testing::WithParamInterface<std::tuple<devhost::Sample, Model>> {
protected:
    static void Sweep(Famine famine) {
        const auto& [sample, model] = GetParam();
        SCOPED_TRACE(sample.name);
        Starve(model, sample.print, famine, ExpectSoundAndEnded);
    }
};
INSTANTIATE_TEST_SUITE_P(, NoMemoryInSample,
                         ::testing::Combine(::testing::ValuesIn(devhost::Samples()),
                                            ::testing::Values(Model::kFinisher, Model::kMonochrome)));

// Tries at most 20 starting points, evenly spread, for each pair of sample and model.
TEST_P(NoMemoryInSample, HereAndThere) { Sweep({.mostRuns = 20}); }

// Takes the better part of an hour: --gtest_also_run_disabled_tests.
TEST_P(NoMemoryInSample, DISABLED_Everywhere) { Sweep({}); }

}  // namespace
}  // namespace pcl5c::test
