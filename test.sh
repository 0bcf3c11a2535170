#!/usr/bin/env bash
# Sets up the machine, checks the includes against the order of the layers, builds, and runs every test:
# first the normal build, then the sanitizer build, then a short run of each fuzz target (clang).
# The test builds carry the developer tools; the player's build (./run.sh, in build/) does not. The test build is
# not optimised across files at link time (TOVEL_LTO), which would double its compile time. Both test builds link
# the game's libraries as shared ones (TOVEL_SHARED_LIBRARIES), which keeps each build tree near a gigabyte.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"

scripts/setup.sh
jobs="${TOVEL_JOBS:-$(nproc)}"

echo "== includes against the order of the layers"
scripts/check_layers.py

echo "== build and test"
scripts/build.sh build-test -DTOVEL_DEVELOPER_TOOLS=ON -DTOVEL_LTO=OFF -DTOVEL_SHARED_LIBRARIES=ON
ctest --test-dir build-test --output-on-failure --parallel "$jobs"

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/build.sh build-sanitize -DTOVEL_SANITIZE=ON -DTOVEL_BUILD_BENCH=OFF -DTOVEL_DEVELOPER_TOOLS=ON \
  -DTOVEL_SHARED_LIBRARIES=ON
ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"

echo "== fuzz every fuzz target for 20 seconds"
scripts/fuzz.sh all 20

echo "== all tests passed"
