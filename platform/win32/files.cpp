// WIN32 BACKEND: file queries and private-profile files.
#include "platform/win32/win32.h"

#include "platform/files.h"
#include "platform/profile_file.h"

namespace plat {

bool FileExists(const char* path) {
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA(path, &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  ::FindClose(search);
  return true;
}

bool CanOpenForReading(const char* path) {
  HANDLE file = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  ::CloseHandle(file);
  return true;
}

std::size_t GetProfileString(const char* section, const char* key, const char* defaultValue,
                             char* out, std::size_t size, const char* fileName) {
  if (!out || size == 0) return 0;
  return ::GetPrivateProfileStringA(section, key, defaultValue, out, static_cast<DWORD>(size),
                                    fileName);
}

}  // namespace plat
