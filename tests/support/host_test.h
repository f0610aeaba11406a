// The fixtures of the native tests: a fresh system model and a stand-in host for every test.
#pragma once

#include <gtest/gtest.h>

#include "base/text.h"
#include "devhost/print_job.h"
#include "diag/debug.h"
#include "module/exports.h"
#include "module/pdl_pcl5c.h"
#include "platform/portable/system_model.h"

namespace pcl5c::test {

// The clock stands at 3 March 2024, 14:05:09.250, and the debug switch is off.
class SystemTest : public ::testing::Test {
protected:
    SystemTest() {
        system = {};
        system.localTime = {2024, 3, 0, 3, 14, 5, 9, 250};
        ForgetDebugSwitch();
    }

    void SwitchDebugOn() {
        system.localMachine.SetDword(Widen(platform::kDriverKey), u"Debug", 1);
        ForgetDebugSwitch();
    }

    platform::SystemModel& system = platform::System();
};

// A host for a model without any capability, with short names for its records.
class HostTest : public SystemTest {
protected:
    explicit HostTest(devhost::Model profile = devhost::Model::kBare) : host(profile) {}

    devhost::Host host;
    devhost::Settings& settings = host.settings;
    DEVMODEW& devmode = settings.devmode;
    DmPrivate& priv = settings.priv;
    MdBase& model = settings.model;
    JobOption& jobOption = settings.job;
};

// The job set-up on its own, with its state in reach.
struct JobSetup final : CPDLInit {
    JobSetup() { m_nPdlType = PdlType::kPcl; }

    using CPDLInit::m_bClusterServer;
    using CPDLInit::m_bJapaneseEnvelopes;
    using CPDLInit::m_bNewFinisherModel;
    using CPDLInit::m_bSendStatus;
    using CPDLInit::m_dwMailboxBits;
    using CPDLInit::m_nPdlType;
    using CPDLInit::m_sStapleOrientation;
    using CPDLInit::m_uCodePage;
    using CPDLInit::m_wszClusterDriverPath;
    using CPDLInit::m_wszSpoolerResourceName;
};

class SenderTest : public HostTest {
protected:
    using HostTest::HostTest;

    // What one sender writes: Sent(&CPDLInit::SendUEL).
    template <class Sender>
    std::string Sent(Sender sender) {
        host.output.clear();
        if constexpr (std::is_member_function_pointer_v<Sender>) {
            (setup.*sender)(host);
        } else {
            sender(host);
        }
        return host.TakeOutput();
    }

    JobSetup setup;
};

// A module object that is attached to the host.
class ModuleTest : public HostTest {
protected:
    using HostTest::HostTest;

    devhost::PrintJob job{host, GetClass};
    CPdlPcl5C& module = static_cast<CPdlPcl5C&>(*job.module);
};

}  // namespace pcl5c::test
