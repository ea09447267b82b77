// HEADLESS BACKEND: no Windows headers, no operating-system services.
#include "platform/headless/path_map.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

namespace headless {
namespace {

// Checks the lengths first, then compares byte by byte after tolower.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// Splits on both separators and drops empty pieces, so "C:\\a\\\\b\\" gives {"C:", "a", "b"}.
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

}  // namespace

// A drive-relative form such as "C:foo" also counts as absolute.
bool IsAbsoluteWindowsPath(const std::string& path) {
  return (path.size() >= 2 && path[1] == ':') || path.rfind("\\\\", 0) == 0;
}

std::filesystem::path MapWindowsPath(const std::filesystem::path& root,
                                     const std::string& currentDirectory,
                                     const std::string& windowsPath) {
  const bool unc = windowsPath.rfind("\\\\", 0) == 0;
  const std::string full =
      IsAbsoluteWindowsPath(windowsPath) ? windowsPath : currentDirectory + "\\" + windowsPath;
  std::vector<std::string> parts = SplitComponents(full);
  std::filesystem::path host = root;
  // "\\server\share\f" lies under root/UNC. For a drive, the colon is dropped and the letter keeps
  // its case, so "C:\x" maps to root/C/x.
  if (unc) {
    host /= "UNC";
  } else if (!parts.empty() && parts.front().size() == 2 && parts.front()[1] == ':') {
    parts.front().pop_back();  // "C:" becomes the folder "C"
  }
  for (const std::string& part : parts) {
    if (part == ".") continue;
    // Climbing stops at the root itself, so "C:\..\..\x" ends at root/x.
    if (part == "..") {
      if (host != root) host = host.parent_path();
      continue;
    }
    std::filesystem::path next = host / part;
    std::error_code error;
    // Only when the exact name is missing does this scan the folder for a case-insensitive match,
    // and the first match wins. A name with no match is kept as spelled, so paths that do not
    // exist yet still map.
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

// Both paths are normalized before taking the relative path. For example, root/C/Program
// Files/x.ini gives "C:\Program Files\x.ini". The root itself, or any path outside it, gives an
// empty string.
std::string WindowsPathOf(const std::filesystem::path& root,
                          const std::filesystem::path& hostPath) {
  const std::filesystem::path relative =
      hostPath.lexically_normal().lexically_relative(root.lexically_normal());
  auto part = relative.begin();
  if (relative.empty() || *part == ".." || *part == ".") return {};
  const bool unc = *part == "UNC";
  std::string path = unc ? "\\\\" : part->string() + ":";
  for (++part; part != relative.end(); ++part) {
    if (part->empty()) continue;
    // For UNC, the first name follows "\\" directly; only after it does each name need a
    // separator.
    if (!unc || path.size() > 2) path += '\\';
    path += part->string();
  }
  return path;
}

}  // namespace headless
