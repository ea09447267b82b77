// WIN32 BACKEND: the computer's name and the user's environment.
#include "platform/win32/win32.h"

#include "platform/system_names.h"

namespace plat {

std::string ComputerName() {
  char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD size = sizeof name;
  // On success `size` becomes the count of characters copied, without the terminator, so the
  // string takes exactly those.
  if (!::GetComputerNameA(name, &size)) return {};
  return std::string(name, size);
}

std::string ExpandEnvironmentText(const char* text) {
  const DWORD needed = ::ExpandEnvironmentStringsA(text, nullptr, 0);
  // The first call only measures the length, terminator included; on failure the input comes back
  // unchanged, with null becoming empty text.
  if (needed == 0) return text ? text : "";
  std::string out(needed, '\0');
  const DWORD written = ::ExpandEnvironmentStringsA(text, out.data(), needed);
  if (written == 0 || written > needed) return text ? text : "";
  // `written` counts the terminator, so the resize drops it.
  out.resize(written - 1);
  return out;
}

}  // namespace plat
