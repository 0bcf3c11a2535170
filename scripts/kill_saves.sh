#!/usr/bin/env bash
# Kills game processes while they save, again and again, and checks after every kill that no save file is
# damaged (torn, emptied or lost): scripts/kill_saves.sh [kills, default 200]
# Two save loops (fuzz/save_loop.cpp) share one save folder, as two game processes may; at random moments
# one of them is killed with SIGKILL, the folder is checked, and the loop is started again. Not part of
# ./test.sh: it takes a few minutes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
kills="${1:-200}"
build_dir="$root/build-test"

"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$build_dir" -DTOVEL_DEVELOPER_TOOLS=ON >/dev/null
loop="$build_dir/fuzz/tovel_save_loop"

folder="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$folder"
}
trap cleanup EXIT

start() {
  "$loop" save "$folder" >/dev/null 2>&1 &
  pids[$1]=$!
}

start 0
start 1
# The kills start once the loops have written the folder a first time.
for ((wait = 0; wait < 300; wait++)); do
  "$loop" check "$folder" >/dev/null 2>&1 && break
  sleep 0.1
done
for ((kill = 1; kill <= kills; kill++)); do
  sleep "0.$(printf '%03d' $((RANDOM % 200 + 10)))"
  victim=$((RANDOM % 2))
  kill -KILL "${pids[$victim]}"
  wait "${pids[$victim]}" 2>/dev/null || true
  if ! report="$("$loop" check "$folder" 2>&1)"; then
    echo "kill $kill: $report" >&2
    exit 1
  fi
  start "$victim"
done
echo "$kills kills during saves, no damaged file; last check: $report"
