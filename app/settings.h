// The installer's settings file: the program's path with the extension
// "ini", read once when the driver library is bound (DebugMode also every 8
// seconds by the agent). The program never writes it.
#pragma once

#include <cstddef>
#include <string>

// Reads a value of the settings file (the program's path with the given
// extension) into `out`, cut to `outSize` - 1 characters.
void ReadIniString(const char* section, const char* key, const char* defaultValue, char* out,
                   std::size_t outSize, const char* extension);

// The settings file's path: the program's path with everything after its
// last '.' replaced by `extension`.
std::string SettingsFilePath(const char* extension);

// Reads every key into the shared state.
void LoadSettings();

// Reads DebugMode again (section "Settings", default 0).
int ReadDebugMode();
