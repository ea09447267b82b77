// WIN32 BACKEND: file queries, writes and moves, and private-profile files.
#include "platform/win32/win32.h"

#include <cstring>

#include "platform/files.h"
#include "platform/profile_file.h"

namespace plat {

// FindFirstFileA matches patterns and folders too, so wildcards count and an existing folder gives
// true.
bool FileExists(const char* path) {
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA(path, &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  ::FindClose(search);
  return true;
}

// Read sharing only: this fails while another handle holds the file open for writing.
bool CanOpenForReading(const char* path) {
  HANDLE file = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  ::CloseHandle(file);
  return true;
}

// CREATE_ALWAYS empties an existing file. No sharing is allowed while it is written.
bool WriteNewFile(const char* path, const void* data, std::size_t size) {
  HANDLE file = ::CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const auto* bytes = static_cast<const char*>(data);
  bool written = true;
  while (written && size > 0) {
    // WriteFile takes a DWORD count, so writes go in pieces of at most 1 GiB (0x40000000). For
    // example, 3 GiB takes three writes.
    const DWORD chunk = size < 0x40000000u ? static_cast<DWORD>(size) : 0x40000000u;
    DWORD done = 0;
    // A short write counts as a failure and ends the loop.
    written = ::WriteFile(file, bytes, chunk, &done, nullptr) && done == chunk;
    bytes += chunk;
    size -= chunk;
  }
  // Flushed before closing, so the data is on disk before a caller acts on success, for example by
  // moving the file into place.
  written = written && ::FlushFileBuffers(file);
  // CloseHandle comes first in the expression, so the handle is closed even when writing failed.
  return ::CloseHandle(file) && written;
}

bool CreateFolder(const char* path) {
  // An existing folder also counts as success, so repeated calls are harmless.
  if (::CreateDirectoryA(path, nullptr)) return true;
  const DWORD attributes = ::GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool MoveFileReplacing(const char* from, const char* to) {
  // WRITE_THROUGH makes the call return only once the move has reached the disk.
  return ::MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool RemoveFile(const char* path) { return ::DeleteFileA(path) != 0; }

std::string CurrentFolder() {
  char folder[MAX_PATH] = {};
  const DWORD length = ::GetCurrentDirectoryA(MAX_PATH, folder);
  // Empty on failure, or when the path does not fit in MAX_PATH.
  if (length == 0 || length >= MAX_PATH) return {};
  std::string text(folder, length);
  while (text.size() > 3 && text.back() == '\\') text.pop_back();
  return text;
}

std::vector<std::string> FindFileNames(const char* pattern) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA(pattern, &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    // Folders are skipped; names come without their folder part.
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      names.push_back(found.cFileName);
    }
  } while (::FindNextFileA(search, &found));
  ::FindClose(search);
  return names;
}

std::size_t GetProfileString(const char* section, const char* key, const char* defaultValue,
                             char* out, std::size_t size, const char* fileName) {
  // Returns the number of characters copied, without the NUL; 0 when there is no buffer.
  if (!out || size == 0) return 0;
  return ::GetPrivateProfileStringA(section, key, defaultValue, out, static_cast<DWORD>(size),
                                    fileName);
}

std::vector<std::string> GetProfileSectionLines(const char* section, const char* fileName) {
  std::vector<std::string> lines;
  if (!section) return lines;
  // The call fills the buffer with "line\0line\0\0"; a section too large
  // for it comes back cut, with the size less two.
  std::vector<char> buffer(32 * 1024);
  DWORD length = 0;
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    length = ::GetPrivateProfileSectionA(section, buffer.data(), size, fileName);
    // length + 2 < size means the section fitted. Otherwise the buffer doubles, 32 KiB, 64 KiB and
    // so on, stopping at 64 MiB.
    if (length + 2 < size || buffer.size() >= 64u * 1024 * 1024) break;
    buffer.resize(buffer.size() * 2);
  }
  // Walks the NUL-separated lines up to the empty one that ends the list.
  for (std::size_t at = 0; at < length && buffer[at] != '\0';) {
    const std::size_t end = std::strlen(buffer.data() + at);
    lines.emplace_back(buffer.data() + at, end);
    at += end + 1;
  }
  return lines;
}

}  // namespace plat
