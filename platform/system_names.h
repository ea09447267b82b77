// The machine's name and the user's environment, as the logged-on user sees
// them.
#pragma once

#include <string>

namespace plat {

// The computer's name (GetComputerNameA); empty when it cannot be read.
std::string ComputerName();

// `text` with every %NAME% of a set environment variable replaced by its
// value (ExpandEnvironmentStringsA); a name that is not set stays as
// written, percent signs and all.
std::string ExpandEnvironmentText(const char* text);

}  // namespace plat
