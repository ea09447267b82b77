// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// How Windows paths of the simulated machine lie below a host folder (the
// file root): "C:\Program Files\x.ini" is <root>/C/Program Files/x.ini and
// "\\server\share\f" is <root>/UNC/server/share/f. A name matches an
// existing entry without regard to case, as on Windows. Pure: the substitute
// driver library, built natively, finds the program's files the same way.
#pragma once

#include <filesystem>
#include <string>

namespace headless {

// True for a path with a drive ("C:...") or a UNC path ("\\server\...").
bool IsAbsoluteWindowsPath(const std::string& path);

// The host path below `root` for a Windows path; a relative path starts at
// `currentDirectory` (a Windows path). ".." never leaves the root.
std::filesystem::path MapWindowsPath(const std::filesystem::path& root,
                                     const std::string& currentDirectory,
                                     const std::string& windowsPath);

// The Windows path of a host path below `root`, the way back from
// MapWindowsPath; empty when the host path is not below the root.
std::string WindowsPathOf(const std::filesystem::path& root,
                          const std::filesystem::path& hostPath);

}  // namespace headless
