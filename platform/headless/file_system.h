// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// Windows paths on the simulated machine map to host paths below the file
// root as path_map.h lays them out; relative paths start at the current
// directory.
#pragma once

#include <filesystem>
#include <string>

namespace headless {

// The host path for a Windows path (the file need not exist). Empty when
// no file root is set.
std::filesystem::path HostPath(const std::string& windowsPath);

}  // namespace headless
