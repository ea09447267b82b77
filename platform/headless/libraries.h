// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// Libraries of the simulated machine: a file under the file root is loaded
// with the host's loader (a Linux shared object, whatever its name), and a
// test may place an in-process library at a path instead: a table of names
// and addresses.
#pragma once

#include <map>
#include <string>

namespace headless {

using SymbolTable = std::map<std::string, void*>;

void PlaceLibrary(const std::string& windowsPath, SymbolTable symbols);
// Unloads everything still loaded and forgets placed libraries.
void ResetLibraries();

}  // namespace headless
