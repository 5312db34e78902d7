#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, starting from its seeds in
# fuzz/seeds/<target> and the inputs that once failed it in fuzz/regressions/<target>. A target
# named <base>_editors reads the inputs of <base>: the same files, read into editors as well.
# Stops at the first failure (a crash, a sanitizer report, a hang or a memory blow-up); the input
# that caused it is kept in <build>/artifacts/<target>/.
#   tools/fuzz.sh <fuzz build folder> <seconds per target>
set -euo pipefail
build=$1
seconds=$2
ran=0
for target in "$build"/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$build/corpus/$name"
  artifacts="$build/artifacts/$name/"
  mkdir -p "$corpus" "$artifacts"
  inputs=()
  base=${name%_editors}
  for folder in "fuzz/seeds/$base" "fuzz/regressions/$base"; do
    [ -d "$folder" ] && inputs+=("$folder")
  done
  echo "== $name for $seconds s"
  if ! ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
    "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$artifacts" \
    "$corpus" "${inputs[@]}"; then
    echo "$name failed; the input that failed it is kept in $artifacts:" >&2
    ls -t "$artifacts" | head -n 1 >&2
    exit 1
  fi
  ran=$((ran + 1))
done
if [ "$ran" -eq 0 ]; then
  echo "No fuzz targets in $build/fuzz." >&2
  exit 1
fi
