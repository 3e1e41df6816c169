#!/usr/bin/env bash
# Runs a fuzz target on its seed corpus and on the inputs of earlier faults,
# with its dictionary.
#
#   run_fuzz.sh <fuzz target> <saved_game|settings> <work folder> [libFuzzer options...]
#
# The work folder is emptied first; the inputs the fuzzer adds go to
# <work folder>/new, and an input that finds a fault to <work folder>/artifacts.
set -euo pipefail
target=$1
name=$2
work=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
inputs=("$here/corpus/$name")
if [[ -d "$here/regressions/$name" ]]; then
  inputs+=("$here/regressions/$name")
fi
# Words the mutations should try whole (magic numbers, the ends of the 32-bit range).
options=()
if [[ -f "$here/$name.dict" ]]; then
  options+=(-dict="$here/$name.dict")
fi
rm -rf "$work"
mkdir -p "$work/new" "$work/artifacts"
exec "$target" -artifact_prefix="$work/artifacts/" -timeout=10 -print_final_stats=1 "${options[@]}" "$@" "$work/new" "${inputs[@]}"
