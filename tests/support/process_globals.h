// The process-wide values of the utility, as a process starts with them.
#pragma once

namespace qe::test {

// Puts every process-wide value back to its start value (the simulated
// processes of a test share one address space).
void FreshProcessGlobals();

}  // namespace qe::test
