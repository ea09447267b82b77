#!/usr/bin/env bash
# Fails when a Windows header is included outside the Win32 backend: the
# rest of the code reaches the system only through the platform seam.
set -euo pipefail
cd "$1"
headers='windows|windowsx|winuser|winbase|windef|winnt|winreg|winsvc|wingdi|winsock2?|ws2tcpip|commctrl|commdlg|shellapi|shlobj|shlwapi|wtsapi32|sddl|iphlpapi|iptypes|dsgetdc|lm|lmcons|lmapibuf|wlanapi|ntddndis|winioctl|setupapi|objbase|ole2|tchar|mmsystem|psapi|tlhelp32|dbghelp|process|io|direct|afx[a-z]*|atl[a-z]*'
hits=$(git ls-files -co --exclude-standard -- '*.h' '*.hpp' '*.c' '*.cc' '*.cpp' '*.inc' |
  grep -v '^platform/win32/' |
  xargs -r grep -nHiE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($headers)\.h[>\"]" || true)
if [ -n "$hits" ]; then
  echo "FAIL: Windows headers outside platform/win32/:" >&2
  printf '  %s\n' "$hits" >&2
  exit 1
fi
echo "PASS: no Windows header outside platform/win32/"
