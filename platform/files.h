// File queries, writes and moves on Windows paths.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace plat {

// True when FindFirstFile finds the path.
bool FileExists(const char* path);

// True when the file can be opened for reading.
bool CanOpenForReading(const char* path);

// Creates or empties the file and writes `size` bytes to it, flushed
// through to the disk before it returns (FlushFileBuffers).
bool WriteNewFile(const char* path, const void* data, std::size_t size);

// Creates a folder (CreateDirectoryA); true also when it exists already.
bool CreateFolder(const char* path);

// Moves the file `from` over `to`, replacing it, and returns once the move
// is on disk (MoveFileEx with replace and write-through): `to` then holds
// either its old content or all of `from`'s.
bool MoveFileReplacing(const char* from, const char* to);

// Deletes a file (DeleteFileA).
bool RemoveFile(const char* path);

// The current folder (GetCurrentDirectoryA), without a trailing backslash.
std::string CurrentFolder();

// The names, without their folder, of the files that match a wildcard
// pattern ("*.pac", "C:\\Keys\\*.pac"; a pattern without a folder looks in
// the current folder), as FindFirstFile and FindNextFile list them.
std::vector<std::string> FindFileNames(const char* pattern);

}  // namespace plat
