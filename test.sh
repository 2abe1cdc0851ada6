#!/usr/bin/env bash
# Sets up, builds under AddressSanitizer and UBSan, and runs the tests. Options go to ctest: ./test.sh -R Lobby
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"

tools/setup.sh
[[ -e build/sanitize/build.ninja ]] || cmake --preset sanitize
cmake --build --preset sanitize
# CMake remembers the list of tests, but PELMORA_LONG adds seeds to it.
rm -f build/sanitize/*_tests.cmake
ctest --preset sanitize --parallel "$(nproc)" "$@"
