#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in build-fuzz
# and runs one of them, or each in turn:
#   scripts/fuzz.sh [target|all] [seconds each, default 600]
# The targets are the fuzz/fuzz_*.cpp files: fuzz_level_screen, fuzz_save_files, fuzz_config_texts,
# fuzz_layout, fuzz_particle. A run starts from the target's committed corpus (fuzz/corpus/<target>) and its
# seeds among the assets; new inputs go to build-fuzz/corpus/<target>, and an input that shows a fault to
# build-fuzz/artifacts/<target>/. Once the fault is mended, add that input to fuzz/corpus/<target>: the
# test builds replay every committed input as a test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:-all}"
seconds="${2:-600}"
build_dir="$root/build-fuzz"

"$root/scripts/setup.sh"

"$root/scripts/build.sh" "$build_dir" -DTOVEL_FUZZ=ON -DTOVEL_BUILD_TESTS=OFF -DTOVEL_BUILD_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

# The assets that seed each target, besides its corpus.
seeds() {
  case "$1" in
    fuzz_level_screen) echo "$root/assets/screen/guanqia_001" ;;
    fuzz_layout) echo "$root/assets/csb" ;;
    fuzz_particle) echo "$root/assets/particle $root/assets/particle_clear" ;;
  esac
}

run() {
  local name="$1"
  local corpus="$build_dir/corpus/$name"
  local artifacts="$build_dir/artifacts/$name"
  local log="$build_dir/fuzz_$name.log"
  local options=(-max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=512 -timeout=10
                 -artifact_prefix="$artifacts/" -print_final_stats=1)
  if [ -f "$root/fuzz/$name.dict" ]; then
    options+=(-dict="$root/fuzz/$name.dict")
  fi
  mkdir -p "$corpus" "$artifacts"
  echo "== $name for $seconds seconds"
  # shellcheck disable=SC2046
  if ! "$build_dir/fuzz/$name" "${options[@]}" "$corpus" "$root/fuzz/corpus/$name" $(seeds "$name") >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "$name found a fault; the input that shows it is in $artifacts (full log: $log)." >&2
    return 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log"
}

if [ "$target" = all ]; then
  for source in "$root"/fuzz/fuzz_*.cpp; do
    run "$(basename "$source" .cpp)"
  done
else
  run "$target"
fi
