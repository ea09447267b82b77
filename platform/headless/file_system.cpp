// HEADLESS BACKEND: no Windows headers, no operating-system services.
#include "platform/headless/file_system.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string_view>
#include <system_error>

#include "platform/files.h"
#include "platform/headless/kernel.h"
#include "platform/headless/machine.h"
#include "platform/headless/path_map.h"

namespace headless {

// The root and current directory are copied under the kernel lock and mapped after it is released.
// An empty result means no file root, and every caller below treats that as failure.
std::filesystem::path HostPath(const std::string& windowsPath) {
  std::filesystem::path root;
  std::string current;
  {
    auto lock = Kernel::Get().Acquire();
    root = Machine::Get().fileRoot;
    current = Machine::Get().currentDirectory;
  }
  if (root.empty()) return {};
  return MapWindowsPath(root, current, windowsPath);
}

namespace {

// The cast to unsigned char keeps std::tolower defined for bytes above 0x7F.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// A wildcard match without regard to case: '*' any run, '?' any one
// character.
bool Matches(std::string_view pattern, std::string_view name) {
  // Recursive: an empty pattern matches only an empty name, and '*' tries every split from the
  // empty run to the whole rest. For "*.TXT" against "a.txt", skip 0 fails at '.' against 'a' and
  // skip 1 matches regardless of case.
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    for (std::size_t skip = 0; skip <= name.size(); ++skip) {
      if (Matches(pattern.substr(1), name.substr(skip))) return true;
    }
    return false;
  }
  if (name.empty()) return false;
  if (pattern[0] != '?' && Lower(pattern[0]) != Lower(name[0])) return false;
  return Matches(pattern.substr(1), name.substr(1));
}

}  // namespace

}  // namespace headless

namespace plat {

bool FileExists(const char* path) {
  // A null or empty path fails before the host file system is consulted.
  if (!path || !*path) return false;
  // The error_code overloads make a missing or unreadable path report false instead of throwing.
  std::error_code error;
  const auto host = headless::HostPath(path);
  return !host.empty() && std::filesystem::exists(host, error);
}

bool CanOpenForReading(const char* path) {
  if (!path || !*path) return false;
  const auto host = headless::HostPath(path);
  std::error_code error;
  // Only a regular file counts, so a directory fails here.
  if (host.empty() || !std::filesystem::is_regular_file(host, error)) return false;
  std::ifstream file(host, std::ios::binary);
  return file.good();
}

bool WriteNewFile(const char* path, const void* data, std::size_t size) {
  if (!path || !*path) return false;
  const auto host = headless::HostPath(path);
  if (host.empty()) return false;
  // An existing file is truncated and overwritten. The flush makes good() report write failures as
  // well as open failures.
  std::ofstream file(host, std::ios::binary | std::ios::trunc);
  file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  file.flush();
  return file.good();
}

bool CreateFolder(const char* path) {
  if (!path || !*path) return false;
  const auto host = headless::HostPath(path);
  std::error_code error;
  if (host.empty()) return false;
  // The result of create_directory is not checked. Success means a directory exists afterward, so
  // a folder that already existed also returns true.
  std::filesystem::create_directory(host, error);
  return std::filesystem::is_directory(host, error);
}

bool MoveFileReplacing(const char* from, const char* to) {
  if (!from || !*from || !to || !*to) return false;
  const auto hostFrom = headless::HostPath(from);
  const auto hostTo = headless::HostPath(to);
  if (hostFrom.empty() || hostTo.empty()) return false;
  std::error_code error;
  // std::filesystem::rename replaces an existing file at the destination. Failure is reported only
  // through the error code.
  std::filesystem::rename(hostFrom, hostTo, error);
  return !error;
}

bool RemoveFile(const char* path) {
  if (!path || !*path) return false;
  const auto host = headless::HostPath(path);
  std::error_code error;
  // Only regular files are removed, so a directory path returns false.
  return !host.empty() && std::filesystem::is_regular_file(host, error) &&
         std::filesystem::remove(host, error);
}

std::string CurrentFolder() {
  auto lock = headless::Kernel::Get().Acquire();
  std::string folder = headless::Machine::Get().currentDirectory;
  while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
  return folder;
}

std::vector<std::string> FindFileNames(const char* pattern) {
  if (!pattern || !*pattern) return {};
  const std::string text = pattern;
  const std::size_t slash = text.find_last_of("\\/");
  // The pattern is split at its last separator, and the folder keeps that separator. For example,
  // "data\*.csv" gives folder "data\" and wildcard "*.csv". Without a separator the folder is ".",
  // which HostPath resolves against the current directory.
  const std::string folder = slash == std::string::npos ? "." : text.substr(0, slash + 1);
  const std::string wildcard = slash == std::string::npos ? text : text.substr(slash + 1);
  const auto host = headless::HostPath(folder);
  std::error_code error;
  std::vector<std::string> names;
  if (host.empty() || !std::filesystem::is_directory(host, error)) return names;
  // Only regular files are kept, as bare names without their folder. They are sorted byte-wise so
  // the order does not depend on how the host lists the directory.
  for (const auto& entry : std::filesystem::directory_iterator(host, error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(error) && headless::Matches(wildcard, name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace plat
