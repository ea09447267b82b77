/*
 * Reads and writes the library's own files on top of the system layer in files_system.h.
 * ReadWholeFile looks at what a path is before opening it and reads it in chunks up to a limit.
 * WriteFileAtomically writes a sibling ".new" file and moves it over the target, removing it again
 * on failure. MoveAside keeps a damaged file under the first free ".damaged" name, and MakeFolders
 * creates a folder after recursively creating its missing parents.
 */
#include "dazedud/stores/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "dazedud/stores/files_system.h"

namespace dz {
namespace {

// The deleter runs whenever a File leaves scope, so each early return in ReadWholeFile closes its
// handle.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// What the system said about the last failure, when it said something.
std::string SystemError() {
  // Depends on errno having been set to 0 before the failing call, as ReadWholeFile and
  // WriteFileAtomically do, so an old value is not reported.
  return errno != 0 ? std::string(": ") + std::strerror(errno) : std::string();
}

}  // namespace

std::string LibraryFolder() {
  const std::string file = system_files::LibraryFile();
  // Drops the file name, then any separators before it: "/opt/lib/x.so" gives "/opt/lib", "/x.so"
  // keeps "/", and a name with no separator gives an empty folder.
  std::size_t end = file.size();
  while (end > 0 && !system_files::IsSeparator(file[end - 1])) --end;
  while (end > 1 && system_files::IsSeparator(file[end - 1])) --end;
  return file.substr(0, end);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  // An empty folder yields the bare name, and a folder already ending in a separator gets none
  // added: "a/" and "b" give "a/b".
  if (folder.empty() || system_files::IsSeparator(folder.back())) return folder + name;
  return folder + system_files::kSeparator + name;
}

ReadOutcome ReadWholeFile(const std::string& path, std::size_t limit,
                          std::vector<std::uint8_t>& bytes, std::string& problem) {
  bytes.clear();
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // Tested before the error code, so a path that does not exist counts as missing rather than
  // unreadable.
  if (status.type() == std::filesystem::file_type::not_found) return ReadOutcome::kMissing;
  if (error) {
    problem = "cannot look at it: " + error.message();
    return ReadOutcome::kUnreadable;
  }
  if (!std::filesystem::is_regular_file(status)) {
    problem = "not a regular file";
    return ReadOutcome::kNotAFile;
  }
  errno = 0;
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    // Catches a file removed between the status check and the open.
    if (errno == ENOENT) return ReadOutcome::kMissing;
    problem = "cannot open it" + SystemError();
    return ReadOutcome::kUnreadable;
  }
  std::uint8_t chunk[16384];
  for (;;) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
    // bytes never exceeds limit, so the subtraction cannot wrap: with limit 20000, after one
    // 16384-byte chunk a second chunk of 3616 bytes fits and one of 3617 fails.
    if (got > limit - bytes.size()) {
      problem = "larger than " + std::to_string(limit) + " bytes";
      bytes.clear();
      return ReadOutcome::kTooLarge;
    }
    bytes.insert(bytes.end(), chunk, chunk + got);
    // A short read ends the loop at end of file or on an error; ferror below tells them apart.
    if (got < sizeof chunk) break;
  }
  if (std::ferror(file.get())) {
    problem = "cannot read it" + SystemError();
    bytes.clear();
    return ReadOutcome::kUnreadable;
  }
  return ReadOutcome::kRead;
}

bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::string& problem) {
  // Any earlier ".new" file at this name is emptied and rewritten by WriteThrough.
  const std::string fresh = path + ".new";
  errno = 0;
  if (!system_files::WriteThrough(fresh, bytes)) {
    problem = "cannot write " + fresh + SystemError();
    std::remove(fresh.c_str());
    return false;
  }
  if (!MoveFileOver(fresh, path)) {
    problem = "cannot move " + fresh + " over it" + SystemError();
    std::remove(fresh.c_str());
    return false;
  }
  return true;
}

std::string MoveAside(const std::string& path) {
  // Enough for any folder a person looks after; past it the file stays.
  constexpr int kMaxAside = 1000;
  for (int number = 0; number < kMaxAside; ++number) {
    std::string aside = path + ".damaged";
    if (number > 0) aside.append(1, '.').append(std::to_string(number));
    std::error_code error;
    // symlink_status does not follow links, so a dangling link also takes a name; any type other
    // than not_found, including the result of an error, moves on to the next number.
    const auto type = std::filesystem::symlink_status(aside, error).type();
    if (type != std::filesystem::file_type::not_found) continue;
    return MoveFileOver(path, aside) ? aside : std::string();
  }
  return {};
}

bool MakeFolders(const std::string& path) {
  if (path.empty()) return false;
  // The folder is tried first; only when that fails are the parents made, and then it is tried
  // again.
  if (system_files::MakeFolder(path)) return true;
  std::size_t parent = path.size();
  while (parent > 0 && !system_files::IsSeparator(path[parent - 1])) --parent;
  while (parent > 1 && system_files::IsSeparator(path[parent - 1])) --parent;
  // Stops at a name with no separator (parent 0) or at a root such as "/" that cannot be made
  // (parent equals the size); "/a/b/c" recurses on "/a/b".
  if (parent == 0 || parent == path.size()) return false;
  return MakeFolders(path.substr(0, parent)) && system_files::MakeFolder(path);
}

}  // namespace dz
