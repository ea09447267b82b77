// The running program: its path and its command line.
#pragma once

#include <string>

namespace plat {

// The program's full path, as GetModuleFileNameA gives it.
std::string GetModuleFileName();

// The program's folder with its trailing backslash.
inline std::string GetModuleFolder() {
  std::string path = GetModuleFileName();
  path.erase(path.find_last_of('\\') + 1);
  return path;
}

// The argument string after the program name, as the program's entry
// receives it.
std::string GetCommandArguments();

// Starts a program with a command line (WinExec); `show` is an SW_ value.
// Returns true when it was started.
bool RunProgram(const char* commandLine, int show);

// Opens a document with the shell's "open" verb (ShellExecute) in the
// working folder `directory`. Returns true when the shell took it. The
// headless backend lists it among the programs run as "open <path>".
bool OpenDocument(const char* path, const char* directory);

}  // namespace plat

namespace plat {

// Registers the common control classes (the standard Windows 95 set).
void InitControls();

}  // namespace plat

// The program's own entry, defined by the program and called by the
// backend's process start-up (WinMain on Windows, the test harness here).
// Returns the process exit code.
int AppMain();
