#!/usr/bin/env bash
# Builds the level-text fuzz target with clang (AddressSanitizer, UndefinedBehaviorSanitizer, libFuzzer)
# in build-fuzz and runs it on the sample levels: scripts/fuzz_level.sh [seconds, default 600]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
build_dir="$root/build-fuzz"

"$root/scripts/setup.sh"

"$root/scripts/build.sh" "$build_dir" -DTOVEL_FUZZ=ON -DTOVEL_BUILD_TESTS=OFF -DTOVEL_BUILD_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

# New inputs go to the first corpus folder; the sample levels are read as seeds only.
corpus="$build_dir/fuzz_corpus"
artifacts="$build_dir/fuzz_artifacts"
mkdir -p "$corpus" "$artifacts"
log="$build_dir/fuzz_last_run.log"
if ! "$build_dir/fuzz/fuzz_level_screen" \
  -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=256 -timeout=10 \
  -dict="$root/fuzz/level_text.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 \
  "$corpus" "$root/assets/screen/guanqia_001" >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "The fuzzer found a fault; the input that shows it is in $artifacts (full log: $log)." >&2
  exit 1
fi
grep -E '^(Done|stat::)' "$log"
