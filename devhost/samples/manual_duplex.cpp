// A job for a printer that cannot turn a sheet itself.
#include "devhost/samples/samples.h"

namespace pcl5c::devhost {

void PrintManualDuplex(PrintJob& job) {
    DuplexWord& duplex = job.host.settings.priv.wDuplex;
    duplex.manual = 1;
    duplex.instructionPage = 1;
    PrintImages(job);
}

}  // namespace pcl5c::devhost
