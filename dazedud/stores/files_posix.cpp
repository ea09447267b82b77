// The library's files in the native build: host paths, and the Windows
// paths of the headless machine below the file root a test gives.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "dazedud/stores/files.h"
#include "dazedud/stores/files_system.h"
#include "platform/headless/path_map.h"

namespace dz {
namespace {

// Any object of this library: its address leads to the library's file.
const char kInThisLibrary = 0;

struct FileRoot {
  std::mutex mutex;
  std::filesystem::path folder;
};

FileRoot& Root() {
  static FileRoot root;
  return root;
}

// Makes a rename in `folder` durable; a folder that cannot be opened is
// left as the system keeps it.
void SyncFolder(const std::string& folder) {
  const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (handle < 0) return;
  ::fsync(handle);
  ::close(handle);
}

}  // namespace

namespace system_files {

std::string LibraryFile() {
  Dl_info info{};
  if (!::dladdr(&kInThisLibrary, &info) || !info.dli_fname) return {};
  std::error_code error;
  const std::filesystem::path file = std::filesystem::absolute(info.dli_fname, error);
  return error ? std::string(info.dli_fname) : file.string();
}

bool IsSeparator(char ch) { return ch == '/'; }

bool WriteThrough(const std::string& path, std::span<const std::uint8_t> bytes) {
  const int handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (handle < 0) return false;
  bool written = true;
  while (written && !bytes.empty()) {
    const ssize_t done = ::write(handle, bytes.data(), bytes.size());
    written = done > 0 || (done < 0 && errno == EINTR);
    if (done > 0) bytes = bytes.subspan(static_cast<std::size_t>(done));
  }
  written = written && ::fsync(handle) == 0;
  return ::close(handle) == 0 && written;
}

bool MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) == 0) return true;
  struct stat status {};
  return errno == EEXIST && ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace system_files

std::string ResolvePath(const std::string& path) {
  if (path.empty()) return {};
  if (path.front() == '/') return path;
  if (headless::IsAbsoluteWindowsPath(path)) {
    FileRoot& root = Root();
    std::lock_guard guard(root.mutex);
    return root.folder.empty() ? std::string()
                               : headless::MapWindowsPath(root.folder, "", path).string();
  }
  std::string relative = path;
  std::replace(relative.begin(), relative.end(), '\\', '/');
  return JoinPath(LibraryFolder(), relative);
}

bool SetFileRoot(const std::string& hostFolder) {
  FileRoot& root = Root();
  std::lock_guard guard(root.mutex);
  root.folder = hostFolder;
  return true;
}

bool MoveFileOver(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  SyncFolder(std::filesystem::path(to).parent_path().string());
  return true;
}

}  // namespace dz
