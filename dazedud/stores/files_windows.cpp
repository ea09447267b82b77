// The library's files in the Windows build: real paths; writes, moves and
// the library's own path through the platform layer.
#include "dazedud/stores/files.h"
#include "dazedud/stores/files_system.h"
#include "platform/files.h"
#include "platform/library.h"

namespace dz {
namespace {

// Any object of this library: its address leads to the library's file.
const char kInThisLibrary = 0;

bool IsAbsolute(const std::string& path) {
  return (path.size() >= 2 && path[1] == ':') || path.front() == '\\' || path.front() == '/';
}

}  // namespace

namespace system_files {

std::string LibraryFile() { return plat::ModulePathOf(&kInThisLibrary); }

bool IsSeparator(char ch) { return ch == '\\' || ch == '/'; }

bool WriteThrough(const std::string& path, std::span<const std::uint8_t> bytes) {
  return plat::WriteNewFile(path.c_str(), bytes.data(), bytes.size());
}

bool MakeFolder(const std::string& path) { return plat::CreateFolder(path.c_str()); }

}  // namespace system_files

std::string ResolvePath(const std::string& path) {
  if (path.empty()) return {};
  return IsAbsolute(path) ? path : JoinPath(LibraryFolder(), path);
}

bool SetFileRoot(const std::string&) { return false; }

bool MoveFileOver(const std::string& from, const std::string& to) {
  return plat::MoveFileReplacing(from.c_str(), to.c_str());
}

}  // namespace dz
