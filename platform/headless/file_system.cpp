// HEADLESS BACKEND: no Windows headers, no operating-system services.
#include "platform/headless/file_system.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/headless/kernel.h"
#include "platform/headless/machine.h"

namespace headless {
namespace {

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

std::vector<std::string> SplitComponents(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (char ch : path) {
    if (ch == '\\' || ch == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += ch;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

bool IsAbsolute(const std::string& path) {
  return (path.size() >= 2 && path[1] == ':') || path.rfind("\\\\", 0) == 0;
}

}  // namespace

std::filesystem::path HostPath(const std::string& windowsPath) {
  std::filesystem::path root;
  std::string current;
  {
    auto lock = Kernel::Get().Acquire();
    root = Machine::Get().fileRoot;
    current = Machine::Get().currentDirectory;
  }
  if (root.empty()) return {};
  const bool unc = windowsPath.rfind("\\\\", 0) == 0;
  const std::string full = IsAbsolute(windowsPath) ? windowsPath : current + "\\" + windowsPath;
  std::vector<std::string> parts = SplitComponents(full);
  std::filesystem::path host = root;
  if (unc) {
    host /= "UNC";
  } else if (!parts.empty() && parts.front().size() == 2 && parts.front()[1] == ':') {
    parts.front().pop_back();  // "C:" becomes the folder "C"
  }
  for (const std::string& part : parts) {
    if (part == ".") continue;
    if (part == "..") {
      if (host != root) host = host.parent_path();
      continue;
    }
    std::filesystem::path next = host / part;
    std::error_code error;
    if (!std::filesystem::exists(next, error) && std::filesystem::is_directory(host, error)) {
      for (const auto& entry : std::filesystem::directory_iterator(host, error)) {
        if (SameName(entry.path().filename().string(), part)) {
          next = entry.path();
          break;
        }
      }
    }
    host = next;
  }
  return host;
}

}  // namespace headless

namespace plat {

bool FileExists(const char* path) {
  if (!path || !*path) return false;
  std::error_code error;
  const auto host = headless::HostPath(path);
  return !host.empty() && std::filesystem::exists(host, error);
}

bool CanOpenForReading(const char* path) {
  if (!path || !*path) return false;
  const auto host = headless::HostPath(path);
  std::error_code error;
  if (host.empty() || !std::filesystem::is_regular_file(host, error)) return false;
  std::ifstream file(host, std::ios::binary);
  return file.good();
}

}  // namespace plat
