// The program's command-line switch.
#pragma once

#include <string_view>

// True when the whole argument string is "-S" (any case): start without
// opening the configuration window. Any other argument string is ignored.
bool IsSilentStartSwitch(std::string_view arguments);
