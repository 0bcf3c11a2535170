#!/usr/bin/env bash
# Sets up the machine, builds the game and runs its desktop host. The host runs where the command was run, so
# that a relative --screenshots folder is taken from there.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"

"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DTOVEL_DEVELOPER_TOOLS=OFF
exec "$root/build/host/tovel_host" "$@"
