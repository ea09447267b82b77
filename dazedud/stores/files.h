// The library's own files: where the library file lies, where a path a
// caller gives leads, reading a file whole, and writing one so that a crash
// leaves either its old or its new content.
//
// Paths are the system's: Windows paths in the Windows build, host paths in
// the native one. A path a caller or the scenario gives (an import or export
// file, a state folder) goes through ResolvePath first:
//   - an absolute path stays as it is;
//   - a relative path lies in the library's own folder, in both builds;
//   - natively, a Windows path with a drive or UNC name lies below the file
//     root the control call QEDZ_SetFileRoot gave, laid out as the headless
//     machine lays out its files ("C:\Users\x.prof" is <root>/C/Users/x.prof);
//     without a file root it leads nowhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dz {

// The folder that holds this library file.
std::string LibraryFolder();

// The system path for a path as a caller gives it; empty when it leads
// nowhere.
std::string ResolvePath(const std::string& path);

// Natively: the host folder below which Windows paths with a drive or UNC
// name lie (empty: none). The Windows build has real paths and keeps none;
// there the call returns false.
bool SetFileRoot(const std::string& hostFolder);

// `name` inside `folder`.
std::string JoinPath(const std::string& folder, const std::string& name);

enum class ReadOutcome {
  kRead,
  kMissing,
  // It exists but cannot be read now (no permission, no file handles left,
  // an I/O error): what it holds is not known.
  kUnreadable,
  // Something other than a regular file (a folder, a FIFO, a device) is
  // there; it is not opened, so that nothing waits on it.
  kNotAFile,
  // Larger than the limit: not a file the caller wrote.
  kTooLarge,
};

// Reads a whole file of at most `limit` bytes; `problem` says why not.
ReadOutcome ReadWholeFile(const std::string& path, std::size_t limit,
                          std::vector<std::uint8_t>& bytes, std::string& problem);

// Writes `bytes` as the whole file: into a new file beside it, flushed to
// the disk, then moved over the old one. On failure the old file is left as
// it was and `problem` says why.
bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::string& problem);

// Moves a file over another, replacing it.
bool MoveFileOver(const std::string& from, const std::string& to);

// Moves a file aside to the first free name of `path` + ".damaged",
// ".damaged.1", ".damaged.2", ... so that an earlier file kept aside is never
// replaced. The name it got, or empty when it could not be moved.
std::string MoveAside(const std::string& path);

// Creates a folder and the folders above it that are missing; true when it
// exists afterwards.
bool MakeFolders(const std::string& path);

}  // namespace dz
