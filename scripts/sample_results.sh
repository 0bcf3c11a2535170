#!/usr/bin/env bash
# Prints the headless player's record line of every sample level over seeds 1-3, or with --check FILE
# compares them with a saved list: a change that should not alter play must leave every line as it was.
#   scripts/sample_results.sh <build dir> [--check tests/autoplay/sample_results.txt]
set -euo pipefail
build_dir="$1"
player="$build_dir/tools/tovel_autoplay_cli"
root="$(cd "$(dirname "$0")/.." && pwd)"
levels=$(ls "$root"/assets/screen/guanqia_001/*.level | wc -l)
lines=""
for level in $(seq 1 "$levels"); do
  for seed in 1 2 3; do
    lines+="$("$player" --level "$level" --seed "$seed" --golden 2>/dev/null)"$'\n'
  done
done
if [[ "${2:-}" == "--check" ]]; then
  if diff <(printf '%s' "$lines") "$3"; then
    echo "all $((levels * 3)) plays as before"
  else
    exit 1
  fi
else
  printf '%s' "$lines"
fi
