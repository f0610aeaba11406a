// Prints jobs of empty pages under fuzzed settings. An input is a row of steps, each a change to what the
// host or the system answers or a call of the module; one more page and a document end always follow.
//
// Every document must parse and keep to the module's vocabulary, no name may forge a record of the page-count
// log, and the debug output must not depend on a password or an access code.
#include <optional>

#include "devhost/print_job.h"
#include "host/lent.h"
#include "module/exports.h"
#include "settings/count_log.h"
#include "settings/features.h"
#include "settings/vocabulary.h"
#include "support/printed_job.h"

namespace pcl5c::fuzz {
namespace {

constexpr int kMostCalls = 16;

void CheckDocument(const std::string& bytes) {
    const test::PrintedJob job = test::ReadJob(bytes);
    Require(job.error.empty(), job.error);
    const auto expect = [](bool isKnown, const std::string& text) {
        if (!isKnown) Require(false, "the module has no such command: " + test::Printable(text));
    };
    for (const test::Token& token : job.tokens) {
        expect(token.kind != test::TokenKind::kText, token.text);
        if (token.kind == test::TokenKind::kPjl) expect(IsKnownPjlLine(token.text), token.text);
        for (const std::string& command : token.commands) expect(IsKnownScrivelCommand(command), command);
    }
}

const CountLog& Log() {
    static const CountLog log;
    return log;
}

void PassThrough(CApiPDL& module, bool prefixed) {
    const std::string data = std::string(prefixed ? "##" : "") + "!R!SEM6;EXIT;";
    constexpr size_t kHeaderSize = offsetof(PassthroughRecord, abPassData);
    std::vector<char> memory(kHeaderSize + data.size());
    auto* record = reinterpret_cast<PassthroughRecord*>(memory.data());
    record->dwPassFlags.prefixed = prefixed;
    record->nPassLength = static_cast<int32_t>(data.size());
    data.copy(memory.data() + kHeaderSize, data.size());
    module.Emitpassthrough(0, record);
}

class Run {
public:
    Run(Input in, std::u16string_view secret)
        : m_in(in),
          m_host(m_in.OneOf({devhost::Model::kFinisher, devhost::Model::kColor, devhost::Model::kMonochrome,
                             devhost::Model::kBare})),
          m_around(m_in, m_host, secret) {
        if (m_in.Below(4) == 1)
            platform::System().localMachine.SetDword(Widen(platform::kDriverKey), u"Debug", 1);
    }

    void Print() {
        while (!m_in.IsEmpty()) TakeStep();
        WithholdRecord(m_in, m_host);  // with no input left, this gives everything back
        if (!m_inDocument) StartDoc();
        Job().StartPage();
        Job().EndPage();
        EndDoc();
        m_job.reset();
        CheckNothingIsKept();
    }

private:
    // The weights follow the number of fields that a step chooses from.
    void TakeStep() {
        const uint32_t step = m_in.Below(80);
        if (step >= 64) return Features(m_in, m_host, m_around).AskForOne();
        if (step < 18) return ChangePrivateSettings(m_in, m_host);
        if (step < 26) return ChangeModel(m_in, m_host);
        if (step < 34) return ChangeJobOptions(m_in, m_host);
        if (step < 37) return ChangeDevmode(m_in, m_host);
        if (step < 39) return ChangeSmallRecord(m_in, m_host);
        if (step < 42) return ChangeTextField(m_in, m_host);
        if (step < 45) return m_around.ChangeName();
        if (step < 50) return CallModule();
        switch (step) {
            case 50: return ChangeEnvironmentNumber(m_in, m_host);
            case 51: return ChangeEnvironmentText(m_in, m_host);
            case 52: return OverwriteRecord(m_in, m_host);
            case 53: return WithholdRecord(m_in, m_host);
            case 54: return m_around.ChangeList();
            case 55: return m_around.ChangeHostSwitch();
            case 56: return m_around.ChangeHostAnswer();
            case 57: return m_around.StoreValue();
            case 58: return m_around.StoreMailboxes();
            case 59: return m_around.StoreSecrets();
            case 60: return Log().SwitchOn(TakeText(m_in));
            default: return m_around.ChangeSystem();
        }
    }

    void CallModule() {
        if (++m_calls > kMostCalls) return;
        CApiPDL& module = *Job().module;
        switch (m_in.Below(8)) {
            case 0: return StartDoc();
            case 1: return EndDoc();
            case 2: return PassThrough(module, m_in.Flag());
            case 3: {
                const uint32_t argument = m_in.Below(2);
                module.EmitStartPage(0, argument, m_in.OneOf({0U, kPageNeverBlank, kPageSecondPass}));
                return;
            }
            case 4: {
                const uint32_t pageDone = m_in.Below(4);
                module.EmitEndPage(pageDone, m_in.Flag());
                return;
            }
            default:
                if (!m_inDocument) StartDoc();
                Job().StartPage();
                m_host.page.dwPageFlags.endSheet = m_in.Flag();
                Job().EndPage();
        }
    }

    // Created at the first call, since the object notes the code page and the system version.
    devhost::PrintJob& Job() { return m_job ? *m_job : m_job.emplace(m_host, GetClass); }

    void StartDoc() {
        Job().StartDoc();
        if (RecordsOf(m_host)) m_inDocument = true;
    }

    void EndDoc() {
        const auto lineEnds = Log().LineEnds();
        Job().EndDoc();
        Require(Log().LineEnds() <= lineEnds + 1, "a document added several lines to the page-count log");
        if (!RecordsOf(m_host)) return;  // the call was refused, and the document goes on
        m_inDocument = false;
        CheckDocument(m_host.TakeOutput());
    }

    void CheckNothingIsKept() const {
        Require(m_host.openSizeQueries == 0, "a page-size query is left open");
        Require(g_companions.liveClients == 0, "the print-management client is not released");
        for (const auto& [path, library] : platform::System().libraries)
            Require(library.loadCount == 0, "a companion library stays loaded");
    }

    Input m_in;
    LendingHost m_host;
    Surroundings m_around;
    std::optional<devhost::PrintJob> m_job;
    int m_calls = 0;
    bool m_inDocument = false;
};

std::string DebugOutputOf(Input in, std::u16string_view secret) {
    platform::SystemModel& system = FreshSystem();
    Run(in, secret).Print();
    // What stayed in the system would make the fuzzer search for a leak after every input.
    return std::exchange(system, {}).debuggerText;
}

void Fuzz(Input in) {
    const std::string debugOutput = DebugOutputOf(in, u"4711");
    if (debugOutput.empty()) return;
    // Memory never runs out here, so the barrier has hidden a fault. Compared byte by byte, or the fuzzer
    // would learn the words and put them into a name.
    constexpr std::string_view kStopped = "Stopped by an exception";
    Require(std::search(debugOutput.begin(), debugOutput.end(), kStopped.begin(), kStopped.end()) ==
                debugOutput.end(),
            "an operation was stopped by an exception");
    Require(DebugOutputOf(in, u"8522") == debugOutput, "a secret shows in the debug output");
}

}  // namespace
}  // namespace pcl5c::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pcl5c::fuzz::Fuzz({data, size});
    return 0;
}
