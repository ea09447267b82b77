// HEADLESS BACKEND: no Windows headers, no operating-system services.
#include "platform/headless/file_system.h"

#include <fstream>
#include <system_error>

#include "platform/files.h"
#include "platform/headless/kernel.h"
#include "platform/headless/machine.h"
#include "platform/headless/path_map.h"

namespace headless {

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

bool WriteNewFile(const char* path, const void* data, std::size_t size) {
  if (!path || !*path) return false;
  const auto host = headless::HostPath(path);
  if (host.empty()) return false;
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
  std::filesystem::create_directory(host, error);
  return std::filesystem::is_directory(host, error);
}

bool MoveFileReplacing(const char* from, const char* to) {
  if (!from || !*from || !to || !*to) return false;
  const auto hostFrom = headless::HostPath(from);
  const auto hostTo = headless::HostPath(to);
  if (hostFrom.empty() || hostTo.empty()) return false;
  std::error_code error;
  std::filesystem::rename(hostFrom, hostTo, error);
  return !error;
}

}  // namespace plat
