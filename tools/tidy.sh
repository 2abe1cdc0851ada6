#!/usr/bin/env bash
# Runs clang-tidy on the given .cpp files, or on all of them, with the headers they include: tools/tidy.sh [FILE...]
set -euo pipefail

files=()
(($# == 0)) || mapfile -t files < <(realpath "$@")
cd "$(dirname "$(realpath "$0")")/.."
(($#)) || mapfile -t files < <(find app bench framework platform programs server tests -name '*.cpp')

# Nothing is built here: this folder only says how each file is compiled.
tools/setup.sh
cmake -B build/tidy -G Ninja -DPELMORA_TESTS=ON -DPELMORA_BENCH=ON >/dev/null

# clang-tidy also counts what it hides in system headers.
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build/tidy --quiet 2>&1 |
    sed -uE '/^[0-9]+ warnings? generated\.$/d'
echo "clang-tidy: no findings"
