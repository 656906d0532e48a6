# Shell pieces the window's Wine scripts share (sourced, not run).

# Whether a wineserver serves $WINEPREFIX: a server's working folder is
# named by the prefix's device and inode.
server_running() {
  local id pid
  id="$(printf 'server-%x-%x' "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")"
  for pid in $(pgrep -x wineserver64; pgrep -x wineserver); do
    case "$(readlink "/proc/$pid/cwd" 2>/dev/null)" in */"$id") return 0 ;; esac
  done
  return 1
}

# Starts an Xvfb of 1024 x 768 (or the size $2) on a display it picks
# itself and tells through a file in folder $1 (given 10 s); sets xvfb_pid
# and DISPLAY. Returns 1 when no display came.
start_xvfb() {
  exec 5>"$1/display"
  Xvfb -displayfd 5 -screen 0 "${2:-1024x768}x24" -nolisten tcp >"$1/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 5>&-
  for _ in $(seq 100); do
    [ -s "$1/display" ] && break
    sleep 0.1
  done
  [ -s "$1/display" ] || return 1
  export DISPLAY=":$(head -n1 "$1/display")"
}

# What the probe ($probe) reads of the window, one line an item; the screen
# point at the centre of control $1; a real mouse click there.
dump() { wine "$probe" dump | tr -d '\r'; }
centre() {
  dump | awk -v id="$1" '
    $1 == "dialog" { ox = $2; oy = $3 }
    $1 == "control" && $2 == id { printf "%d %d\n", ox + $5 + $7 / 2, oy + $6 + $8 / 2 }'
}
click() {
  local at
  at="$(centre "$1")"
  [ -n "$at" ] || fail "no control $1 to click"
  # shellcheck disable=SC2086
  xdotool mousemove $at click 1
}
