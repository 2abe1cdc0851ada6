#!/usr/bin/env bash
# Sets up, builds and plays. With --build it stops after the build; other options go to the game.
set -euo pipefail
root=$(dirname "$(realpath "$0")")

"$root/tools/setup.sh"
[[ -e $root/build/release/build.ninja ]] || cmake -S "$root" --preset release
if [[ ${1-} == --build ]]; then
    exec cmake --build "$root/build/release"
fi
cmake --build "$root/build/release" --target pelmora
exec "$root/build/release/bin/pelmora" "$@"
