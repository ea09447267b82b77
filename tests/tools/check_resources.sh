#!/usr/bin/env bash
# Checks the resources of the built program against the resource list: every
# icon (16, 32 and 48 pixels of 32 bits) and bitmap, the manifest, and the
# version with the texts the file's properties and the About page read.
#   check_resources.sh PROGRAM RESOURCE_LIST VERSION
set -euo pipefail
program="$1" list="$2" version="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Icons: one group each, with the three sizes in 32 bits.
while read -r id name; do
  if ! wrestool -x --type=group_icon --name="$id" -o "$work/$id.ico" "$program" 2>/dev/null ||
    [ ! -s "$work/$id.ico" ]; then
    fail "no icon $id ($name)"
    continue
  fi
  sizes=$(icotool -l "$work/$id.ico" | sed -E 's/.*--width=([0-9]+) --height=([0-9]+) --bit-depth=([0-9]+).*/\1x\2x\3/' |
    sort -n | tr '\n' ' ')
  [ "$sizes" = "16x16x32 32x32x32 48x48x32 " ] || fail "icon $id ($name) holds $sizes"
done < <(sed -nE 's/^QE_ICON\(([0-9]+), ([A-Za-z0-9_]+),.*/\1 \2/p' "$list")
first=$(wrestool -l --type=group_icon "$program" | sed -nE 's/.*--name=([0-9]+) .*/\1/p' | sort -n | head -1)
[ "$first" = 128 ] || fail "the first icon is $first, not the program's icon 128"

# Bitmaps: 24 bits, as wide as the images side by side.
while read -r id name width height count; do
  if ! wrestool -x --raw --type=bitmap --name="$id" -o "$work/$id.dib" "$program" 2>/dev/null ||
    [ ! -s "$work/$id.dib" ]; then
    fail "no bitmap $id ($name)"
    continue
  fi
  # BITMAPINFOHEADER: width, height, planes, bit count, little-endian.
  header=($(od -An -v -j4 -N12 -tu4 "$work/$id.dib" | tr -s ' ' ' '))
  bits=$(((header[2] >> 16) & 0xFFFF))
  expected="$((width * count))x${height}x24"
  [ "${header[0]}x${header[1]}x$bits" = "$expected" ] ||
    fail "bitmap $id ($name) is ${header[0]}x${header[1]}x$bits, not $expected"
done < <(sed -nE 's/^QE_BITMAP\(([0-9]+), ([A-Za-z0-9_]+), "[^"]*", ([0-9]+), ([0-9]+), ([0-9]+)\).*/\1 \2 \3 \4 \5/p' "$list")

# The manifest, resource 1 of type 24.
wrestool -x --raw --type=24 --name=1 -o "$work/manifest.xml" "$program" 2>/dev/null || true
for text in 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
  '>true/pm</dpiAware>' '>PerMonitorV2</dpiAwareness>' 'level="asInvoker"' \
  'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"'; do
  grep -qF -- "$text" "$work/manifest.xml" 2>/dev/null || fail "the manifest lacks $text"
done

# The version: the fixed file and product versions, the US English texts in
# code page 1252 and their translation entry.
wrestool -x --raw --type=version --name=1 -o "$work/version.bin" "$program" 2>/dev/null || true
hex=$(od -An -v -tx1 "$work/version.bin" 2>/dev/null | tr -d ' \n')
fixed=${hex#*bd04effe}
if [ "$fixed" = "$hex" ]; then
  fail "no fixed version information"
else
  word() { echo $((16#${1:2:2}${1:0:2})); }
  for at in 8 24; do  # file version, then product version
    ms=${fixed:$at:8} ls=${fixed:$((at + 8)):8}
    got="$(word ${ms:4:4}).$(word ${ms:0:4}).$(word ${ls:4:4}).$(word ${ls:0:4})"
    [ "$got" = "$version" ] || fail "fixed version $got, not $version"
  done
fi
[[ "$hex" == *"$(printf '040904E4' | od -An -tx1 | tr -d ' \n' | sed 's/\(..\)/\100/g')"* ]] ||
  fail "no string table 040904E4"
[[ "$hex" == *0904e404* ]] || fail "no translation entry 0x0409, 1252"
texts=$(iconv -c -f UTF-16LE -t UTF-8 "$work/version.bin" | tr -s '\0' '\n')
value() { printf '%s\n' "$texts" | awk -v key="$1" 'found {print; exit} $0 ~ "\001" key "$" {found=1}'; }
while IFS='=' read -r key expected; do
  got=$(value "$key")
  [ "$got" = "$expected" ] || fail "$key is \"$got\", not \"$expected\""
done <<TEXTS
CompanyName=Qentra
FileDescription=Qentra Wireless Utility
FileVersion=$version
InternalName=QeUI
LegalCopyright=Copyright (C) 2026 Qentra
OriginalFilename=QeUI.exe
ProductName=Qentra Wireless Utility
ProductVersion=$version
TEXTS

if ((failures)); then exit 1; fi
echo "PASS: the icons, bitmaps, manifest and version of $(basename "$program")"
