#include "jobsetup/pdl_init.h"
#include "jobsetup/user_values.h"

namespace pcl5c {

bool CPDLInit::IsSplwow64() { return RunsInProgram(kPrintThunkProgram); }

}  // namespace pcl5c
