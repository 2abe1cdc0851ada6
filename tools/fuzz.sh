#!/usr/bin/env bash
# Runs the coverage-guided fuzzer on each reader, side by side: tools/fuzz.sh [SECONDS [TARGET...]]
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

seconds=${1:-600}
targets=("${@:2}")
((${#targets[@]})) || targets=(reply tables markup archive)

tools/setup.sh
[[ -e build/sanitize/build.ninja ]] || cmake --preset sanitize
cmake --build --preset sanitize --target pelmora-fuzz-guided

runs=()
for target in "${targets[@]}"; do
    nice build/sanitize/bin/pelmora-fuzz-guided "$target" seconds "$seconds" 2>&1 | sed -u "s/^/$target: /" &
    runs+=($!)
done
status=0
for run in "${runs[@]}"; do wait "$run" || status=1; done
exit $status
