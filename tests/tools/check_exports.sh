#!/usr/bin/env bash
# Checks that the built driver library exports exactly the entry points of
# the declaration list, plus its QEDZ_ control calls, and nothing else.
#   check_exports.sh linux|windows LIBRARY API_LIST
set -euo pipefail
kind="$1" library="$2" list="$3"

expected=$(grep -oE '^QEWL_ENTRY\([^,]+, *QEWL_[A-Za-z0-9_]+' "$list" | sed -E 's/.*, *//' | sort)
case "$kind" in
  linux)
    exported=$(nm -D --defined-only "$library" | awk '$2 ~ /^[TWV]$/ {print $3}' | sort) ;;
  windows)
    exported=$(x86_64-w64-mingw32-objdump -p "$library" |
      awk '/\[Ordinal\/Name Pointer\] Table/ {inside=1; next} inside && /^\t\[/ {print $NF} inside && /^$/ {inside=0}' |
      sort) ;;
  *) echo "usage: check_exports.sh linux|windows LIBRARY API_LIST" >&2; exit 2 ;;
esac

count=$(printf '%s\n' "$expected" | grep -c .)
if [ "$count" != 205 ]; then
  echo "FAIL: the declaration list has $count entry points, not 205" >&2
  exit 1
fi
entry_points=$(printf '%s\n' "$exported" | grep -v '^QEDZ_' || true)
missing=$(comm -23 <(printf '%s\n' "$expected") <(printf '%s\n' "$entry_points"))
extra=$(comm -13 <(printf '%s\n' "$expected") <(printf '%s\n' "$entry_points"))
if [ -n "$missing" ] || [ -n "$extra" ]; then
  [ -z "$missing" ] || { echo "FAIL: not exported:"; printf '  %s\n' $missing; } >&2
  [ -z "$extra" ] || { echo "FAIL: exported besides the entry points:"; printf '  %s\n' $extra; } >&2
  exit 1
fi
echo "PASS: 205 entry points and $(printf '%s\n' "$exported" | grep -c '^QEDZ_') control calls"
