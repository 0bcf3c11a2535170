#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh <build dir> [extra cmake options...]
# TOVEL_JOBS caps the parallel jobs (default: every processor).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$1"
shift
cmake -S "$root" -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir" --parallel "${TOVEL_JOBS:-$(nproc)}"
