#!/usr/bin/env bash
# The window host on a virtual X display, played with the mouse: Play on the home screen, the first level's
# button on the map, one swap dragged along the board's middle row, then the window closes and its last
# picture is checked. Exits 77 (skipped) when no X server can start here.
# window_road.sh <tovel_host> <work folder>
set -u
host="$1"
work="$2"
# Seconds each step may take: frames grow long on a loaded machine, and longer in a sanitizer build.
patience="${TOVEL_WINDOW_PATIENCE:-180}"
skip() {
  echo "SKIPPED: $*"
  exit 77
}
command -v Xvfb >/dev/null || skip "no Xvfb (scripts/setup.sh installs xvfb)"
command -v xdotool >/dev/null || skip "no xdotool (scripts/setup.sh installs xdotool)"

rm -rf "$work"
mkdir -p "$work/data/tovel" "$work/shots"
# A player who has passed the first level, so that Play opens the map.
printf '1,true,1,500,0,false\n2,true,0,0,0,false\n' >"$work/data/tovel/_ttt_kkk_qqq_aaa_bbb_0683001"

# The server picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 540x960x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
display=""
for _ in $(seq 1 100); do
  kill -0 "$xvfb" 2>/dev/null || break
  number=$(head -n 1 "$work/display" 2>/dev/null)
  if [ -n "$number" ]; then
    display=":$number"
    break
  fi
  sleep 0.1
done
[ -n "$display" ] || skip "no X server could start ($(tail -n 1 "$work/xvfb.log"))"
cleanup() {
  kill "$xvfb" 2>/dev/null
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null
}
trap cleanup EXIT
export DISPLAY="$display"
# What the display's libraries keep until the process ends is theirs (sanitizer builds only).
printf 'leak:libdbus-1.so\nleak:libX11.so\nleak:libSDL2\n' >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp:print_suppressions=0"

XDG_DATA_HOME="$work/data" "$host" --screenshots "$work/shots" >"$work/host.log" 2>&1 &
game=$!
# The screen is the window's size: without a window manager the window covers it from (0, 0), so the
# clicks go to screen points. The host reports its first screen once the window shows it.
for _ in $(seq 1 $((patience * 10))); do
  grep -q "^tovel: on the home screen$" "$work/host.log" && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q "^tovel: on the home screen$" "$work/host.log"; then
  echo "the home screen never showed"
  if ! kill -0 "$game" 2>/dev/null; then
    wait "$game"
    echo "the host ended with $?"
  fi
  cat "$work/host.log"
  exit 1
fi

# Window pixels are half the 1080 x 1920 screen's points, y downwards.
click() { xdotool mousemove "$1" "$2" sleep 0.05 mousedown 1 sleep 0.05 mouseup 1; }
# Clicks the point every second until the host reports the screen (the home screen binds Play only once its
# preload is done), for at most the patience above: on a loaded machine frames grow long, and the game's time, which
# takes at most a quarter of a second a frame, falls behind.
click_until() {
  for _ in $(seq 1 "$patience"); do
    grep -q "^tovel: on $3\$" "$work/host.log" && return 0
    click "$1" "$2"
    sleep 1
  done
  echo "never reached $3"
  kill -TERM "$game"
  wait "$game"
  game=""
  cat "$work/host.log"
  exit 1
}
click_until 270 570 "the level map"        # Play (540, 780)
sleep 2                                    # the map builds its buttons; a sale it may offer shows
# The first level's button (681, 150) until the booster dialog shows; a sale offer over the map is closed
# first (its close at (890, 1420)).
for _ in $(seq 1 "$patience"); do
  last=$(grep "^tovel: on " "$work/host.log" | tail -n 1)
  [ "$last" = "tovel: on the booster dialog" ] && break
  if [ "$last" = "tovel: on a sale offer on the level map" ]; then
    click 445 250
  else
    click 341 885
  fi
  sleep 1
done
click_until 270 640 "level 1"              # its play (540, 640)
sleep 3                                    # the level's first pieces settle
# Drags between neighbours of the middle row (cells 112 points wide from x 36, row 4 at y 952), twice along
# it: a drag that makes no match goes back, one that does is a move; while the board plays one, drags wait.
for column in 0 1 2 3 4 5 6 7 0 1 2 3 4 5 6 7; do
  x=$((46 + 56 * column))
  xdotool mousemove "$x" 484 sleep 0.1 mousedown 1 sleep 0.1 mousemove $((x + 30)) 484 sleep 0.1 \
    mousemove $((x + 56)) 484 sleep 0.1 mouseup 1
  sleep 0.8
done
kill -TERM "$game"
wait "$game"
status=$?
game=""
cat "$work/host.log"
[ "$status" -eq 0 ] || { echo "the host ended with $status"; exit 1; }
grep -q "the window closed on level 1 " "$work/host.log" || { echo "the window did not show level 1"; exit 1; }
tried=$(sed -n 's/.*(\([0-9]*\) moves made, \([0-9]*\) swaps sent back).*/\1 \2/p' "$work/host.log")
set -- $tried
[ $(( ${1:-0} + ${2:-0} )) -ge 1 ] || { echo "no swap reached the board"; exit 1; }
python3 - "$work/shots/window.png" <<'PY' || exit 1
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
width, height = struct.unpack(">II", data[16:24])
assert (width, height) == (540, 960), (width, height)
print("window picture %dx%d" % (width, height))
PY
