#!/usr/bin/env bash
# Runs libFuzzer on each reader, side by side: tools/fuzz.sh [--merge] [SECONDS [TARGET...]]. Each run starts from
# the committed corpus and from what earlier runs kept in build/fuzz/corpus/; --merge then adds to the committed
# corpus the inputs that reach something new.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

merge=0
[[ ${1:-} == --merge ]] && merge=1 && shift
seconds=${1:-600}
targets=("${@:2}")
((${#targets[@]})) || targets=(reply tables markup archive picture server)

tools/setup.sh
[[ -e build/fuzz/build.ninja ]] || cmake --preset fuzz
cmake --build --preset fuzz

# A crash, a broken promise, ten seconds for one input or a request for 256 MiB ends a run, and leaves its
# input in build/fuzz/findings/.
fuzz() {
    local target=$1
    mkdir -p "build/fuzz/corpus/$target" build/fuzz/findings
    # Each input that reaches something new has its line; the rest is worth reading.
    nice "build/fuzz/bin/pelmora-fuzz-$target" -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=256 \
        -max_len=16384 -print_final_stats=1 -dict="tests/fuzz/$target.dict" \
        -artifact_prefix="build/fuzz/findings/$target-" "build/fuzz/corpus/$target" "tests/fuzz/corpus/$target" 2>&1 |
        sed -uE -e '/^#[0-9]+\s+(NEW|REDUCE) |^\s+NEW_FUNC/d' -e "s/^/$target: /"
}

runs=()
for target in "${targets[@]}"; do
    fuzz "$target" &
    runs+=($!)
done
status=0
for run in "${runs[@]}"; do wait "$run" || status=1; done

if ((merge)); then
    for target in "${targets[@]}"; do
        "build/fuzz/bin/pelmora-fuzz-$target" -merge=1 "tests/fuzz/corpus/$target" "build/fuzz/corpus/$target" 2>&1 |
            sed -n "s/^MERGE-OUTER: \([0-9]* new files.*\)/$target: \1/p"
    done
fi
exit $status
