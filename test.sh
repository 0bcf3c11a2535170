#!/usr/bin/env bash
# Sets up the machine, builds, and runs every test: first the normal build, then the sanitizer build, then
# a short fuzz run of the level text reader (clang).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"

scripts/setup.sh
jobs="${TOVEL_JOBS:-$(nproc)}"

echo "== build and test"
scripts/build.sh build
ctest --test-dir build --output-on-failure --parallel "$jobs"

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/build.sh build-sanitize -DTOVEL_SANITIZE=ON -DTOVEL_BUILD_BENCH=OFF
ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"

echo "== fuzz the level text reader for 30 seconds"
scripts/fuzz_level.sh 30

echo "== all tests passed"
