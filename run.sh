#!/usr/bin/env bash
# Sets up the machine, builds the game and runs its desktop host.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"

scripts/setup.sh
scripts/build.sh build -DTOVEL_DEVELOPER_TOOLS=OFF
exec build/host/tovel_host "$@"
