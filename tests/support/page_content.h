// The host's description of a page that it puts together itself.
#pragma once

#include "host/host_print.h"

namespace pcl5c::test {

struct PageContent final : CHostPageContent {
    uint32_t IsActive() override { return active; }
    uint32_t GetPaperPair() override { return paperPair; }
    uint32_t GetFlagA() override { return flagA; }
    uint32_t GetFlagB() override { return flagB; }

    uint32_t active = 1;
    uint32_t paperPair = 0;
    uint32_t flagA = 0;
    uint32_t flagB = 0;
};

}  // namespace pcl5c::test
