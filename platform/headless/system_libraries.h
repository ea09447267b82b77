// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// The system libraries the program looks functions up in by name: the
// console session of Kernel32.dll and the session notices of wtsapi32.dll,
// answered from the simulated machine.
#pragma once

namespace headless {

void PlaceSystemLibraries();

}  // namespace headless
