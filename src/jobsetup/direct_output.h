// How PJL lines and SCRIVEL commands reach the host. They bypass the command writer.
#pragma once

#include <string_view>

#include "base/format.h"
#include "host/lent.h"
#include "jobsetup/outside_text.h"
#include "jobsetup/pdl_init.h"

namespace pcl5c {

// One whole PJL line, in pieces. They all exist before the first is written, so a failure never leaves
// half a line.
template <class... Pieces>
void WritePjl(CHostPrint& host, const Pieces&... pieces) {
    (WriteText(host, pieces), ...);
}

// A line that ends in a quoted name or message. The opening quote is the last byte of `start`.
inline void WritePjlName(CHostPrint& host, std::string_view start, std::string_view name) {
    WritePjl(host, start, SafeName(name), "\"", "\r\n");
}

// One SCRIVEL command, for models that take SCRIVEL.
template <class... Arguments>
void WriteScrivel(CHostPrint& host, std::string_view format, const Arguments&... arguments) {
    if (CPDLInit::IsScrivel(host)) WriteText(host, Format(format, arguments...));
}

// Frames the commands that `body` sends. The block is closed even when one of them fails: the printer would
// take all that follows an open block for SCRIVEL.
template <class Body>
void InScrivelBlock(CHostPrint& host, Body body) {
    CPDLInit::SendScrivel_Begin(host);
    try {
        body();
    } catch (...) {
        CPDLInit::SendScrivel_EXIT(host);
        throw;
    }
    CPDLInit::SendScrivel_EXIT(host);
}

}  // namespace pcl5c
