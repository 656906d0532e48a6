# Shell pieces the window's Wine scripts share (sourced, not run).

# What every window test starts with: Wine quiet and without the .NET and
# HTML engines, pages from nowhere (the update scan fails at once on a
# closed port), the artefacts folder $1, and a work folder of its own
# ($work).
window_test_folders() {
  export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
  export QUORLEX_UPDATE_SITE_BASE_URL="http://127.0.0.1:9/"
  mkdir -p "$1"
  work="$(mktemp -d)"
}

# What the probe reads of the window, on standard error, for a failure's
# message (when a display is there to read it on).
dump_window() {
  [ -n "${DISPLAY:-}" ] && wine "$probe" dump >&2 2>/dev/null || true
}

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

# Whether this script ends the wineserver on its way out ($own_server): a
# server already serving this prefix (the test run's) is left alone; one
# started here is ended.
note_own_server() {
  own_server=0
  server_running || own_server=1
}

# Ends the window's program (asked through the probe $probe, given 5 s)
# and the Wine desktop it runs in ($desktop_pid), when one runs.
end_window() {
  [ -n "${desktop_pid:-}" ] || return 0
  timeout 30 wine "$probe" end-program 5000 >/dev/null 2>&1 || true
  kill "$desktop_pid" 2>/dev/null || true
  wait "$desktop_pid" 2>/dev/null || true
  desktop_pid=""
}

# From now on every way out ends the window, runs the script's own
# restore_before_server_ends when it has one (what it changed in the
# prefix), ends the wineserver when this script started it ($own_server),
# ends the Xvfb ($xvfb_pid) and removes the work folder ($work).
clean_up_on_exit() {
  xvfb_pid="" desktop_pid=""
  trap window_cleanup EXIT
  trap 'exit 130' INT TERM
}
window_cleanup() {
  set +e
  end_window
  declare -F restore_before_server_ends >/dev/null && restore_before_server_ends
  [ "${own_server:-0}" = 1 ] && wineserver -k >/dev/null 2>&1
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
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
