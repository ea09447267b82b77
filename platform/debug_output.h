// The debugger output channel (OutputDebugStringA). The headless backend
// captures every line for the tests to read.
#pragma once

namespace plat {

void OutputDebugText(const char* text);

}  // namespace plat
