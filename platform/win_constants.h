// Windows numbers that cross the seam: message numbers, notification codes,
// styles, command ids, registry types and error codes. Portable code uses
// them under their Windows names. Inside the Win32 backend <windows.h> is
// included first and defines the same names as macros with the same values,
// so the definitions are skipped there; the Windows build checks each value
// against those macros.
#pragma once

#include <cstdint>

#if !defined(_WINDOWS_)

#define QE_WIN_U32(name, value) constexpr std::uint32_t name = value;
#define QE_WIN_INT(name, value) constexpr int name = value;
#include "platform/win_constants.inc"
#undef QE_WIN_U32
#undef QE_WIN_INT

#endif  // !_WINDOWS_
