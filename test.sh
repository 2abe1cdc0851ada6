#!/usr/bin/env bash
# Sets up, builds under AddressSanitizer and UBSan, and runs the tests. Options go to ctest: ./test.sh -R Lobby
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"

tools/setup.sh
[[ -e build/sanitize/build.ninja ]] || cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize --parallel "$(nproc)" "$@"
