// What the library's file code needs of the system it is built for:
// files_posix.cpp natively, files_windows.cpp (through the platform layer)
// on Windows. Used by files.cpp only.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace dz::system_files {

// The full path of this library file.
std::string LibraryFile();
inline constexpr char kSeparator =
#if defined(_WIN32)
    '\\';
#else
    '/';
#endif
bool IsSeparator(char ch);
// Creates or empties a file and writes `bytes` to it, flushed through to
// the disk before it returns.
bool WriteThrough(const std::string& path, std::span<const std::uint8_t> bytes);
// Creates one folder; true when it exists afterwards.
bool MakeFolder(const std::string& path);

}  // namespace dz::system_files
