#!/usr/bin/env bash
# The test command: sets the machine up, builds natively (with the address
# and undefined-behaviour sanitizers) and for Windows, runs the unit and
# component tests and each fuzz target for a short time, then the smoke
# tests of the Windows program under Wine.
# Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh

cmake --preset asan
cmake --build --preset asan
cmake --preset windows
cmake --build --preset windows

status=0
echo "== Unit and component tests (native, headless) =="
ctest --preset asan --parallel 2 || status=1
echo "== Fuzz targets, a short run each =="
tools/fuzz.sh 20 || status=1
echo "== Smoke tests of the Windows program under Wine =="
ctest --preset windows || status=1
exit $status
