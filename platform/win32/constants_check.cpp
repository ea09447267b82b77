// WIN32 BACKEND: checks every number that portable code copies from the
// Windows headers (platform/win_constants.inc) against the headers
// themselves, so that a wrong copy fails the build.
#include "platform/win32/win32.h"

#include <commctrl.h>
#include <shellapi.h>

#include <cstdint>

#include "platform/win_constants.h"

#define QE_WIN_U32(name, value)                                                   \
  static_assert(static_cast<std::uint32_t>(name) == static_cast<std::uint32_t>(value), \
                #name " differs from the Windows headers");
#define QE_WIN_INT(name, value) \
  static_assert(static_cast<int>(name) == static_cast<int>(value), #name " differs from the Windows headers");
#include "platform/win_constants.inc"
#undef QE_WIN_U32
#undef QE_WIN_INT
