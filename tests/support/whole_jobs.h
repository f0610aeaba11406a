// Two whole jobs and their bytes, worked out by hand. The native build and the DLL must both write them.
#pragma once

#include <string>
#include <string_view>

#include "devhost/print_job.h"

namespace pcl5c::test {

// Two duplex copies of three pages on the colour model; the last page is landscape.
inline std::string PrintColorModelJob(devhost::ClassFactory getClass) {
    devhost::Host host(devhost::Model::kColor);
    host.documentName = u"Report";
    host.settings.priv.bNoJobNameStamp = 1;
    host.settings.priv.wDuplex.on = 1;
    host.settings.priv.wCopies = 2;
    host.settings.devmode.dmCopies = 2;
    const devhost::PrintJob job(host, getClass);
    job.StartDoc();
    for (const int16_t orientation : {kPortrait, kPortrait, kLandscape}) {
        host.settings.devmode.dmOrientation = orientation;
        job.StartPage();
        job.EndPage();
    }
    job.EndDoc();
    return host.output;
}

inline constexpr std::string_view kColorModelJob =
    "!R!SEM6;EXIT;"
    "\033%-12345X"
    "@PJL JOB NAME=\"Report\"\r\n"
    "@PJL SET DUPLEX=ON \r\n"
    "@PJL SET BINDING=LONGEDGE \r\n"
    "@PJL SET TIMEOUT=300 \r\n"
    "@PJL SET RESOLUTION=600\r\n"
    "@PJL SET BITSPERPIXEL=2 \r\n"
    "@PJL SET ECONOMODE=OFF \r\n"
    "@PJL SET QCOLORMODE=COLOR \r\n"
    "@PJL SET QDUALCOLORMODE=OFF \r\n"
    "@PJL SET QGLOSS=LOW \r\n"
    "@PJL SET QCOLORPRODUCT=AUTO1 \r\n"
    "@PJL SET QCOLORBALANCEMODE=OFF \r\n"
    "@PJL ENTER LANGUAGE=PCL \r\n"
    "\033E"
    "!R!SIR0;EXIT;"
    // The first page has the full set-up.
    "\033*t600R\033&u600D\033*r0F"
    "!R!MTYP1;PSRC100;SPSZ8;EXIT;"
    "\033&l2x0O"
    "!R!STM0;EXIT;"
    "\033&a0P\033*p0x0y0R\033*c0t5712x8160Y"
    "\033%1BIN;SP1SC0,1.693333,0,-1.693333,2IR0,100,0,100;\033%1A"
    "\033*v1N"
    "!R! CMNT PaperSize=A4; EXIT;!R! CMNT Page=0,2; EXIT;\f"
    // The second has none.
    "!R! CMNT PaperSize=A4; EXIT;!R! CMNT Page=0,2; EXIT;\f"
    // The third keeps its paper and copies.
    "\033*t600R\033&u600D\033*r0F\033&l1O"
    "!R!STM0;EXIT;"
    "\033&a0P\033*p0x0y0R\033*c0t8160x5712Y"
    "\033%1BIN;SP1SC0,1.693333,0,-1.693333,2IR0,100,0,100;\033%1A"
    "\033*v1N"
    "!R! CMNT PaperSize=A4; EXIT;!R! CMNT Page=0,2; EXIT;\f"
    "!R! CMNT Color=0, Mono=6; EXIT;"
    "\033%-12345X"
    "@PJL RDYMSG DISPLAY=\"\"\r\n"
    "@PJL EOJ NAME=\"Report\"\r\n"
    "\033%-12345X";

// One page at 300 dpi on a monochrome model that wants its jobs bracketed and its SCRIVEL state reset.
inline std::string PrintMonochromeModelJob(devhost::ClassFactory getClass) {
    devhost::Host host(devhost::Model::kMonochrome);
    host.documentName = u"Memo";
    host.settings.priv.bNoJobNameStamp = 1;
    host.settings.SetResolution(300);
    host.settings.model.dwModelCaps4.bracketsJob = 1;
    host.settings.model.dwModelCaps1.regional = 1;
    const devhost::PrintJob job(host, getClass);
    job.StartDoc();
    job.StartPage();
    job.EndPage();
    job.EndDoc();
    return host.output;
}

inline constexpr std::string_view kMonochromeModelJob =
    "!R!F_OF;EXIT;"
    "!R!SEM6;EXIT;"
    "\033%-12345X"
    "@PJL JOB NAME=\"Memo\"\r\n"
    "@PJL SET DUPLEX=OFF \r\n"
    "@PJL SET TIMEOUT=300 \r\n"
    "@PJL SET RESOLUTION=300\r\n"
    "@PJL SET BITSPERPIXEL=1 \r\n"
    "@PJL SET ECONOMODE=OFF \r\n"
    "@PJL ENTER LANGUAGE=PCL \r\n"
    "\033E"
    "!R!SPSZ0,0;SIR0;EXIT;"
    "\033*t300R\033*r0F"
    "!R!MTYP1;PSRC100;SPSZ8;EXIT;"
    "\033&l1x0O"
    "!R!STM0;EXIT;"
    "\033&a0P\033*p0x0y0R\033*c0t5712x8160Y"
    "\033%1BIN;SP1SC0,3.386667,0,-3.386667,2IR0,100,0,100AC0,0;\033%1A"
    "\033*v1N\f"
    "!R!RPG;EXIT;"
    "\033%-12345X"
    "@PJL RDYMSG DISPLAY=\"\"\r\n"
    "@PJL EOJ NAME=\"Memo\"\r\n"
    "\033%-12345X"
    "!R!RES;EXIT;"
    "!R!F_ON;EXIT;";

}  // namespace pcl5c::test
